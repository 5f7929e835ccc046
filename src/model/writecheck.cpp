/*
 * Compares a radio's reported model and band with the document's, and names radios and documents
 * for messages and logs, all through the built-in catalogue.
 */
#include "writecheck.h"

#include "catalogue.h"
#include "settings.h"

bool radioMatchesDocument(const ModelIdentity& document, const QString& radioModelCode,
                          const Image& radioImage) {
    // The band is judged by the image byte at addr::BandCode against the catalogue's code for the
    // document's band text.
    return radioModelCode == document.code &&
           radioImage[addr::BandCode] == Catalogue::builtIn().bands().codeOf(document.bandText);
}

QString radioKindText(const QString& modelCode, const Image& image) {
    ModelIdentity unknown;
    unknown.name = modelCode; // stays when the catalogue has no such model and band
    const ModelIdentity radio =
        Catalogue::builtIn().withModel(unknown, modelCode, image[addr::BandCode]);
    return documentKindText(radio);
}

QString documentKindText(const ModelIdentity& document) {
    return QStringLiteral("%1, %2").arg(document.name, document.bandText);
}
RadioIdentity identityOfRadio(const QString& modelCode, const Image& image) {
    ModelIdentity unknown;
    unknown.name = modelCode;
    // The same lookup as radioKindText, plus the serial setting's text with its blanks trimmed.
    const ModelIdentity radio =
        Catalogue::builtIn().withModel(unknown, modelCode, image[addr::BandCode]);
    return {radio.name, radio.bandText,
            settingText(image, *findSetting(setting::Serial)).trimmed()};
}

int firstDifference(const Image& sent, const Image& readBack, int size) {
    // Never reads past addr::ImageSize, whatever size is given; a size of zero or less gives -1.
    for (int i = 0; i < size && i < addr::ImageSize; ++i)
        if (sent[size_t(i)] != readBack[size_t(i)]) return i;
    return -1;
}
