#pragma once

#include "frequency.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

// The frequency bands in registration order, each with the code byte the radio keeps at
// the band code address and its limits. Texts compare exactly: "400 - 520MHz", blanks and
// all. A band's limits are read from its text once, here, for everyone.
class BandList {
public:
    // `text` must read as band limits (parseBandText); the built-in texts all do.
    void addBand(const QString& text, quint8 code);
    int count() const { return int(bands_.size()); }
    QString text(int i) const { return bands_[size_t(i)].text; }
    // Unknown text: the code of the first band.
    quint8 codeOf(const QString& text) const;
    // Unknown code: the text of the fourth band.
    QString textOf(quint8 code) const;
    // The limits of the band textOf names; none when there is no such band.
    BandLimits limitsOf(quint8 code) const;

private:
    struct Band {
        QString text;
        quint8 code;
        BandLimits limits;
    };
    const Band* find(quint8 code) const;
    std::vector<Band> bands_;
};
