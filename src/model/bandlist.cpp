/*
 * Holds the bands in addBand order and looks them up by exact text or by code with a linear scan
 * that returns the first match; textOf and limitsOf share find and its fallback.
 */
#include "bandlist.h"

void BandList::addBand(const QString& text, quint8 code) {
    // Text that fails to parse stores empty BandLimits.
    bands_.push_back({text, code, parseBandText(text).value_or(BandLimits{})});
}

quint8 BandList::codeOf(const QString& text) const {
    for (const Band& band : bands_)
        if (band.text == text) return band.code;
    return bands_.empty() ? 0 : bands_.front().code;
}

const BandList::Band* BandList::find(quint8 code) const {
    for (const Band& band : bands_)
        if (band.code == code) return &band;
    return bands_.size() > 3 ? &bands_[3] : nullptr;
}

QString BandList::textOf(quint8 code) const {
    const Band* band = find(code);
    return band ? band->text : QString();
}

BandLimits BandList::limitsOf(quint8 code) const {
    const Band* band = find(code);
    return band ? band->limits : BandLimits{};
}
