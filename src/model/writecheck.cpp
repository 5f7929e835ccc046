#include "writecheck.h"

#include "catalogue.h"
#include "settings.h"

bool RadioMatchesDocument(const ModelIdentity& document, const QString& radioModelCode,
                          const Image& radioImage) {
    return radioModelCode == document.code &&
           radioImage[addr::BandCode] == Catalogue::BuiltIn().Bands().CodeOf(document.bandText);
}

QString RadioKindText(const QString& modelCode, const Image& image) {
    ModelIdentity unknown;
    unknown.name = modelCode; // stays when the catalogue has no such model and band
    const ModelIdentity radio =
        Catalogue::BuiltIn().WithModel(unknown, modelCode, image[addr::BandCode]);
    return DocumentKindText(radio);
}

QString DocumentKindText(const ModelIdentity& document) {
    return QStringLiteral("%1, %2").arg(document.name, document.bandText);
}
RadioIdentity IdentityOfRadio(const QString& modelCode, const Image& image) {
    ModelIdentity unknown;
    unknown.name = modelCode;
    const ModelIdentity radio =
        Catalogue::BuiltIn().WithModel(unknown, modelCode, image[addr::BandCode]);
    return {radio.name, radio.bandText,
            SettingText(image, *FindSetting(setting::Serial)).trimmed()};
}

int FirstDifference(const Image& sent, const Image& readBack, int size) {
    for (int i = 0; i < size && i < addr::ImageSize; ++i)
        if (sent[size_t(i)] != readBack[size_t(i)]) return i;
    return -1;
}
