#include "desktop.h"
#include "editorcatalog.h"
#include "editorwindows.h"
#include "maindb.h"
#include "mainfrm.h"
#include "programfiles.h"
#include "startupfile.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("K-904"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/radio.svg")));

    const TProgramFiles files = LocateProgramFiles(QCoreApplication::applicationDirPath());
    TMaindb db(files.dir, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
               files.installed);
    TDesktop desktop;
    TfMainFrm mainFrm(db, desktop);
    RegisterEditorWindows(mainFrm.Editors());
    // a desktop without a window manager ignores "maximised"; start with the whole screen
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainFrm.setGeometry(screen->availableGeometry());
    mainFrm.showMaximized();
    // once the window is up, so that a message about a bad file has a window to stand over
    QTimer::singleShot(0, &mainFrm, [&mainFrm] { mainFrm.ReportLanguageFile(); });
    if (const QString file = StartupFileOf(QApplication::arguments()); !file.isEmpty())
        QTimer::singleShot(0, &mainFrm, [&mainFrm, file] { mainFrm.Files().OpenFile(file); });
    return app.exec();
}
