#pragma once

#include "frequency.h"

#include <QString>

// Which radio an image is for: the model (its code, name and channel count) and the band
// the radio was built for, with the band's limits that every frequency is checked against.
struct ModelIdentity {
    QString code;     // four characters as the radio reports them, e.g. "T47C"
    QString name;     // "K-904(UHF)"
    QString bandText; // one of the catalogue's band texts, "400 - 520MHz"
    BandLimits band;  // the catalogue's limits of that band text
    int channelCount = 0;

    bool operator==(const ModelIdentity&) const = default;
};
