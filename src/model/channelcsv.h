#pragma once

#include "channel.h"
#include "imageedit.h"
#include "valuecodecs.h"

#include "model/wholefile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Channel lists as the comma-separated files common radio programmers exchange: one row per
// channel with a location, the RX frequency, a duplex direction and offset, a tone mode
// with its tone columns, the mode and power, followed by this radio's own flag columns.
namespace csvcol {
inline constexpr auto Location = "Location";
inline constexpr auto Name = "Name";
inline constexpr auto Frequency = "Frequency";
inline constexpr auto Duplex = "Duplex";
inline constexpr auto Offset = "Offset";
inline constexpr auto Tone = "Tone";
inline constexpr auto RToneFreq = "rToneFreq";
inline constexpr auto CToneFreq = "cToneFreq";
inline constexpr auto DtcsCode = "DtcsCode";
inline constexpr auto DtcsPolarity = "DtcsPolarity";
inline constexpr auto RxDtcsCode = "RxDtcsCode";
inline constexpr auto CrossMode = "CrossMode";
inline constexpr auto Mode = "Mode";
inline constexpr auto Skip = "Skip";
inline constexpr auto Power = "Power";
inline constexpr auto Comment = "Comment";
} // namespace csvcol

// The header the export writes.
QStringList channelCsvHeader();

// Every channel in use among the first `channelCount`, as the file's text.
QString exportChannelCsv(const Image& image, int channelCount);

// Why a row of an import changes nothing.
enum class CsvSkip {
    None,
    Location,       // not a channel number of this radio: %1 the text, %2 the last channel
    Duplicate,      // an earlier row names the channel already: %1 that row's line
    RxFrequency,    // outside the band: %1 the text, %2 and %3 the band
    RxNotFrequency, // not a frequency at all: %1 the text
    TxFrequency,    // the TX frequency (duplex and offset) outside the band: %1 the sum as
                    // "523.000000 (518.000000 + 5.000000)", %2 and %3 the band
    TxNotFrequency, // the Offset of a split row is not a frequency: %1 the text
    Offset,         // the Offset of a + or - row is not a positive number of MHz: %1 the
                    // text, %2 the Duplex
    Duplex,         // not "", "+", "-", "split" or "off": %1 the text
    Mode,           // not FM or NFM: %1 the text
    Tone,           // a tone the radio cannot store: %1 the tone as the row gives it
    TxToneNoTx,     // a TX tone on a channel that does not transmit: %1 the tone
    Flag,           // a flag column with another word: %1 the column, %2 the text
    PastLast,       // in file order, a row after the last channel: %1 the channel it would
                    // take, %2 the last channel
    CutShort,       // the row ends before a column it needs: %1 its fields, %2 the header's,
                    // %3 the first column it lacks
};

// How a skip reason reads: the language file key and the English text, with %1.. for the
// row's `skipArgs`.
QString csvSkipKey(CsvSkip skip);
QString csvSkipTemplate(CsvSkip skip);

struct CsvRow {
    enum Kind { Imported, Skipped, Removed };
    Kind kind = Imported;
    int line = 0;     // the row's line in the file; 0 for a channel --replace removes
    int location = 0; // the channel, 0 when the row names none
    CsvSkip skip = CsvSkip::None;
    QStringList skipArgs;
    QStringList notes; // frequencies moved onto the raster: "446.00620 -> 446.00000"
    // The row's power as the list gives it, when it is not this radio's own High or Low
    // but a word or a watt value the import's rule turned into one ("Mid", "0.5W"); the
    // channel says which.
    QString power;
    Channel channel;   // what the channel holds afterwards (Imported)

    // The reason in English, or in the language of `templateText` when given. Control
    // characters in the row's texts are shown escaped (\t, \x1B), never as they are.
    QString skipText(const QString& templateText = {}) const;
    // The note on a row whose `power` the rule read, as `power "Mid" taken as Low`; in the
    // language of `templateText` (%1 the list's text, %2 the level) and `level` when given.
    QString powerNote(const QString& templateText = {}, const QString& level = {}) const;
};

// What one channel of the radio becomes.
struct CsvChannel {
    enum Outcome {
        Kept,     // no row changes it: not named, or its row was skipped without --replace
        Imported, // a row is stored into it
        Emptied,  // a row without a frequency, or --replace, leaves it empty
    };
    int number = 0;
    Outcome outcome = Kept;
    int row = -1;       // the first row that names it (an index into rows), -1 for none
    bool inUse = false; // afterwards
    Channel channel;    // afterwards, when in use
};

