#include "channelflags.h"

namespace {

const TChannelFlag kFlags[] = {
    {"power", FieldPower, "Low", "High"},       {"bandwidth", FieldNarrow, "Wide", "Narrow"},
    {"scanAdd", FieldScanAdd, "Yes", "No"},     {"busyLock", FieldBusyLock, "Yes", "No"},
    {"compander", FieldCompander, "Yes", "No"}, {"scrambler", FieldScrambler, "Yes", "No"},
    {"pttId", FieldPttId, "On", "Off"},         {"epilogue", FieldEpilogue, "OFF", "ON"},
};

bool sameWord(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const TChannelFlag> ChannelFlags() {
    return kFlags;
}

const TChannelFlag* FindChannelFlag(const QString& name) {
    for (const TChannelFlag& f : kFlags)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

QString ChannelFlagWord(const TChannelFlag& flag, bool bit) {
    return QLatin1String(bit ? flag.on : flag.off);
}

std::optional<bool> ChannelFlagBit(const TChannelFlag& flag, const QString& word) {
    if (sameWord(word, flag.on)) return true;
    if (sameWord(word, flag.off)) return false;
    if (QLatin1String(flag.off) == QLatin1String("Yes")) {
        if (sameWord(word, "true")) return false;
        if (sameWord(word, "false")) return true;
    }
    return std::nullopt;
}

bool ChannelFlagOf(const TChannel& channel, ChannelField field) {
    switch (field) {
    case FieldPower:
        return channel.HighPower;
    case FieldNarrow:
        return channel.Narrow;
    case FieldScanAdd:
        return channel.ScanAddOff;
    case FieldBusyLock:
        return channel.BusyLockOff;
    case FieldCompander:
        return channel.CompanderOff;
    case FieldScrambler:
        return channel.ScramblerOff;
    case FieldPttId:
        return channel.PttIdOff;
    case FieldEpilogue:
        return channel.Epilogue;
    default:
        return false;
    }
}
