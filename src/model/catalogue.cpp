#include "catalogue.h"

const Catalogue& Catalogue::BuiltIn() {
    static const Catalogue catalogue;
    return catalogue;
}

Catalogue::Catalogue(const CatalogueSwitches& switches)
    : switches_(switches), appTitle_(QStringLiteral("K-904")) {
    bands_.AddBand(QStringLiteral("134 - 174MHz"), band::Vhf134);
    bands_.AddBand(QStringLiteral("200 - 260MHz"), band::Vhf200);
    bands_.AddBand(QStringLiteral("320 - 400MHz"), band::Uhf320);
    bands_.AddBand(QStringLiteral("400 - 520MHz"), band::Uhf400);

    auto uhf = std::make_unique<MacType>(QStringLiteral("T47C"), appTitle_ + "(UHF)", 16, 2);
    uhf->AddBand(QStringLiteral("320 - 400MHz"));
    uhf->AddBand(QStringLiteral("400 - 520MHz"));
    uhf->SetDefaultBand(QStringLiteral("400 - 520MHz"));
    models_.Add(std::move(uhf));

    auto vhf = std::make_unique<MacType>(QStringLiteral("T47C"), appTitle_ + "(VHF)", 16, 2);
    vhf->AddBand(QStringLiteral("134 - 174MHz"));
    vhf->AddBand(QStringLiteral("200 - 260MHz"));
    vhf->SetDefaultBand(QStringLiteral("134 - 174MHz"));
    models_.Add(std::move(vhf));
}

ModelIdentity Catalogue::WithModel(const ModelIdentity& current, const QString& code,
                                   quint8 bandCode) const {
    ModelIdentity identity = current;
    const QString bandText = bands_.TextOf(bandCode);
    if (const MacType* entry = models_.FindByCodeAndBand(code, bandText)) {
        identity.name = entry->Name;
        identity.code = entry->Code;
        identity.channelCount = entry->ChannelCount;
    }
    identity.bandText = bandText;
    identity.band = bands_.limitsOf(bandCode);
    return identity;
}

ModelIdentity Catalogue::FirstModel() const {
    const MacType* first = models_.Item(0);
    return WithModel({}, first->Code, bands_.CodeOf(first->DefaultBand));
}
