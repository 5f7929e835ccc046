#include "assignments.h"
#include "cliparser.h"
#include "verbs.h"

#include "i18n/language.h"
#include "model/datafile.h"

int RunSet(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Changes channels and settings of a data file. Names and values are those `info`\n"
        "shows: ch3.rx=446.00625, ch3.rxTone=D023N, ch3.power=Low, squelch=3,\n"
        "batterySave=1:2, botCode=123#. Assignments apply left to right; when one is\n"
        "refused, none is written."));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the result to FILE instead of changing the data file in place."),
        QStringLiteral("FILE"));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    parser.addPositionalArgument(QStringLiteral("NAME=VALUE"), QStringLiteral("What to change."),
                                 QStringLiteral("NAME=VALUE..."));
    const QString syntax = QStringLiteral("set FILE [-o OUT] NAME=VALUE ...");
    if (auto stop = ParseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        return UsageError(QStringLiteral("Give a data file and at least one NAME=VALUE."), syntax);

    const QString input = positional.first();
    TCore core;
    StartUpCore(core);
    const DataFileResult opened = OpenDataFile(core, input);
    if (!opened.ok()) {
        PrintError(DescribeDataFileResult(opened, TLanguage()));
        return exitcode::Failure;
    }
    const TAssignmentOutcome outcome = ApplyAssignments(core, positional.mid(1));
    if (!outcome.ok()) {
        PrintError(outcome.error);
        return exitcode::Failure;
    }
    for (const QString& note : outcome.notes)
        PrintError(note);

    QByteArray bytes = DataFileBytes(core, QDateTime::currentDateTime());
    // the header's first eight bytes stay as the file had them
    std::copy(core.All.Password.begin(), core.All.Password.end(), bytes.begin());
    const QString output = parser.isSet(outputOption) ? parser.value(outputOption) : input;
    const DataFileResult written = WriteFileAtomically(output, bytes);
    if (!written.ok()) {
        PrintError(DescribeDataFileResult(written, TLanguage()));
        return exitcode::Failure;
    }
    return exitcode::Ok;
}
