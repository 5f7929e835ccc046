/*
 * Turns typed frequency and tone text into values: splitDecimal checks the shape and splits at the
 * mark, scaled makes a whole count of the wanted unit, and each parser picks its unit and kind.
 * snapTenHz moves a parsed frequency onto a channel raster.
 */
#include "typedtext.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Far above any band and any tone, far below what a qint64 holds.
constexpr qint64 kCap = 1'000'000'000'000LL;

// Digits with at most one decimal mark; the whole part and the fraction as written.
struct Decimal {
    QString whole;
    QString fraction;
};

std::optional<Decimal> splitDecimal(const QString& trimmed) {
    // Either part may be empty, so "5", "5." and ".5" match.
    static const QRegularExpression form(QStringLiteral("^([0-9]*)(?:[.,]([0-9]*))?$"));
    const auto m = form.match(trimmed);
    if (!m.hasMatch()) return std::nullopt;
    Decimal d{m.captured(1), m.captured(2)};
    if (d.whole.isEmpty() && d.fraction.isEmpty()) return std::nullopt; // "." alone
    return d;
}

// The decimal number in units of 10^-places, rounded half up, capped at kCap.
qint64 scaled(const Decimal& d, int places) {
    qint64 value = 0;
    for (QChar c : d.whole) {
        // Capping after each whole digit keeps value at most kCap before every multiply, so it
        // cannot overflow.
        value = value * 10 + c.digitValue();
        if (value > kCap) return kCap;
    }
    for (int i = 0; i < places; ++i)
        value = value * 10 + (i < d.fraction.size() ? d.fraction[i].digitValue() : 0);
    // Only the first dropped digit rounds: "145.123456" at 5 places gives 14512345, and the 6
    // makes it 14512346.
    if (d.fraction.size() > places && d.fraction[places].digitValue() >= 5) ++value;
    return qMin(value, kCap);
}

} // namespace

TypedFrequency parseFrequencyText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const auto decimal = splitDecimal(trimmed);
    if (!decimal) return {TypedFrequency::Invalid, 0};
    return {TypedFrequency::Number, scaled(*decimal, 5)};
}

qint64 snapTenHz(qint64 tenHz) {
    // 500 and 625 steps are 5 and 6.25 kHz; 14551200 has remainders 200 and 575, so becomes
    // 14551000.
    const qint64 r5 = tenHz % 500;
    const qint64 r6 = tenHz % 625;
    if (r5 == 0 || r6 == 0) return tenHz;
    return tenHz - qMin(r5, r6);
}

TypedTone parseToneText(const QString& text, const QString& noneWord) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(u"None", Qt::CaseInsensitive) == 0 ||
        (!noneWord.isEmpty() && trimmed == noneWord.trimmed()))
        return {};
    static const QRegularExpression dcs(QStringLiteral("^[Dd]([0-7]{3})([NnIi])$"));
    if (const auto m = dcs.match(trimmed); m.hasMatch())
        return {TypedTone::Dcs,
                Tone::dcs(m.captured(1).toInt(nullptr, 16), m.captured(2).toUpper() == u"I"), true};
    const auto decimal = splitDecimal(trimmed);
    if (!decimal) return {TypedTone::Invalid, {}, false};
    const qint64 tenths = scaled(*decimal, 1);
    const bool inRange = tenths >= kCtcssMinTenths && tenths <= kCtcssMaxTenths;
    return {TypedTone::Ctcss, Tone::ctcss(tenths), inRange};
}
