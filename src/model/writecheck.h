#pragma once

#include "radiodata.h"

#include <QString>

// What the checks around a write compare: before writing, whether the radio is of the
// model and band the image was made for (an image of another band would put frequencies
// the radio cannot use into it); after writing, whether the radio holds what was sent.

// True when the radio's reported model code and the band code of the image it sent are
// those of the document's model and band.
bool radioMatchesDocument(const ModelIdentity& document, const QString& radioModelCode,
                          const Image& radioImage);

// "K-904(VHF), 134 - 174MHz": the model and band of a radio that reported `modelCode` and
// sent `image`.
QString radioKindText(const QString& modelCode, const Image& image);
// The same for the document's model and band.
QString documentKindText(const ModelIdentity& document);

// Who a radio is, from what it reported and the image it sent: the model and band as the
// program names them and the serial number as the radio information window shows it,
// blanks at the ends dropped.
struct RadioIdentity {
    QString model;  // "K-904(UHF)", or the reported code when the catalogue has no such model
    QString band;   // "400 - 520MHz"
    QString serial; // empty when the radio has none
};
RadioIdentity identityOfRadio(const QString& modelCode, const Image& image);

// The first address below `size` where the two images differ; -1 when they agree.
int firstDifference(const Image& sent, const Image& readBack, int size = addr::WriteSize);
