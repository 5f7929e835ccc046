#include "frequency.h"

#include "typedtext.h"

QString FrequencyText(Frequency tenHz) {
    if (!tenHz) return {};
    return QStringLiteral("%1.%2")
        .arg(*tenHz / kTenHzPerMHz)
        .arg(*tenHz % kTenHzPerMHz, 5, 10, QLatin1Char('0'));
}

std::optional<BandLimits> ParseBandText(const QString& text) {
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0) return std::nullopt;
    const qsizetype unit = text.indexOf(QStringLiteral("MHz"), dash + 1);
    if (unit < 0) return std::nullopt;
    const TypedFrequency lower = ParseFrequencyText(text.left(dash));
    const TypedFrequency upper = ParseFrequencyText(text.mid(dash + 1, unit - dash - 1));
    if (lower.kind != TypedFrequency::Number || upper.kind != TypedFrequency::Number)
        return std::nullopt;
    return BandLimits{lower.tenHz, upper.tenHz};
}
