/*
 * Implements the `read` verb: it reads the radio over the port, reports how the read ended, keeps
 * the raw bytes as a backup, puts the image into a document built on a fresh image for the
 * catalogue's first model, and writes the data file. A failed read returns before any backup is
 * kept or any file is written.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "linkrun.h"
#include "verbs.h"

#include "model/backup.h"
#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/imagedefaults.h"

int runRead(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads the radio on PORT and saves its image as a data file for the model and band\n"
        "the radio reports. No file is written unless the read completes. The bytes exactly\n"
        "as the radio sent them are also kept in the backup folder, which the tool names."));
    const QCommandLineOption portOption = makePortOption();
    const QCommandLineOption outputOption = makeOutputOption();
    const QCommandLineOption verifyOption(
        QStringLiteral("verify"),
        QStringLiteral("Read the radio twice and compare; two reads that differ write no file."));
    parser.addOptions({portOption, outputOption, verifyOption});
    const QString syntax = QStringLiteral("read --port PORT [--verify] -o FILE");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    if (auto stop = requireValue(parser, portOption, QStringLiteral("No port given."), syntax))
        return *stop;
    if (auto stop =
            requireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
        return *stop;
    if (auto stop = rejectPositionalArguments(parser, syntax)) return *stop;

    const Catalogue& catalogue = Catalogue::builtIn();
    RadioData data;
    // A complete new image is built first, and the radio's bytes are then taken into a document
    // based on it.
    data.model = catalogue.firstModel();
    const QDateTime now = QDateTime::currentDateTime();
    buildNewImage(data, now);

    // The baud rate comes from the catalogue, and the link timings come from the environment
    // through toolLinkTimings().
    const LinkSettings settings{parser.value(portOption), catalogue.baudRate(), toolLinkTimings()};
    const RadioRead read = readRadio(catalogue.models(), settings, QStringLiteral("Reading"),
                                     parser.isSet(verifyOption));
    // A failed read reports its message and ends here, so neither a backup nor a file is written.
    if (!read.result.ok()) return reportLinkResult(read.result);
    // On success this prints the result's message; the code it returns is kept as the verb's exit
    // code.
    const int status = reportLinkResult(read.result);
    // The backup's outcome is printed but does not decide the exit code; the data file is written
    // even when no backup was kept.
    reportBackup(keepBackup(catalogue.bands(), read.image, read.modelCode, now));
    Document document(data);
    // The reported model code is passed along with the bytes.
    document.takeRadioImage(read.image, read.modelCode);
    // A failed write overrides the successful read status.
    if (!writeVerbOutput(parser.value(outputOption), dataFileBytes(document.data(), now)))
        return exitcode::Failure;
    return status;
}
