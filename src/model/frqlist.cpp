/*
 * Looks bands up by a linear search where the first match wins, with a fixed fallback when none
 * matches.
 */
#include "frqlist.h"

quint8 FrqList::CodeOf(const QString& text) const {
    for (const auto& [t, code] : bands_)
        if (t == text) return code;
    return bands_.empty() ? 0 : bands_.front().second;
}

QString FrqList::TextOf(quint8 code) const {
    for (const auto& [text, c] : bands_)
        if (c == code) return text;
    // With fewer than four bands the fallback is the empty text.
    return bands_.size() > 3 ? bands_[3].first : QString();
}
