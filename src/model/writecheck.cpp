#include "writecheck.h"

bool RadioMatchesDocument(const TCore& document, const QString& radioModelCode,
                          const Image& radioImage) {
    return radioModelCode == document.All.ModelCode &&
           radioImage[addr::BandCode] == document.FrqList.CodeOf(document.All.BandText);
}

QString RadioKindText(const TCore& catalogue, const QString& modelCode, const Image& image) {
    TALL radio;
    radio.ModelName = modelCode; // stays when the catalogue has no such model and band
    ApplyModel(radio, catalogue.MacList, catalogue.FrqList, modelCode, image[addr::BandCode], true);
    return QStringLiteral("%1, %2").arg(radio.ModelName, radio.BandText);
}

QString DocumentKindText(const TCore& document) {
    return QStringLiteral("%1, %2").arg(document.All.ModelName, document.All.BandText);
}

int FirstDifference(const Image& sent, const Image& readBack, int size) {
    for (int i = 0; i < size && i < addr::ImageSize; ++i)
        if (sent[size_t(i)] != readBack[size_t(i)]) return i;
    return -1;
}
