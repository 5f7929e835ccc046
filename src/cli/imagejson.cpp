#include "imagejson.h"

#include "i18n/settingwords.h"
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/settings.h"
#include "model/valuecodecs.h"

#include <QJsonArray>

namespace {

QJsonObject channelToJson(int number, const Channel& ch) {
    QJsonObject json{
        {QStringLiteral("number"), number},
        {QStringLiteral("rx"), FrequencyText(ch.RxFreq)},
        {QStringLiteral("tx"), ch.TxFreq ? QJsonValue(FrequencyText(ch.TxFreq)) : QJsonValue()},
        {QStringLiteral("rxTone"), ch.RxTone},
        {QStringLiteral("txTone"), ch.TxTone},
    };
    // a feature shows whether it is on, whichever way the radio stores its bit; power and
    // bandwidth show their word
    for (const ChannelFlag& flag : ChannelFlags())
        json.insert(QLatin1String(flag.name),
                    flag.kind == ChannelFlag::Feature
                        ? QJsonValue(ChannelFeatureOn(ch, flag))
                        : QJsonValue(ChannelFlagWord(flag, ChannelFlagOf(ch, flag.field))));
    return json;
}

// Every setting under its command-line name, as the text its window shows in English.
QJsonObject settingsToJson(const RadioData& data) {
    const SettingWords words = SettingWords::English();
    QJsonObject settings;
    for (const Setting& s : Settings())
        if (s.rule != StoreRule::Serial) settings.insert(s.name, words.Text(data, s));
    return settings;
}

QString serialNumber(const Image& image) {
    return SettingText(image, *FindSetting(setting::Serial)).trimmed();
}

QString timeField(const Image& image, int address) {
    return BytesToDateTime(std::span(image).subspan(address, addr::DateTimeFieldSize));
}

} // namespace

QJsonObject ImageToJson(RadioData& data) {
    const Image& image = data.image;
    QJsonArray channels;
    for (int n = 1; n <= data.model.channelCount; ++n) {
        const auto record =
            std::span(image).subspan(addr::ChannelRecord(n), addr::ChannelRecordSize);
        if (Channel channel; DecodeChannel(record, channel))
            channels.append(channelToJson(n, channel));
    }
    return QJsonObject{
        {QStringLiteral("model"), data.model.name},
        {QStringLiteral("modelCode"), data.model.code},
        {QStringLiteral("band"), data.model.bandText},
        {QStringLiteral("serial"), serialNumber(image)},
        {QStringLiteral("writeTime"), timeField(image, addr::WriteTime)},
        {QStringLiteral("leaveFactoryTime"), timeField(image, addr::LeaveFactoryTime)},
        {QStringLiteral("channels"), channels},
        {QStringLiteral("settings"), settingsToJson(data)},
    };
}
