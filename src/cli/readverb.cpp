#include "cliparser.h"
#include "datafileio.h"
#include "linkrun.h"
#include "verbs.h"

#include "model/backup.h"
#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/imagedefaults.h"

int RunRead(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads the radio on PORT and saves its image as a data file for the model and band\n"
        "the radio reports. No file is written unless the read completes. The bytes exactly\n"
        "as the radio sent them are also kept in the backup folder, which the tool names."));
    const QCommandLineOption portOption = PortOption();
    const QCommandLineOption outputOption = OutputOption();
    const QCommandLineOption verifyOption(
        QStringLiteral("verify"),
        QStringLiteral("Read the radio twice and compare; two reads that differ write no file."));
    parser.addOptions({portOption, outputOption, verifyOption});
    const QString syntax = QStringLiteral("read --port PORT [--verify] -o FILE");
    if (auto stop = ParseVerbArguments(parser, args, syntax)) return *stop;
    if (auto stop = RequireValue(parser, portOption, QStringLiteral("No port given."), syntax))
        return *stop;
    if (auto stop =
            RequireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
        return *stop;
    if (auto stop = RejectPositionalArguments(parser, syntax)) return *stop;

    const Catalogue& catalogue = Catalogue::BuiltIn();
    RadioData data;
    data.model = catalogue.FirstModel();
    const QDateTime now = QDateTime::currentDateTime();
    BuildNewImage(data, now);

    const LinkSettings settings{parser.value(portOption), catalogue.BaudRate(), ToolLinkTimings()};
    const RadioRead read = ReadRadio(catalogue.Models(), settings, QStringLiteral("Reading"),
                                     parser.isSet(verifyOption));
    if (!read.result.ok()) return ReportLinkResult(read.result);
    const int status = ReportLinkResult(read.result);
    ReportBackup(KeepBackup(catalogue.Bands(), read.image, read.modelCode, now));
    Document document(data);
    document.TakeRadioImage(read.image, read.modelCode);
    if (!WriteVerbOutput(parser.value(outputOption), DataFileBytes(document.Data(), now)))
        return exitcode::Failure;
    return status;
}
