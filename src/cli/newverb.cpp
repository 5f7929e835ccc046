#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"

int RunNew(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a data file holding a new image for a model and band."));
    const QCommandLineOption modelOption(QStringLiteral("model"),
                                         QStringLiteral("Model name, e.g. \"K-904(VHF)\"."),
                                         QStringLiteral("NAME"));
    const QCommandLineOption bandOption(QStringLiteral("band"),
                                        QStringLiteral("Band text, e.g. \"200 - 260MHz\"."),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption outputOption = OutputOption();
    parser.addOptions({modelOption, bandOption, outputOption});
    const QString syntax = QStringLiteral("new [--model NAME] [--band TEXT] -o FILE");
    if (auto stop = ParseVerbArguments(parser, args, syntax)) return *stop;

    if (auto stop =
            RequireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
        return *stop;
    if (auto stop = RejectPositionalArguments(parser, syntax)) return *stop;

    const Catalogue& catalogue = Catalogue::BuiltIn();
    const MacType* model = parser.isSet(modelOption)
                               ? catalogue.Models().FindByName(parser.value(modelOption))
                               : catalogue.Models().Item(0);
    if (!model)
        return UsageError(QStringLiteral("Unknown model: %1").arg(parser.value(modelOption)),
                          syntax);
    const QString band = parser.isSet(bandOption) ? parser.value(bandOption) : model->DefaultBand;
    if (!model->Bands.contains(band))
        return UsageError(QStringLiteral("Model %1 has no band \"%2\"; its bands are: %3")
                              .arg(model->Name, band, model->Bands.join(QStringLiteral(", "))),
                          syntax);

    RadioData data;
    data.model =
        catalogue.WithModel(catalogue.FirstModel(), model->Code, catalogue.Bands().CodeOf(band));
    const QDateTime now = QDateTime::currentDateTime();
    BuildNewImage(data, now);
    return WriteVerbOutput(parser.value(outputOption), DataFileBytes(data, now))
               ? exitcode::Ok
               : exitcode::Failure;
}
