#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

// The record of a fleet run: one CSV row per radio, appended as each radio ends and
// flushed to the disk at once, so that a crash or a pulled plug loses nothing. The file
// is never rewritten; a new or empty file gets the heading row first.
struct FleetLogRow {
    QDateTime when;
    QString port;
    QString model;
    QString band;
    QString serial;
    QString unitId;     // UnitId::text(); empty when the radio got none
    QString backupFile; // where the radio's own contents were kept
    QString result;     // one of fleetresult, "failed: " with the reason
    double seconds = 0;
    // The document written: its file and whether it held changes not saved to that file.
    QString templateFile;
};

namespace fleetresult {
inline constexpr auto Verified = "written and verified";
inline constexpr auto Refused = "refused: other model or band";
inline constexpr auto Failed = "failed: "; // followed by what went wrong
inline constexpr auto Interrupted = "interrupted, half-written";
inline constexpr auto NotVerified = "interrupted, written but not verified";
inline constexpr auto StoppedBeforeWriting = "stopped before writing";
// A unit ID taken for a radio whose own row never reached the log, recorded when the
// next run finds it among the taken IDs.
inline constexpr auto RowLost = "unit ID taken, the radio's row was not logged";
} // namespace fleetresult

QStringList fleetLogHeading();
QStringList fleetLogFields(const FleetLogRow& row);

// Appends the row (after the heading, when the file is new or empty). Empty on success,
// else the system's reason.
QString appendFleetLog(const QString& path, const FleetLogRow& row);

// Every unit ID's BOT code the log names (only those in `among`, when given), so that a
// resumed run does not hand them out again. The log is read a row at a time: its size
// does not matter. A log that is not there yet names none; `error` receives why an
// existing one could not be read.
QSet<QString> givenUnitIds(const QString& path, QString* error = nullptr,
                           const QSet<QString>* among = nullptr);

// Unit IDs are taken before the radio is written, in a small file beside the log
// ("LOG.csv.taken", one ID a line, synced to the disk), so that an ID whose radio was
// written but whose row could not be logged (a full disk, a pulled plug) is still known
// to be given.
QString takenIdsPath(const QString& logPath);
// Records `id` (UnitId::text()) as taken. Empty on success, else the system's reason.
QString takeUnitId(const QString& logPath, const QString& id);
// The IDs the file records, BOT and EOT as taken, each once, in the order taken (only
// those whose BOT code is in `among`, when given). None when the file is not there.
QStringList takenUnitIds(const QString& logPath, QString* error = nullptr,
                         const QSet<QString>* among = nullptr);
