#include "imagediff.h"

#include "channelflags.h"
#include "settings.h"
#include "valuecodecs.h"

namespace {

const QString kAbsent = QStringLiteral("-");

QString timeField(const Image& image, int address) {
    return BytesToDateTime(std::span(image).subspan(address, addr::DateTimeFieldSize));
}

// The channel's fields in the order `info` shows them; all "-" when not in use.
std::vector<std::pair<QString, QString>> channelFields(const Image& image, int n) {
    Channel ch;
    const bool inUse = DecodeChannel(
        std::span(image).subspan(addr::ChannelRecord(n), addr::ChannelRecordSize), ch);
    const auto tone = [](const QString& t) { return t.isEmpty() ? QStringLiteral("None") : t; };
    std::vector<std::pair<QString, QString>> fields{
        {QStringLiteral("rx"), inUse ? FrequencyText(ch.RxFreq) : kAbsent},
        {QStringLiteral("tx"), inUse && ch.TxFreq ? FrequencyText(ch.TxFreq) : kAbsent},
        {QStringLiteral("rxTone"), inUse ? tone(ch.RxTone) : kAbsent},
        {QStringLiteral("txTone"), inUse ? tone(ch.TxTone) : kAbsent},
    };
    for (const ChannelFlag& flag : ChannelFlags())
        fields.emplace_back(QLatin1String(flag.name),
                            inUse ? ChannelFlagWord(flag, ChannelFlagOf(ch, flag.field)) : kAbsent);
    return fields;
}

} // namespace

QString Difference::Text() const {
    return QStringLiteral("%1: %2 -> %3").arg(field, before, after);
}

std::vector<Difference> DiffImages(const RadioData& a, const RadioData& b) {
    std::vector<Difference> out;
    const auto compare = [&out](const QString& field, const QString& x, const QString& y) {
        if (x != y) out.push_back({field, x, y});
    };
    const Image& ia = a.image;
    const Image& ib = b.image;
    const auto model = [](const ModelIdentity& identity) {
        return QStringLiteral("%1 (%2)").arg(identity.name, identity.code);
    };
    compare(QStringLiteral("model"), model(a.model), model(b.model));
    compare(QStringLiteral("band"), a.model.bandText, b.model.bandText);
    const Setting& serial = *FindSetting(setting::Serial);
    compare(QStringLiteral("serial"), SettingText(ia, serial).trimmed(),
            SettingText(ib, serial).trimmed());
    compare(QStringLiteral("writeTime"), timeField(ia, addr::WriteTime),
            timeField(ib, addr::WriteTime));
    compare(QStringLiteral("leaveFactoryTime"), timeField(ia, addr::LeaveFactoryTime),
            timeField(ib, addr::LeaveFactoryTime));
    for (int n = 1; n <= addr::MaxChannels; ++n) {
        const auto fa = channelFields(ia, n);
        const auto fb = channelFields(ib, n);
        for (size_t i = 0; i < fa.size(); ++i)
            compare(QStringLiteral("ch%1 %2").arg(n).arg(fa[i].first), fa[i].second, fb[i].second);
    }
    for (const Setting& s : Settings())
        if (s.rule != StoreRule::Serial) compare(s.name, SettingText(a, s), SettingText(b, s));
    return out;
}
