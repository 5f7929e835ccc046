#include "imagejson.h"

#include "model/channel.h"
#include "model/settings.h"
#include "model/valuecodecs.h"

#include <QJsonArray>

namespace {

QJsonObject channelToJson(int number, const TChannel& ch) {
    return QJsonObject{
        {QStringLiteral("number"), number},
        {QStringLiteral("rx"), FormatFrequency(ch.RxFreq)},
        {QStringLiteral("tx"),
         ch.TxFreq < 0 ? QJsonValue() : QJsonValue(FormatFrequency(ch.TxFreq))},
        {QStringLiteral("rxTone"), ch.RxTone},
        {QStringLiteral("txTone"), ch.TxTone},
        {QStringLiteral("power"), ch.HighPower ? QStringLiteral("High") : QStringLiteral("Low")},
        {QStringLiteral("bandwidth"),
         ch.Narrow ? QStringLiteral("Narrow") : QStringLiteral("Wide")},
        // the radio stores these inverted: a clear bit means the feature is on
        {QStringLiteral("scanAdd"), !ch.ScanAddOff},
        {QStringLiteral("busyLock"), !ch.BusyLockOff},
        {QStringLiteral("compander"), !ch.CompanderOff},
        {QStringLiteral("scrambler"), !ch.ScramblerOff},
        {QStringLiteral("pttId"), !ch.PttIdOff},
        {QStringLiteral("epilogue"), ch.Epilogue},
    };
}

// Every setting under its command-line name, as the text its window shows.
QJsonObject settingsToJson(const Image& image) {
    QJsonObject settings;
    for (const TSetting& s : Settings())
        if (s.rule != StoreRule::Serial) settings.insert(s.name, SettingText(image, s));
    return settings;
}

QString serialNumber(const Image& image) {
    return SettingText(image, *FindSetting(setting::Serial)).trimmed();
}

QString timeField(const Image& image, int address) {
    return BytesToDateTime(std::span(image).subspan(address, addr::DateTimeFieldSize));
}

} // namespace

QJsonObject ImageToJson(TRadioData& data) {
    const Image& image = data.image;
    QJsonArray channels;
    for (int n = 1; n <= data.model.channelCount; ++n) {
        const auto record = std::span(image).subspan(addr::channel(n), addr::ChannelRecordSize);
        TChannel channel;
        if (DecodeChannel(record, channel)) channels.append(channelToJson(n, channel));
    }
    return QJsonObject{
        {QStringLiteral("model"), data.model.name},
        {QStringLiteral("modelCode"), data.model.code},
        {QStringLiteral("band"), data.model.bandText},
        {QStringLiteral("serial"), serialNumber(image)},
        {QStringLiteral("writeTime"), timeField(image, addr::WriteTime)},
        {QStringLiteral("leaveFactoryTime"), timeField(image, addr::LeaveFactoryTime)},
        {QStringLiteral("channels"), channels},
        {QStringLiteral("settings"), settingsToJson(image)},
    };
}
