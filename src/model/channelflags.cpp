/*
 * Lookups over the kChannelFlags table: a flag by its command-line name, the word for a stored bit
 * and the bit for a typed word, and reading or setting a flag's bit in a channel's flag byte
 * through the field-to-flag lookup.
 */
#include "channelflags.h"

#include "valuecodecs.h"

namespace {

bool sameWord(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const ChannelFlag> channelFlags() {
    return kChannelFlags;
}

const ChannelFlag* findChannelFlag(const QString& name) {
    // The name must match exactly, case included, unlike the words channelFlagBit accepts.
    for (const ChannelFlag& f : kChannelFlags)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

QString channelFlagWord(const ChannelFlag& flag, bool bit) {
    return QLatin1String(bit ? flag.on : flag.off);
}

std::optional<bool> channelFlagBit(const ChannelFlag& flag, const QString& word) {
    if (sameWord(word, flag.on)) return true;
    if (sameWord(word, flag.off)) return false;
    // Only flags whose clear bit reads "Yes" take true/false, so "true" is the clear bit: for
    // scanAdd, "true" gives false, which channelFeatureOn reads as on because the flag is
    // inverted.
    if (takesTrueFalse(flag)) {
        if (sameWord(word, "true")) return false;
        if (sameWord(word, "false")) return true;
    }
    return std::nullopt;
}

bool takesTrueFalse(const ChannelFlag& flag) {
    return QLatin1String(flag.off) == QLatin1String("Yes");
}

bool channelFlagOf(const Channel& channel, ChannelField field) {
    const ChannelFlag* flag = channelFlagOfField(field);
    return flag && bitIsSet(channel.flags, flag->bit);
}

bool channelFeatureOn(const Channel& channel, const ChannelFlag& flag) {
    // Inverted flags store on as a clear bit, so the bit is flipped for them and taken as it is
    // otherwise.
    return channelFlagOf(channel, flag.field) != flag.inverted;
}

void setChannelFlagBit(quint8& flags, ChannelField field, bool bit) {
    if (const ChannelFlag* flag = channelFlagOfField(field)) setBit(flags, flag->bit, bit);
}
