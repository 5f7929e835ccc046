/*
 * Reads the program's arguments, skipping index 0, the program itself. startupFileOf takes the
 * first argument that is neither empty nor starts with '-' as the data file and makes it absolute
 * against the current directory. commandLineAnswer returns the text for the first --version,
 * --help or -h, or nothing, in which case the caller starts normally.
 */
#include "startupfile.h"

#include <QFileInfo>

QString startupFileOf(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(u'-')) continue;
        return QFileInfo(argument).absoluteFilePath();
    }
    return {};
}

std::optional<QString> commandLineAnswer(const QStringList& arguments, const QString& version) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The argument order decides which answer wins: "k904 --help --version" prints the help.
        if (argument == QLatin1String("--version")) return QStringLiteral("k904 %1\n").arg(version);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QStringLiteral(
                "Usage: k904 [FILE]\n"
                "Reads, edits and writes the channels and settings of K-904 handheld radios.\n"
                "\n"
                "  FILE         a data file (*.dat) to open at start\n"
                "  -h, --help   show this help and exit\n"
                "  --version    show the version and exit\n"
                "\n"
                "The toolkit's own options, such as -platform offscreen or -style NAME,\n"
                "are taken as well.\n");
    }
    return std::nullopt;
}
