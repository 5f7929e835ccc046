#include "imagedefaults.h"

#include "catalogue.h"
#include "settings.h"
#include "valuecodecs.h"

void StampModelIdentity(const ModelIdentity& model, Image& image) {
    image[addr::ModelPad] = 0x00;
    image[addr::ModelPad + 1] = 0x00;
    image[addr::BandCode] = Catalogue::BuiltIn().Bands().CodeOf(model.bandText);
    const QByteArray code = model.code.toLatin1().leftJustified(4, ' ', true);
    for (int i = 0; i < 4; ++i)
        image[addr::ModelCode + i] = quint8(code[i]);
    image[addr::ModelMarker] = 'P';
}

void NormaliseImage(RadioData& data) {
    Image& image = data.image;
    NormaliseSettings(data);
    image[addr::Reserved13E] = 0xFF;
    image[addr::Reserved13F] = 0xFF;
    image[addr::BandCode] = Catalogue::BuiltIn().Bands().CodeOf(data.model.bandText);
}

void StampWriteTime(Image& image, const QDateTime& now) {
    const QString text = DateTimeText(now);
    DateTimeToBytes(text, std::span(image).subspan(addr::WriteTime, addr::DateTimeFieldSize));
    if (Catalogue::BuiltIn().FactoryMode())
        DateTimeToBytes(text,
                        std::span(image).subspan(addr::LeaveFactoryTime, addr::DateTimeFieldSize));
}

QString DateTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void BuildNewImage(RadioData& data, const QDateTime& now) {
    Image& image = data.image;
    FillFF(image);
    data.passwords.newPasswordInUse = false;
    // a new image has every setting at its default, the one the file keeps too: never set,
    // as in the zeroed spare block of a file saved before the program kept it
    DataByte(data, addr::LongPressTime) = 0x00;
    StampModelIdentity(data.model, image);
    StampWriteTime(image, now);
    image[addr::DtmfBotLength] = 0x06;
    image[addr::DtmfBotCode] = 0x12;
    image[addr::DtmfBotCode + 1] = 0x34;
    image[addr::DtmfBotCode + 2] = 0x56;
    NormaliseImage(data);
}
