/*
 * Implements the `set` verb: it locks the data file, opens it, applies NAME=VALUE assignments in
 * order, prints any notes, and saves the result either in place or to the file given with -o. A
 * refused assignment ends the verb before anything is saved. An in-place run that changes no value
 * leaves the file untouched.
 */
#include "assignments.h"
#include "cliparser.h"
#include "verbs.h"

#include "datafileio.h"

#include "model/filelock.h"
#include "model/radiodata.h"

int runSet(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Changes channels and settings of a data file. Names and values are those `info`\n"
        "shows: ch3.rx=446.00625, ch3.rxTone=D023N, ch3.power=Low, squelch=3,\n"
        "batterySave=1:2, botCode=123#. A range of channels takes a value at once:\n"
        "ch3-9.power=Low sets the channels in use among 3 to 9 (ch3-9.rx sets them all).\n"
        "Assignments apply left to right; when one is refused, none is written."));
    const QCommandLineOption outputOption = makeOutputOption(
        QStringLiteral("Write the result to FILE instead of changing the data file in place."));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    parser.addPositionalArgument(QStringLiteral("NAME=VALUE"), QStringLiteral("What to change."),
                                 QStringLiteral("NAME=VALUE..."));
    const QString syntax = QStringLiteral("set FILE [-o OUT] NAME=VALUE ...");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        return usageError(QStringLiteral("Give a data file and at least one NAME=VALUE."), syntax);

    // The output value is required only when -o was given; without it the input file is rewritten.
    if (parser.isSet(outputOption))
        if (auto stop =
                requireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
            return *stop;
    const QString input = positional.first();
    // another `set` or a window saving this file waits until it is written back
    const FileLock lock(input);
    RadioData data;
    if (!openVerbDataFile(data, input)) return exitcode::Failure;
    // An unchanged copy is kept so that the values can be compared after the assignments.
    const RadioData before = data;
    // Every positional argument after the file name is an assignment.
    const AssignmentOutcome outcome = applyAssignments(data, positional.mid(1));
    if (!outcome.ok()) {
        printError(outcome.error);
        return exitcode::Failure;
    }
    // Notes go to standard error even when every assignment succeeded.
    for (const QString& note : outcome.notes)
        printError(note);

    // With -o the result is always saved, even when nothing changed.
    const QString output = parser.isSet(outputOption) ? parser.value(outputOption) : input;
    // a file whose values are all as assigned already is left as it is, save time and all
    if (output == input && data.image == before.image && data.spare == before.spare &&
        data.passwords == before.passwords)
        return exitcode::Ok;
    return saveVerbDataFile(data, output) ? exitcode::Ok : exitcode::Failure;
}
