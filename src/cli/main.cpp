#include "commandline.h"

#include "model/filesizelimit.h"

#include <QDir>
#include <QGuiApplication>
#include <cstring>
#include <memory>

namespace {

// Drawing the printout's pages needs the fonts of a GUI application; it draws no window,
// so it needs no display either.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    ignoreFileSizeSignal();
    const auto app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k904-cli"));
    return runCommandLine(QCoreApplication::arguments(),
                          QCoreApplication::applicationDirPath() + QDir::separator());
}
