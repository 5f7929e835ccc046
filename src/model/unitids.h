#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// A radio's own PTT ID: the DTMF code it sends at the start of each transmission (BOT)
// and, when given, the one it sends at the end (EOT). Dispatchers tell radios of a fleet
// apart by it.
struct UnitId {
    QString bot;
    QString eot; // empty: the radio's EOT code is the template's

    // "101", or "101 901" with an EOT code: a line of an ID list, and the log's column.
    QString text() const { return eot.isEmpty() ? bot : bot + u' ' + eot; }
    bool isEmpty() const { return bot.isEmpty(); }
    bool operator==(const UnitId&) const = default;
};

namespace unitids {
constexpr int MaxCount = 100000; // more than any fleet, few enough to list at once
constexpr int MaxDigits = 16;    // what the radio keeps of a BOT or EOT code
constexpr qint64 MaxFileSize = 1 << 20;
} // namespace unitids

// A list of IDs, or why there is none.
struct UnitIdList {
    QList<UnitId> ids;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// "101-199": every number from the first to the last, each as wide as the first is
// written ("001-099" gives 001, 002, ... 099).
UnitIdList unitIdRange(const QString& text);
// One ID per line, "BOT" or "BOT EOT"; blank lines and comments ("# " and the
// rest of the line) are skipped. Codes take the DTMF window's characters (0-9, A-D, # and *; a-d
// become A-D). A BOT code given twice is refused, naming both lines.
UnitIdList unitIdsFromText(const QString& text);
// A file of IDs, or a range when no file of that name exists and the text reads as one.
UnitIdList loadUnitIds(const QString& fileOrRange);
