/*
 * Compares two data files field by field as readable text, recording only the pairs whose texts
 * differ. The order is model, band, trimmed serial, the two time stamps, every field of every
 * channel, then every setting. Channel fields come from channelFields, which renders each slot the
 * same way whether or not it is in use, so the two lists line up index by index.
 */
#include "imagediff.h"

#include "channelflags.h"
#include "settings.h"
#include "valuecodecs.h"

namespace {

const QString kAbsent = QStringLiteral("-");

QString timeField(const Image& image, int address) {
    return bytesToDateTime(std::span(image).subspan(address, addr::DateTimeFieldSize));
}

// The channel's fields in the order `info` shows them; all "-" when not in use.
std::vector<std::pair<QString, QString>> channelFields(const Image& image, int n) {
    Channel ch;
    // The result of decodeChannel says whether the slot is in use; when it is not, every field
    // reads "-" whatever ch holds.
    const bool inUse = decodeChannel(
        std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize), ch);
    const auto tone = [](const QString& t) { return t.isEmpty() ? QStringLiteral("None") : t; };
    std::vector<std::pair<QString, QString>> fields{
        {QStringLiteral("rx"), inUse ? frequencyText(ch.rxFrequency) : kAbsent},
        {QStringLiteral("tx"), inUse && ch.txFrequency ? frequencyText(ch.txFrequency) : kAbsent},
        {QStringLiteral("rxTone"), inUse ? tone(ch.rxTone) : kAbsent},
        {QStringLiteral("txTone"), inUse ? tone(ch.txTone) : kAbsent},
    };
    // The flag fields follow. The list length therefore depends only on channelFlags() and is the
    // same for both images, which lets diffImages pair fa[i] with fb[i].
    for (const ChannelFlag& flag : channelFlags())
        fields.emplace_back(QLatin1String(flag.name),
                            inUse ? channelFlagWord(flag, channelFlagOf(ch, flag.field)) : kAbsent);
    return fields;
}

} // namespace

QString Difference::text() const {
    return QStringLiteral("%1: %2 -> %3").arg(field, before, after);
}

std::vector<Difference> diffImages(const RadioData& a, const RadioData& b) {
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
    // The serial is compared here, trimmed, and skipped in the settings loop below so that it is
    // reported only once; a blank-padded serial compares equal to the same serial without padding.
    const Setting& serial = *findSetting(setting::Serial);
    compare(QStringLiteral("serial"), settingText(ia, serial).trimmed(),
            settingText(ib, serial).trimmed());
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
    // The RadioData overload of settingText is used, so settings kept in the spare block, such as
    // the long-press time, are compared too.
    for (const Setting& s : settings())
        if (s.rule != StoreRule::Serial) compare(s.name, settingText(a, s), settingText(b, s));
    return out;
}
