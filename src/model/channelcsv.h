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
} // namespace csvcol

// The header the export writes.
QStringList channelCsvHeader();

// Every channel in use among the first `channelCount`, as the file's text.
QString exportChannelCsv(const Image& image, int channelCount);

// Why a row of an import changes nothing.
enum class CsvSkip {
    None,
    Location,    // not a channel number of this radio: %1 the text, %2 the last channel
    Duplicate,   // an earlier row names the channel already: %1 that row's line
    RxFrequency, // not a frequency, or outside the band: %1 the text, %2 and %3 the band
    TxFrequency, // the same for TX (duplex and offset): %1 the text, %2 and %3 the band
    Duplex,      // not "", "+", "-", "split" or "off": %1 the text
    Mode,        // not FM or NFM: %1 the text
    Tone,        // a tone the radio cannot store: %1 the tone as the row gives it
    TxToneNoTx,  // a TX tone on a channel that does not transmit: %1 the tone
    Power,       // not High, Low or a watt value: %1 the text
    Flag,        // a flag column with another word: %1 the column, %2 the text
    PastLast,    // in file order, a row after the last channel: %1 the channel it would
                 // take, %2 the last channel
    CutShort,    // the row ends before a column it needs: %1 the column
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
    Channel channel;   // what the channel holds afterwards (Imported)

    // The reason in English, or in the language of `templateText` when given. Control
    // characters in the row's texts are shown escaped (\t, \x1B), never as they are.
    QString skipText(const QString& templateText = {}) const;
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

struct CsvImport {
    QString error; // the file is not a channel list at all; nothing else is set
    // The rows in file order: every one up to MaxListedCsvRows, after that only those that
    // decide a channel; then the channels --replace empties.
    QList<CsvRow> rows;
    // Every channel of the radio, from 1 to the last, with what it becomes.
    QList<CsvChannel> channels;
    ImageEdit edit;   // the changed channel records, one range each
    int unlisted = 0; // the skipped rows left out of `rows`, past MaxListedCsvRows

    bool ok() const { return error.isEmpty(); }
    // Every row of that kind, listed or not.
    int count(CsvRow::Kind kind) const;
};

// Where the rows of a list go: each to the channel its Location names, or one after the
// other in file order from channel `first`, whatever their locations say. File order suits
// lists numbered from 0 and lists longer than the radio has channels (the repeaters along
// a route): row k of the list goes to channel first + k - 1, and rows that would come after
// the last channel are skipped.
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

// Reads a channel list into the channels it names, on top of `image`. Columns are found by
// header name in any order; unknown columns are ignored and the tone and power columns may
// be missing; in file order the Location column is not needed either. A row that cannot be
// taken as it stands (one that stops before its Location or Frequency column included) is
// skipped with its reason, never altered, except that frequencies off
// the raster are snapped (with a note). With `replace`, every channel in use that no row
// is imported into is emptied, the channels of skipped rows included: the radio then holds
// the list and nothing else. The image itself is not changed.
CsvImport importChannelCsv(const Image& image, const QByteArray& bytes, const BandLimits& band,
                           int channelCount, bool replace, const CsvPlacement& placement = {});
