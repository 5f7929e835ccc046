#include "commandline.h"

#include "model/filesizelimit.h"

#include <QDir>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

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
#ifdef Q_OS_WIN
    // A data file written to standard output (`-o -`) is bytes that text mode would change
    // (each 0x0A gains a 0x0D before it); the listings keep the line ends they have
    // everywhere, so what is piped into a file matches what -o writes.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const auto app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k904-cli"));
    return runCommandLine(QCoreApplication::arguments(),
                          QCoreApplication::applicationDirPath() + QDir::separator());
}
