#include "writecheck.h"

bool RadioMatchesDocument(const TCore& document, const QString& radioModelCode,
                          const Image& radioImage) {
    return radioModelCode == document.All.ModelCode &&
           radioImage[addr::BandCode] == document.FrqList.CodeOf(document.All.BandText);
}

QString RadioKindText(const TFrqList& bands, const QString& modelCode, const Image& image) {
    return QStringLiteral("%1, %2").arg(modelCode, bands.TextOf(image[addr::BandCode]));
}

int FirstDifference(const Image& sent, const Image& readBack, int size) {
    for (int i = 0; i < size && i < addr::ImageSize; ++i)
        if (sent[size_t(i)] != readBack[size_t(i)]) return i;
    return -1;
}
