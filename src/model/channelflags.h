#pragma once

#include "channel.h"

#include <QString>
#include <optional>
#include <span>

// The channel flags under the names and words the command-line tool, the channel CSV and
// the comparison use, with the bit each word stands for. Several flags are stored
// inverted: busy lock "Yes" is a clear bit.
struct TChannelFlag {
    const char* name; // "power", "busyLock"
    ChannelField field;
    const char* off; // the word for a clear bit
    const char* on;  // the word for a set bit
};

std::span<const TChannelFlag> ChannelFlags();
const TChannelFlag* FindChannelFlag(const QString& name);

// The word for the bit as the channel record holds it.
QString ChannelFlagWord(const TChannelFlag& flag, bool bit);
// The bit a word stands for, in any case; yes/no flags also take true/false ("true" means
// the feature is on). Nothing when the word is none of them.
std::optional<bool> ChannelFlagBit(const TChannelFlag& flag, const QString& word);
// The bit of the flag in a decoded channel.
bool ChannelFlagOf(const TChannel& channel, ChannelField field);
