#include "imagedefaults.h"

#include "settings.h"
#include "valuecodecs.h"


void StampModelIdentity(const TCore& core, Image& image) {
    image[addr::ModelPad] = 0x00;
    image[addr::ModelPad + 1] = 0x00;
    image[addr::BandCode] = core.FrqList.CodeOf(core.All.BandText);
    const QByteArray code = core.All.ModelCode.toLatin1().leftJustified(4, ' ', true);
    for (int i = 0; i < 4; ++i)
        image[addr::ModelCode + i] = quint8(code[i]);
    image[addr::ModelMarker] = 'P';
}

void NormaliseImage(TCore& core) {
    Image& image = core.All.image;
    NormaliseSettings(image);
    image[addr::Reserved13E] = 0xFF;
    image[addr::Reserved13F] = 0xFF;
    image[addr::BandCode] = core.FrqList.CodeOf(core.All.BandText);
}

void StampWriteTime(const TCore& core, Image& image, const QDateTime& now) {
    const QString text = DateTimeText(now);
    DateTimeToBytes(text, std::span(image).subspan(addr::WriteTime, addr::DateTimeFieldSize));
    if (core.All.FactoryMode)
        DateTimeToBytes(text,
                        std::span(image).subspan(addr::LeaveFactoryTime, addr::DateTimeFieldSize));
}

QString DateTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void BuildNewImage(TCore& core, const QDateTime& now) {
    Image& image = core.All.image;
    FillFF(image);
    core.All.NewPasswordInUse = false;
    StampModelIdentity(core, image);
    StampWriteTime(core, image, now);
    image[addr::DtmfBotLength] = 0x06;
    image[addr::DtmfBotCode] = 0x12;
    image[addr::DtmfBotCode + 1] = 0x34;
    image[addr::DtmfBotCode + 2] = 0x56;
    NormaliseImage(core);
}
