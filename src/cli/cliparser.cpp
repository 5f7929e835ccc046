/*
 * Shared helpers for the verbs. They parse a verb's arguments with a help option, report errors
 * and usage with the verb's syntax on standard error, build the common --port and -o options, and
 * keep the program's folder for the run.
 */
#include "cliparser.h"
#include "datafileio.h"

#include "verbs.h"


#include <QDir>

#include <QRegularExpression>
#include <cstdio>

void printError(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& args,
                                      const QString& verbSyntax) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    // drop the verb so that positional arguments start after it
    QStringList rest = args;
    // args[0] is the program and args[1] the verb, so "k904-cli move f 7 2" parses as "k904-cli f
    // 7 2". QCommandLineParser::parse skips the first entry as the program.
    if (rest.size() > 1) rest.removeAt(1);
    // An unknown option or a missing option value is reported with the parser's own text and the
    // usage code.
    if (!parser.parse(rest)) return usageError(parser.errorText(), verbSyntax);
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // QCommandLineParser's usage line names the program only; show the verb's syntax
        text.replace(QRegularExpression(QStringLiteral("^Usage: [^\n]*")),
                     QStringLiteral("Usage: k904-cli %1").arg(verbSyntax));
        writeStandardOutput(text.toUtf8());
        return exitcode::Ok;
    }
    return std::nullopt;
}

int usageError(const QString& message, const QString& verbSyntax) {
    printError(message);
    printError(QStringLiteral("Usage: k904-cli %1").arg(verbSyntax));
    return exitcode::Usage;
}

QCommandLineOption makePortOption() {
    return QCommandLineOption(QStringLiteral("port"),
                              QStringLiteral("The serial port: COM3, ttyUSB0, or a device path."),
                              QStringLiteral("PORT"));
}

QCommandLineOption makeOutputOption(const QString& description) {
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, description,
                              QStringLiteral("FILE"));
}

std::optional<int> requireValue(const QCommandLineParser& parser, const QCommandLineOption& option,
                                const QString& missing, const QString& verbSyntax) {
    // A value is required to be both present and non-empty; either lack gives the usage code.
    if (parser.isSet(option) && !parser.value(option).isEmpty()) return std::nullopt;
    return usageError(missing, verbSyntax);
}

std::optional<int> rejectPositionalArguments(const QCommandLineParser& parser,
                                             const QString& verbSyntax) {
    if (parser.positionalArguments().isEmpty()) return std::nullopt;
    return usageError(
        QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()),
        verbSyntax);
}

namespace {
// Process-wide; runCommandLine sets it again at the start of each run.
QString gProgramDir;
} // namespace

QString programDir() {
    return gProgramDir;
}

void setProgramDir(const QString& dir) {
    gProgramDir = dir;
}