// How many rows of a list an import reports one by one. A list far longer than the radio
// has channels (or no list at all) would otherwise take memory for every row; the rows
// that decide a channel are reported all the same.
inline constexpr int MaxListedCsvRows = 1000;

// What an import says once for the whole list, not row by row.
enum class CsvNote {
    NoSkipColumn,  // the channels are scanned, as with an empty Skip
    NoPowerColumn, // the channels transmit at High, as with an empty Power
    NoModeColumn,  // the channels are FM (wide), as with an empty Mode
    NoToneColumn,  // the channels have no tones, as with an empty Tone
    PowerRule,     // some rows give power in words or watts the radio has not: how they read
    NamesDropped,  // %1 names and %2 comments of imported rows the radio cannot keep
};

struct CsvNotice {
    CsvNote note;
    QStringList args;
    // In English, or in the language of `templateText` when given.
    QString text(const QString& templateText = {}) const;
};

// How a note reads: the language file key and the English text.
QString csvNoteKey(CsvNote note);
QString csvNoteTemplate(CsvNote note);

struct CsvImport {
    QString error; // the file is not a channel list at all; nothing else is set
    // The rows in file order: every one up to MaxListedCsvRows, after that only those that
    // decide a channel; then the channels --replace empties.
    QList<CsvRow> rows;
    // Every channel of the radio, from 1 to the last, with what it becomes.
    QList<CsvChannel> channels;
    QList<CsvNotice> notices; // in the order of CsvNote
    ImageEdit edit;           // the changed channel records, one range each
    int unlisted = 0;         // the skipped rows left out of `rows`, past MaxListedCsvRows

    bool ok() const { return error.isEmpty(); }
    // Every row of that kind, listed or not.
    int count(CsvRow::Kind kind) const;
};

// Where the rows of a list go: each to the channel its Location names, or one after the
// other in file order from channel `first`, whatever their locations say. File order suits
// lists numbered from 0 and lists longer than the radio has channels (the repeaters along
// a route, a list of several bands): the rows that import take channel first, first + 1
// and so on, a skipped row takes none, and rows that would import after the last channel
// are skipped as such.
struct CsvPlacement {
    bool inOrder = false;
    int first = 1;
};

// How a list is meant to be placed when the user has not said: in file order when it has
// a Frequency column but no Location column, or its first row is at location 0; by location
// otherwise.
CsvPlacement suggestedCsvPlacement(const QByteArray& bytes);

// A channel list of 16 channels is about 2 KB; a file far larger is no channel list of ours.
inline constexpr qint64 MaxChannelCsvSize = 1024 * 1024;

// Reads a channel list file: a regular file of at most MaxChannelCsvSize bytes.
FileResult readChannelCsvFile(const QString& path, QByteArray& bytes);

// Power words of other lists and watt values become this radio's High or Low by one rule:
// High, Hi and H are High, Low, Lo and L are Low (in any case); Mid, Medium and M are Low,
// the radio's second level; a watt value ("4", "0.5W", "0,5 W") is High from
// HighPowerWatts up and Low below it. Anything else reads as an empty cell does: High.
inline constexpr double HighPowerWatts = 2.0;

// Reads a channel list into the channels it names, on top of `image`: the bytes of a file,
// or the clipboard's text as UTF-8. The text may be UTF-8 with or without a byte-order mark
// or UTF-16 with one; fields are separated by commas, semicolons or tabs, whichever the
// header holds most of; numbers may have a decimal comma. Columns are found by header name
// in any order; unknown columns are ignored. A column the list lacks reads as an empty cell
// of it does: no Skip is scanned, no Power is High, no Mode is FM, no Tone is no tone, no
// Duplex is simplex (each said once in `notices`); this radio's own flag columns, empty or
// missing, keep what the channel has (a new channel's values for a new one). In file order
// the Location column is not needed. A row that cannot be taken as it stands (one that
// stops before a column the import reads included) is skipped with its reason, never
// altered, except that frequencies off the raster are snapped and power words read by the
// rule above (with a note). With `replace`, every channel in use that no row is imported
// into is emptied, the channels of skipped rows included: the radio then holds the list
// and nothing else. The image itself is not changed.
CsvImport importChannelCsv(const Image& image, const QByteArray& bytes, const BandLimits& band,
                           int channelCount, bool replace, const CsvPlacement& placement = {});
