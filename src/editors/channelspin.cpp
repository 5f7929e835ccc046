/*
 * Spin box for channel numbers that accepts any non-negative whole number while typing and clamps
 * it into range only on commit.
 */
#include "channelspin.h"

ChannelSpin::ChannelSpin(QWidget* parent) : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(false);
}

QValidator::State ChannelSpin::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    if (input.isEmpty()) return QValidator::Intermediate;
    bool ok = false;
    const int value = input.toInt(&ok);
    if (!ok || value < 0) return QValidator::Invalid;
    // out of range is only half-typed: fixup brings it in
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

void ChannelSpin::fixup(QString& input) const {
    bool ok = false;
    const int value = input.toInt(&ok);
    // 20 with a maximum of 16 gives 16; text that is no number, such as an empty field, keeps the
    // current value.
    input = QString::number(ok ? qBound(minimum(), value, maximum()) : this->value());
}
