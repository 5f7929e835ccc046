#pragma once

#include "radiodata.h"

#include <QString>
#include <vector>

// One difference between two images, in words: "ch3 rxTone", "67.0", "D023N".
struct Difference {
    QString field; // "model", "band", "serial", "writeTime", "chN <field>" or a setting name
    QString before;
    QString after;

    // "ch3 rxTone: 67.0 -> D023N"
    QString text() const;
};

// What differs from `a` to `b`: model, band, serial number, the two times, every channel
// field under the names `k904-cli set` takes ("-" where a channel is not in use or has no
// TX, "None" for no tone), then every setting by its name. Empty when they are the same.
std::vector<Difference> diffImages(const RadioData& a, const RadioData& b);
