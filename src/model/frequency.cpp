/*
 * Turns counts of 10 Hz steps into MHz text, and band texts into band limits.
 */
#include "frequency.h"

#include "typedtext.h"

QString frequencyText(Frequency tenHz) {
    if (!tenHz) return {};
    // 44600625 gives 446 and 625, padded to 00625: "446.00625".
    return QStringLiteral("%1.%2")
        .arg(*tenHz / kTenHzPerMHz)
        .arg(*tenHz % kTenHzPerMHz, 5, 10, QLatin1Char('0'));
}

std::optional<BandLimits> parseBandText(const QString& text) {
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0) return std::nullopt;
    // The unit is looked for only after the dash, so "400 - 520MHz" splits into "400 " and " 520".
    const qsizetype unit = text.indexOf(QStringLiteral("MHz"), dash + 1);
    if (unit < 0) return std::nullopt;
    const TypedFrequency lower = parseFrequencyText(text.left(dash));
    const TypedFrequency upper = parseFrequencyText(text.mid(dash + 1, unit - dash - 1));
    if (lower.kind != TypedFrequency::Number || upper.kind != TypedFrequency::Number)
        return std::nullopt;
    return BandLimits{lower.tenHz, upper.tenHz};
}
