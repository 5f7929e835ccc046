#pragma once

#include "channel.h"

#include <QString>
#include <iterator>
#include <optional>
#include <span>

// Everything the program knows about the eight flags of a channel record's flag byte, in
// one place: where each bit sits, which way round the radio stores it, the words the
// windows, the printout, the channel list and the command-line tool show for it, the list
// the language file translates those words with, and the channel table column.
struct ChannelFlag {
    ChannelField field;
    const char* name; // the command-line and JSON name: "power", "busyLock"
    int bit;          // in the flag byte
    // A feature is on or off (scan add, busy lock, tail elimination); a choice names both of its
    // settings (power, bandwidth).
    enum Kind { Feature, Choice } kind;
    bool inverted;         // a set bit means the feature is off (busy lock "Yes" is a clear bit)
    const char* off;       // the word for a clear bit: "Low", "Wide", "Yes", "On", "OFF"
    const char* on;        // the word for a set bit
    const char* wordList;  // the channel table's list that translates the words
    const char* editorKey; // the channel edit window's control for the flag
    const char* title;     // the channel table's column title, in English
    int column;            // the channel table column
};

inline constexpr ChannelFlag kChannelFlags[] = {
    {FieldPower, "power", 0, ChannelFlag::Choice, false, "Low", "High", "cxPower", "cxPower",
     "Power", 5},
    {FieldNarrow, "bandwidth", 3, ChannelFlag::Choice, false, "Wide", "Narrow", "cxWn", "cxWn",
     "Bandwidth", 6},
    {FieldScanAdd, "scanAdd", 4, ChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxScan",
     "Scan Add", 7},
    {FieldBusyLock, "busyLock", 2, ChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxBclo",
     "Busy Lock", 10},
    {FieldCompander, "compander", 5, ChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxComp",
     "Compander", 8},
    {FieldScrambler, "scrambler", 6, ChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxScrm",
     "Scrambler", 9},
    {FieldPttId, "pttId", 7, ChannelFlag::Feature, true, "On", "Off", "cxOnOff", "cxPttID",
     "PTT ID", 11},
    {FieldEpilogue, "epilogue", 1, ChannelFlag::Feature, false, "OFF", "ON", "cxDcs", "cxRevTx",
     "Tail Elimination", 12},
};

constexpr const ChannelFlag* channelFlagOfField(ChannelField field) {
    for (const ChannelFlag& flag : kChannelFlags)
        if (flag.field == field) return &flag;
    return nullptr;
}

// The flag a channel table column shows; none for the number, frequency and tone columns.
constexpr const ChannelFlag* channelFlagOfColumn(int column) {
    for (const ChannelFlag& flag : kChannelFlags)
        if (flag.column == column) return &flag;
    return nullptr;
}

// The channel table's column titles in English, as the window and the printout show them
// without a language file: the number, frequency and tone columns, then the flags'.
inline constexpr const char* kChannelLeadingTitles[] = {"No.", "RX Frequency", "TX Frequency",
                                                        "RX Tone", "TX Tone"};
constexpr const char* channelColumnTitle(int column) {
    if (column >= 0 && column < int(std::size(kChannelLeadingTitles)))
        return kChannelLeadingTitles[column];
    const ChannelFlag* flag = channelFlagOfColumn(column);
    return flag ? flag->title : "";
}

std::span<const ChannelFlag> channelFlags();
const ChannelFlag* findChannelFlag(const QString& name);

// The word for the bit as the channel record holds it.
QString channelFlagWord(const ChannelFlag& flag, bool bit);
// Whether a flag's word may also be given as true/false: the yes/no features.
bool takesTrueFalse(const ChannelFlag& flag);
// The bit a word stands for, in any case; yes/no flags also take true/false ("true" means
// the feature is on). Nothing when the word is none of them.
std::optional<bool> channelFlagBit(const ChannelFlag& flag, const QString& word);
// The stored bit of the flag in a decoded channel; false for a field that is no flag.
bool channelFlagOf(const Channel& channel, ChannelField field);
// Whether the feature a yes/no flag stands for is on: its bit the other way round when
// the radio stores it inverted.
bool channelFeatureOn(const Channel& channel, const ChannelFlag& flag);
// Sets the flag's bit in a record's flag byte; a field that is no flag changes nothing.
void setChannelFlagBit(quint8& flags, ChannelField field, bool bit);
