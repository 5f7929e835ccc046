/*
 * Builds a catalogue of four bands registered with their codes, then two models that share the
 * code T47C and differ in band and title. withModel maps a band code to its text through the band
 * list and uses that text to choose between those models. firstModel feeds withModel the first
 * model's default band.
 */
#include "catalogue.h"

const Catalogue& Catalogue::builtIn() {
    // A function-local static is built once, on the first call, and C++11 makes that construction
    // thread-safe.
    static const Catalogue catalogue;
    return catalogue;
}

Catalogue::Catalogue(const CatalogueSwitches& switches)
    : switches_(switches), appTitle_(QStringLiteral("K-904")) {
    bands_.addBand(QStringLiteral("134 - 174MHz"), band::Vhf134);
    bands_.addBand(QStringLiteral("200 - 260MHz"), band::Vhf200);
    bands_.addBand(QStringLiteral("320 - 400MHz"), band::Uhf320);
    // Registration order matters: BandList falls back to the fourth band, here 400 - 520MHz, for
    // an unknown code.
    bands_.addBand(QStringLiteral("400 - 520MHz"), band::Uhf400);

    auto uhf = std::make_unique<RadioModel>(QStringLiteral("T47C"), appTitle_ + "(UHF)", 16, 2);
    uhf->addBand(QStringLiteral("320 - 400MHz"));
    uhf->addBand(QStringLiteral("400 - 520MHz"));
    uhf->setDefaultBand(QStringLiteral("400 - 520MHz"));
    models_.add(std::move(uhf));

    auto vhf = std::make_unique<RadioModel>(QStringLiteral("T47C"), appTitle_ + "(VHF)", 16, 2);
    vhf->addBand(QStringLiteral("134 - 174MHz"));
    vhf->addBand(QStringLiteral("200 - 260MHz"));
    vhf->setDefaultBand(QStringLiteral("134 - 174MHz"));
    models_.add(std::move(vhf));
}

ModelIdentity Catalogue::withModel(const ModelIdentity& current, const QString& code,
                                   quint8 bandCode) const {
    ModelIdentity identity = current;
    const QString bandText = bands_.textOf(bandCode);
    if (const RadioModel* entry = models_.findByCodeAndBand(code, bandText)) {
        identity.name = entry->name;
        identity.code = entry->code;
        identity.channelCount = entry->channelCount;
    }
    identity.bandText = bandText;
    identity.band = bands_.limitsOf(bandCode);
    return identity;
}

ModelIdentity Catalogue::firstModel() const {
    const RadioModel* first = models_.item(0);
    return withModel({}, first->code, bands_.codeOf(first->defaultBand));
}
