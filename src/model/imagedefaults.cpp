/*
 * Builds a fresh image and keeps any image consistent. A new image is filled with FF, stamped with
 * the model identity, the write time and a default begin-of-transmission code, then normalised.
 * normaliseImage also resets two reserved bytes to FF and rewrites the band code.
 */
#include "imagedefaults.h"

#include "catalogue.h"
#include "settings.h"
#include "valuecodecs.h"

void stampModelIdentity(const ModelIdentity& model, Image& image) {
    image[addr::ModelPad] = 0x00;
    image[addr::ModelPad + 1] = 0x00;
    image[addr::BandCode] = Catalogue::builtIn().bands().codeOf(model.bandText);
    // A short code is padded with spaces and a long one is cut, so exactly four bytes are written:
    // "T47" becomes "T47 ".
    const QByteArray code = model.code.toLatin1().leftJustified(4, ' ', true);
    for (int i = 0; i < 4; ++i)
        image[addr::ModelCode + i] = quint8(code[i]);
    image[addr::ModelMarker] = 'P';
}

void normaliseImage(RadioData& data) {
    Image& image = data.image;
    normaliseSettings(data);
    image[addr::Reserved13E] = 0xFF;
    image[addr::Reserved13F] = 0xFF;
    image[addr::BandCode] = Catalogue::builtIn().bands().codeOf(data.model.bandText);
}

void stampWriteTime(Image& image, const QDateTime& now) {
    const QString text = dateTimeText(now);
    dateTimeToBytes(text, std::span(image).subspan(addr::WriteTime, addr::DateTimeFieldSize));
    // Only in factory mode is the leave-factory time stamped as well; otherwise that field keeps
    // what the image held.
    if (Catalogue::builtIn().factoryMode())
        dateTimeToBytes(text,
                        std::span(image).subspan(addr::LeaveFactoryTime, addr::DateTimeFieldSize));
}

QString dateTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void buildNewImage(RadioData& data, const QDateTime& now) {
    Image& image = data.image;
    fillFF(image);
    data.passwords.newPasswordInUse = false;
    // a new image has every setting at its default, the one the file keeps too: never set,
    // as in the zeroed spare block of a file saved before the program kept it
    dataByte(data, addr::LongPressTime) = 0x00;
    stampModelIdentity(data.model, image);
    stampWriteTime(image, now);
    // A six-digit begin-of-transmission code: the length byte is 6, and the digits are packed two
    // per byte, the way settingText reads DtmfCode settings.
    image[addr::DtmfBotLength] = 0x06;
    image[addr::DtmfBotCode] = 0x12;
    image[addr::DtmfBotCode + 1] = 0x34;
    image[addr::DtmfBotCode + 2] = 0x56;
    // This runs last, so any setting byte the FF fill left above its range takes its fallback
    // value.
    normaliseImage(data);
}
