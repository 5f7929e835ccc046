/*
 * Reads a CSV channel list into a data file. The options become a CsvPlacement, the data file is
 * locked and opened, and the CSV is read. importChannelCsv then works out an edit plus a report
 * for each row without touching the image. The report is written first; --strict with skipped
 * rows, or a report that cannot be flushed, returns before applyEdit, so the file stays as it was.
 * Only then is the edit applied and saved to the data file or to -o.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "model/channelcsv.h"
#include "model/filelock.h"
#include "model/radiodata.h"

#include "i18n/filetexts.h"
#include "i18n/language.h"

#include <QDir>
#include <QTextStream>
#include <cstdio>

namespace {

QString rowText(const CsvRow& row) {
    QStringList where;
    if (row.line > 0) where << QStringLiteral("line %1").arg(row.line);
    if (row.location > 0) where << QStringLiteral("ch%1").arg(row.location);
    const QString place = where.join(u' ');
    switch (row.kind) {
    // The braces give `text` its own scope inside the case.
    case CsvRow::Imported: {
        QString text = place + QStringLiteral(": imported");
        if (!row.notes.isEmpty())
            text += QStringLiteral(" (snapped %1)").arg(row.notes.join(QStringLiteral(", ")));
        if (!row.power.isEmpty()) text += QStringLiteral(" (%1)").arg(row.powerNote());
        return text;
    }
    case CsvRow::Skipped:
        return place + QStringLiteral(": skipped, ") + row.skipText();
    case CsvRow::Removed:
        return place + QStringLiteral(": removed");
    }
    return {};
}

} // namespace

int runImportCsv(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads a channel list (CSV) into the channels of a data file. Each row changes the\n"
        "channel its Location names, or with --in-order the next channel in file order; a row\n"
        "that cannot be stored as it stands is skipped with its reason, and frequencies off\n"
        "the 5 / 6.25 kHz raster are snapped with a note."));
    const QCommandLineOption outputOption = makeOutputOption(
        QStringLiteral("Write the result to FILE instead of changing the data file in place."));
    const QCommandLineOption replaceOption(
        QStringLiteral("replace"),
        QStringLiteral("Empty every channel the list does not import into, those of skipped "
                       "rows included."));
    const QCommandLineOption strictOption(
        QStringLiteral("strict"),
        QStringLiteral("Write nothing, and fail, when any row is skipped."));
    const QCommandLineOption inOrderOption(
        QStringLiteral("in-order"),
        QStringLiteral("Place the rows in file order, whatever their Location says (lists "
                       "numbered from 0, or longer than the radio has channels)."));
    const QCommandLineOption firstOption(
        QStringLiteral("first"),
        QStringLiteral("With --in-order, the channel the first row goes to (1)."),
        QStringLiteral("N"));
    parser.addOptions({outputOption, replaceOption, strictOption, inOrderOption, firstOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    parser.addPositionalArgument(QStringLiteral("IN.csv"), QStringLiteral("The channel list."));
    const QString syntax = QStringLiteral(
        "import-csv FILE IN.csv [-o OUT] [--replace] [--strict] [--in-order [--first N]]");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return usageError(QStringLiteral("Give a data file and a CSV file."), syntax);

    // The value is checked only when -o is given; without it the result goes back to the data file
    // itself.
    if (parser.isSet(outputOption))
        if (auto stop =
                requireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
            return *stop;
    const QString output = parser.isSet(outputOption) ? parser.value(outputOption) : positional[0];
    CsvPlacement placement;
    placement.inOrder = parser.isSet(inOrderOption);
    // --first needs --in-order and an integer of at least 1. Its upper bound is checked only once
    // the data file gives the channel count.
    if (parser.isSet(firstOption)) {
        if (!placement.inOrder)
            return usageError(QStringLiteral("--first goes with --in-order."), syntax);
        bool ok = false;
        placement.first = parser.value(firstOption).toInt(&ok);
        if (!ok || placement.first < 1)
            return usageError(QStringLiteral("--first takes a channel number, not \"%1\".")
                                  .arg(parser.value(firstOption)),
                              syntax);
    }

    // another `set` or a window saving this file waits until it is written back
    const FileLock lock(positional[0]);
    // The lock is on the data file even when -o names another output, and it is held until after
    // the save.
    RadioData data;
    if (!openVerbDataFile(data, positional[0])) return exitcode::Failure;
    const QString csvName = QDir::toNativeSeparators(positional[1]);
    QByteArray csv;
    // A CSV that cannot be read is reported with the file's native name and exits 1.
    const FileResult read = readChannelCsvFile(positional[1], csv);
    if (!read.ok()) {
        printError(QStringLiteral("%1: %2").arg(csvName, describeFileResult(read, Language())));
        return exitcode::Failure;
    }
    // With a 128-channel model, --first 129 is refused here, before any row is placed.
    if (placement.first > data.model.channelCount)
        return usageError(QStringLiteral("--first %1: the radio's last channel is %2.")
                              .arg(placement.first)
                              .arg(data.model.channelCount),
                          syntax);
    // This only works out the edit and the row report; the image changes later, in applyEdit.
    const CsvImport import =
        importChannelCsv(data.image, csv, data.model.band, data.model.channelCount,
                         parser.isSet(replaceOption), placement);
    // a list numbered another way is most likely meant to be taken in file order
    const QString hint = !placement.inOrder && suggestedCsvPlacement(csv).inOrder
                             ? QStringLiteral(" (--in-order takes its rows in file order)")
                             : QString();
    // The hint rides along with the error too, since a list numbered from 0 can be the reason it
    // failed.
    if (!import.ok()) {
        printError(QStringLiteral("%1: %2%3").arg(csvName, import.error, hint));
        return exitcode::Failure;
    }
    // The hint is shown even after a good import, as a note on standard error.
    if (!hint.isEmpty())
        std::fputs(
            qPrintable(QStringLiteral("%1: the list starts at location 0%2\n").arg(csvName, hint)),
            stderr);
    // The report is built in memory, so it can go whole to whichever stream the output leaves
    // free.
    QString report;
    QTextStream out(&report);
    for (const CsvRow& row : import.rows)
        out << rowText(row) << '\n';
    // a list far longer than the radio has channels is summed up after its first rows
    if (import.unlisted > 0)
        out << QStringLiteral("... %1 more skipped rows not listed\n").arg(import.unlisted);
    // what holds for the whole list, once
    for (const CsvNotice& notice : import.notices)
        out << QStringLiteral("note: ") << notice.text() << '\n';
    // The skipped count feeds both the summary line and the --strict check.
    const int skipped = import.count(CsvRow::Skipped);
    out << QStringLiteral("%1 imported, %2 skipped, %3 removed\n")
               .arg(import.count(CsvRow::Imported))
               .arg(skipped)
               .arg(import.count(CsvRow::Removed));
    // Flushed so that everything streamed into `report` is in the string before it is used.
    out.flush();
    // the report makes way for the data file when that goes to standard output
    if (isStandardOutput(output))
        std::fputs(report.toUtf8().constData(), stderr);
    else
        writeStandardOutput(report.toUtf8());
    // This check comes after the report is out, so the user sees which rows were skipped and why.
    if (skipped > 0 && parser.isSet(strictOption)) {
        printError(QStringLiteral("Nothing written: %1 row(s) skipped.").arg(skipped));
        return exitcode::Failure;
    }
    // a report that cannot be written out leaves the file as it was
    if (!flushStandardOutput()) return exitcode::Failure;
    // Reached only when the report has left the program, so the saved file always matches a report
    // the user received.
    applyEdit(data.image, import.edit);
    // With -o "-", saveVerbDataFile writes the data file's bytes to standard output, which is why
    // the report went to standard error.
    return saveVerbDataFile(data, output) ? exitcode::Ok : exitcode::Failure;
}
