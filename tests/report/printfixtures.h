#pragma once

// Images and language files for the printout's tests.

#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray hexBytes(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A new image of the first model (K-904(UHF), 400 - 520MHz): no channel in use.
inline void startNewImage(RadioData& data) {
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
}

inline void putBytes(RadioData& data, int address, const char* hex) {
    const QByteArray b = hexBytes(hex);
    std::copy(b.begin(), b.end(), data.image.begin() + address);
}

// Every channel of the table in use.
inline void fillAllChannels(RadioData& data) {
    for (int n = 1; n <= data.model.channelCount; ++n)
        putBytes(data, addr::channelRecord(n), "00 00 60 44 00 00 60 44 FF FF FF FF FF FF FF FF");
}

inline bool writeText(const QString& path, const QByteArray& utf8) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(utf8) == utf8.size();
}

// A language file that renames what the printout shows, in Chinese where the shipped
// file does.
inline const char* kChineseTexts = R"([Language]
Channel=信道
Info=信息
[fInfoMsg]
LModel.Caption=机型
LFreq.Caption=频率[MHz]
LSerial.Caption=序列号
[fKeyFun]
fKeyFun.Caption=按键功能
LKey1.Caption=按键1
List_Short.0=关
List_Short.2=短暂监听
[fVoxFun]
fVoxFun.Caption=声控功能
LVox.Caption=声控等级
LVoxDely.Caption=声控延时[s]
cxVox.0=关
cxVox.1=一
cxVoxDely.1=1.0秒
[fChInfo]
BColText.0=信道
BColText.1=接收频率
BColText.5=发射功率
BColText.10=繁忙锁定
cxRxDcts.0=无
cxTxDcts.0=无
cxPower.1=高
cxWn.1=窄带
cxHave.1=否
)";
