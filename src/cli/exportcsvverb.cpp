/*
 * Reads one data file and writes the channels in use as CSV text built by exportChannelCsv over
 * the model's channel count. The text goes to the -o file, or to standard output when -o is absent
 * or "-", through writeVerbOutput, which reports its own failure.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "model/channelcsv.h"
#include "model/radiodata.h"

int runExportCsv(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the channels in use of a data file as a channel list (CSV) that other radio\n"
        "programs and spreadsheets read. Without -o the list goes to standard output."));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("The CSV file to write (- for standard "
                                                         "output, as without -o)."),
                                          QStringLiteral("OUT.csv"));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    const QString syntax = QStringLiteral("export-csv FILE [-o OUT.csv]");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("Give exactly one data file."), syntax);

    RadioData data;
    // A file that cannot be read is a failure of the run, not a usage error; openVerbDataFile has
    // already said why.
    if (!openVerbDataFile(data, parser.positionalArguments().first())) return exitcode::Failure;
    const QByteArray text = exportChannelCsv(data.image, data.model.channelCount).toUtf8();
    // A missing -o becomes "-", which writeVerbOutput sends to standard output.
    const QString output =
        parser.isSet(outputOption) ? parser.value(outputOption) : QStringLiteral("-");
    // Only an -o given with an empty value gets here, and it is refused before any write.
    if (output.isEmpty()) return usageError(QStringLiteral("No output file given."), syntax);
    return writeVerbOutput(output, text) ? exitcode::Ok : exitcode::Failure;
}
