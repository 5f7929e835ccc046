#include "channelflags.h"

#include "valuecodecs.h"

namespace {

bool sameWord(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const ChannelFlag> ChannelFlags() {
    return kChannelFlags;
}

const ChannelFlag* FindChannelFlag(const QString& name) {
    for (const ChannelFlag& f : kChannelFlags)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

QString ChannelFlagWord(const ChannelFlag& flag, bool bit) {
    return QLatin1String(bit ? flag.on : flag.off);
}

std::optional<bool> ChannelFlagBit(const ChannelFlag& flag, const QString& word) {
    if (sameWord(word, flag.on)) return true;
    if (sameWord(word, flag.off)) return false;
    if (TakesTrueFalse(flag)) {
        if (sameWord(word, "true")) return false;
        if (sameWord(word, "false")) return true;
    }
    return std::nullopt;
}

bool TakesTrueFalse(const ChannelFlag& flag) {
    return QLatin1String(flag.off) == QLatin1String("Yes");
}

bool ChannelFlagOf(const Channel& channel, ChannelField field) {
    const ChannelFlag* flag = ChannelFlagOfField(field);
    return flag && BitIsSet(channel.Flags, flag->bit);
}

bool ChannelFeatureOn(const Channel& channel, const ChannelFlag& flag) {
    return ChannelFlagOf(channel, flag.field) != flag.inverted;
}

void SetChannelFlagBit(quint8& flags, ChannelField field, bool bit) {
    if (const ChannelFlag* flag = ChannelFlagOfField(field)) SetBit(flags, flag->bit, bit);
}
