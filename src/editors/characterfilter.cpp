/*
 * Filters a field's whole text on each edit: refused characters go, letters are raised when asked,
 * and any overflow is cut just before the cursor, so the result is always Acceptable.
 */
#include "characterfilter.h"

CharacterFilter::CharacterFilter(Accept accept, int capacity, bool upperCase, QObject* parent)
    : QValidator(parent), accept_(std::move(accept)), capacity_(capacity), upperCase_(upperCase) {}

QValidator::State CharacterFilter::validate(QString& input, int& pos) const {
    QString kept;
    int cursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (!accept_(input[i])) continue;
        kept += upperCase_ ? input[i].toUpper() : input[i];
        if (i < pos) ++cursor;
    }
    // what was just typed or pasted sits right before the cursor: cut the excess from it
    const int excess = int(kept.size()) - capacity_;
    if (excess > 0) {
        // Capacity 5, kept ABCDEFG, cursor 6: EF go, leaving ABCDG, cursor 4.
        const int from = qMax(0, cursor - excess);
        kept.remove(from, cursor - from);
        cursor = from;
        kept.truncate(capacity_);
    }
    input = kept;
    pos = qMin(cursor, int(kept.size()));
    return Acceptable;
}
