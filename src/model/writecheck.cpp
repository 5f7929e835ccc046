#include "writecheck.h"

#include "catalogue.h"

bool RadioMatchesDocument(const TModelIdentity& document, const QString& radioModelCode,
                          const Image& radioImage) {
    return radioModelCode == document.code &&
           radioImage[addr::BandCode] == TCatalogue::BuiltIn().Bands().CodeOf(document.bandText);
}

QString RadioKindText(const QString& modelCode, const Image& image) {
    TModelIdentity unknown;
    unknown.name = modelCode; // stays when the catalogue has no such model and band
    const TModelIdentity radio =
        TCatalogue::BuiltIn().WithModel(unknown, modelCode, image[addr::BandCode]);
    return DocumentKindText(radio);
}

QString DocumentKindText(const TModelIdentity& document) {
    return QStringLiteral("%1, %2").arg(document.name, document.bandText);
}
int FirstDifference(const Image& sent, const Image& readBack, int size) {
    for (int i = 0; i < size && i < addr::ImageSize; ++i)
        if (sent[size_t(i)] != readBack[size_t(i)]) return i;
    return -1;
}
