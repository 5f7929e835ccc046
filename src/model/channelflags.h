#pragma once

#include "channel.h"

#include <QString>
#include <optional>
#include <span>

// Everything the program knows about the eight flags of a channel record's flag byte, in
// one place: where each bit sits, which way round the radio stores it, the words the
// windows, the printout, the channel list and the command-line tool show for it, the list
// the language file translates those words with, and the channel table column.
struct TChannelFlag {
    ChannelField field;
    const char* name; // the command-line and JSON name: "power", "busyLock"
    int bit;          // in the flag byte
    // A feature is on or off (scan add, busy lock, epilogue); a choice names both of its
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

inline constexpr TChannelFlag kChannelFlags[] = {
    {FieldPower, "power", 0, TChannelFlag::Choice, false, "Low", "High", "cxPower", "cxPower",
     "TX Power", 5},
    {FieldNarrow, "bandwidth", 3, TChannelFlag::Choice, false, "Wide", "Narrow", "cxWn", "cxWn",
     "W/N", 6},
    {FieldScanAdd, "scanAdd", 4, TChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxScan",
     "Scan Add", 7},
    {FieldBusyLock, "busyLock", 2, TChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxBclo",
     "Busy Lock", 10},
    {FieldCompander, "compander", 5, TChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxComp",
     "Compander", 8},
    {FieldScrambler, "scrambler", 6, TChannelFlag::Feature, true, "Yes", "No", "cxHave", "cxScrm",
     "Scrambler", 9},
    {FieldPttId, "pttId", 7, TChannelFlag::Feature, true, "On", "Off", "cxOnOff", "cxPttID",
     "PTT ID", 11},
    {FieldEpilogue, "epilogue", 1, TChannelFlag::Feature, false, "OFF", "ON", "cxDcs", "cxRevTx",
     "Epilogue", 12},
};

constexpr const TChannelFlag* ChannelFlagOfField(ChannelField field) {
    for (const TChannelFlag& flag : kChannelFlags)
        if (flag.field == field) return &flag;
    return nullptr;
}

// The flag a channel table column shows; none for the number, frequency and tone columns.
constexpr const TChannelFlag* ChannelFlagOfColumn(int column) {
    for (const TChannelFlag& flag : kChannelFlags)
        if (flag.column == column) return &flag;
    return nullptr;
}

std::span<const TChannelFlag> ChannelFlags();
const TChannelFlag* FindChannelFlag(const QString& name);

// The word for the bit as the channel record holds it.
QString ChannelFlagWord(const TChannelFlag& flag, bool bit);
// Whether a flag's word may also be given as true/false: the yes/no features.
bool TakesTrueFalse(const TChannelFlag& flag);
// The bit a word stands for, in any case; yes/no flags also take true/false ("true" means
// the feature is on). Nothing when the word is none of them.
std::optional<bool> ChannelFlagBit(const TChannelFlag& flag, const QString& word);
// The stored bit of the flag in a decoded channel; false for a field that is no flag.
bool ChannelFlagOf(const TChannel& channel, ChannelField field);
// Whether the feature a yes/no flag stands for is on: its bit the other way round when
// the radio stores it inverted.
bool ChannelFeatureOn(const TChannel& channel, const TChannelFlag& flag);
// Sets the flag's bit in a record's flag byte; a field that is no flag changes nothing.
void SetChannelFlagBit(quint8& flags, ChannelField field, bool bit);
