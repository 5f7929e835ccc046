#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A frequency as the radio keeps it: a count of 10 Hz steps, from the moment a text is
// parsed until it is shown. Empty when a record holds none.
using Frequency = std::optional<qint64>;

constexpr qint64 kTenHzPerMHz = 100000;

// "446.00625": MHz with five decimals, the one form windows, the printout, the check, the
// command-line tool and the channel lists show; the empty text when there is none. Made
// of digits, so the locale's decimal comma never enters it.
QString frequencyText(Frequency tenHz);

// The frequencies a radio's band allows, both ends included, in 10 Hz steps. The
// catalogue makes them from its band texts; nobody else builds them.
struct BandLimits {
    qint64 lower = 0;
    qint64 upper = 0;

    bool contains(qint64 tenHz) const { return tenHz >= lower && tenHz <= upper; }
    bool operator==(const BandLimits&) const = default;
};

// "400 - 520MHz" gives 400 and 520 MHz; nothing when the text has no dash, no "MHz" after
// it, or an end that is no frequency.
std::optional<BandLimits> parseBandText(const QString& text);
