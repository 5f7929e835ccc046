/*
 * Builds the JSON that `info` prints from a RadioData: its model, serial, two time fields, decoded
 * channels and settings. Channel records are cut from the image at addr::channelRecord(n) for n
 * from 1 to the model's channel count, and only records decodeChannel accepts are listed. Setting
 * values come out as English words through SettingWords. The serial and the times are read
 * straight from image bytes.
 */
#include "imagejson.h"

#include "i18n/settingwords.h"
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/settings.h"
#include "model/valuecodecs.h"

#include <QJsonArray>

namespace {

// "tx" is JSON null when txFrequency tests false, rather than a frequency text.
QJsonObject channelToJson(int number, const Channel& ch) {
    QJsonObject json{
        {QStringLiteral("number"), number},
        {QStringLiteral("rx"), frequencyText(ch.rxFrequency)},
        {QStringLiteral("tx"),
         ch.txFrequency ? QJsonValue(frequencyText(ch.txFrequency)) : QJsonValue()},
        {QStringLiteral("rxTone"), ch.rxTone},
        {QStringLiteral("txTone"), ch.txTone},
    };
    // a feature shows whether it is on, whichever way the radio stores its bit; power and
    // bandwidth show their word
    for (const ChannelFlag& flag : channelFlags())
        json.insert(QLatin1String(flag.name),
                    flag.kind == ChannelFlag::Feature
                        ? QJsonValue(channelFeatureOn(ch, flag))
                        : QJsonValue(channelFlagWord(flag, channelFlagOf(ch, flag.field))));
    // Flag names are inserted under the names channelFlags gives, beside the fixed keys above.
    return json;
}

// Every setting under its command-line name, as the text its window shows in English.
QJsonObject settingsToJson(const RadioData& data) {
    const SettingWords words = SettingWords::english();
    QJsonObject json;
    // Settings stored by the Serial rule are left out here because the serial appears at the top
    // level instead.
    for (const Setting& s : settings())
        if (s.rule != StoreRule::Serial) json.insert(s.name, words.text(data, s));
    return json;
}

QString serialNumber(const Image& image) {
    // Assumes findSetting finds setting::Serial, since the pointer is used unchecked; trimmed
    // drops whitespace at either end of the stored text.
    return settingText(image, *findSetting(setting::Serial)).trimmed();
}

// Reads addr::DateTimeFieldSize bytes starting at `address`, so the field must lie wholly inside
// the image.
QString timeField(const Image& image, int address) {
    return bytesToDateTime(std::span(image).subspan(address, addr::DateTimeFieldSize));
}

} // namespace

QJsonObject imageToJson(RadioData& data) {
    const Image& image = data.image;
    QJsonArray channels;
    // Channels are numbered from 1, as the command-line names such as ch1 use them.
    for (int n = 1; n <= data.model.channelCount; ++n) {
        const auto record =
            std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize);
        if (Channel channel; decodeChannel(record, channel))
            channels.append(channelToJson(n, channel));
    }
    // QJsonObject keeps its keys sorted, so the printed order is alphabetical and not the order
    // listed here.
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
