/*
 * Implements the `new` verb: it picks a model (the one named with --model, or the catalogue's
 * first item), picks a band (the one given with --band, or the model's default), checks that the
 * band belongs to the model, builds a fresh image and writes the data file bytes to the output.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"

int runNew(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a data file holding a new image for a model and band."));
    const QCommandLineOption modelOption(QStringLiteral("model"),
                                         QStringLiteral("Model name, e.g. \"K-904(VHF)\"."),
                                         QStringLiteral("NAME"));
    const QCommandLineOption bandOption(QStringLiteral("band"),
                                        QStringLiteral("Band text, e.g. \"200 - 260MHz\"."),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption outputOption = makeOutputOption();
    parser.addOptions({modelOption, bandOption, outputOption});
    const QString syntax = QStringLiteral("new [--model NAME] [--band TEXT] -o FILE");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;

    if (auto stop =
            requireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
        return *stop;
    if (auto stop = rejectPositionalArguments(parser, syntax)) return *stop;

    const Catalogue& catalogue = Catalogue::builtIn();
    // Without --model the first catalogue item is used; with --model a name that findByName does
    // not find gives a null pointer, which is reported as a usage error.
    const RadioModel* model = parser.isSet(modelOption)
                                  ? catalogue.models().findByName(parser.value(modelOption))
                                  : catalogue.models().item(0);
    if (!model)
        return usageError(QStringLiteral("Unknown model: %1").arg(parser.value(modelOption)),
                          syntax);
    const QString band = parser.isSet(bandOption) ? parser.value(bandOption) : model->defaultBand;
    // The band text must equal one of the model's band strings exactly. If it does not, the error
    // lists all of the model's bands joined by ", ".
    if (!model->bands.contains(band))
        return usageError(QStringLiteral("Model %1 has no band \"%2\"; its bands are: %3")
                              .arg(model->name, band, model->bands.join(QStringLiteral(", "))),
                          syntax);

    RadioData data;
    // The data's model starts from catalogue.firstModel(), with the chosen model's code and the
    // band's code put in by withModel.
    data.model =
        catalogue.withModel(catalogue.firstModel(), model->code, catalogue.bands().codeOf(band));
    // One timestamp is used both to build the image and to produce the file bytes, so the two
    // carry the same time.
    const QDateTime now = QDateTime::currentDateTime();
    buildNewImage(data, now);
    // A failed write gives the failure code; otherwise the verb succeeds.
    return writeVerbOutput(parser.value(outputOption), dataFileBytes(data, now))
               ? exitcode::Ok
               : exitcode::Failure;
}
