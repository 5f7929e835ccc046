#include "applicationstate.h"
#include "artwork.h"
#include "desktop.h"
#include "editorregistration.h"
#include "editorwindows.h"
#include "mainwindow.h"
#include "programfiles.h"
#include "startupfile.h"

#include "model/filesizelimit.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    ignoreFileSizeSignal();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = commandLineAnswer(arguments, QStringLiteral(K904_VERSION))) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("K-904"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(iconFile(QLatin1String("radio"))));

    const ProgramFiles files = locateProgramFiles(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    // %APPDATA%\K-904 when the program's own folder cannot be written (Program Files):
    // the roaming profile, where Windows programs keep what the user chose
    const auto userConfig = QStandardPaths::AppDataLocation;
#else
    const auto userConfig = QStandardPaths::AppConfigLocation;
#endif
    ApplicationState state(files.dir, QStandardPaths::writableLocation(userConfig),
                           files.installed);
    Desktop desktop;
    MainWindow mainWindow(state, desktop);
    registerEditorWindows(mainWindow.editors());
    // a desktop without a window manager ignores "maximised"; start with the whole screen
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    // once the window is up, so that a message about a bad file has a window to stand over
    QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.reportLanguageFile(); });
    if (const QString file = startupFileOf(QApplication::arguments()); !file.isEmpty())
        QTimer::singleShot(0, &mainWindow,
                           [&mainWindow, file] { mainWindow.files().openFile(file); });
    return app.exec();
}
