#pragma once

#include "link/linktimings.h"
#include "model/catalogue.h"
#include "model/document.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"

#include <QDateTime>
#include <QtTest>

// Waits short enough for quick tests and long enough for a loaded machine: the pauses
// halved, the reply timeouts and the pause before "no answer" cut further. The virtual radio
// then forgets a half-done exchange after FastRadioQuietMs: longer than any wait of the
// program between two frames of a run, shorter than the pauses before the next run's opening
// frame, so a read that starts over, or starts again at once after a cancel, meets a radio
// ready for it.
inline LinkTimings fastTimings() {
    LinkTimings timings = LinkTimings().scaled(0.5);
    timings.handshakeReply = 300;
    timings.transferReply = 300;
    timings.noAnswerMessageDelay = 250;
    return timings;
}
constexpr int FastRadioQuietMs = 200;

// What a link test works on: a document's data and the port it talks on.
struct LinkTestData : RadioData {
    QString portName;
    LinkTestData() { model = Catalogue::builtIn().firstModel(); }
};

// The link settings for the test data's port.
// How a message names the port COM3 of settingsOf(): on Windows a COM port is its own device
// name, elsewhere it names the device it stands for.
inline QString com3PortText() {
#ifdef Q_OS_WIN
    return QStringLiteral("Port COM3");
#else
    return QStringLiteral("Port COM3 (/dev/ttyS2)");
#endif
}

inline LinkSettings settingsOf(const LinkTestData& data, const LinkTimings& timings = {}) {
    return {data.portName, Catalogue::builtIn().baudRate(), timings};
}

// A new UHF image on COM3, with a password and spare block that a read must leave alone.
inline void prepareCore(LinkTestData& data) {
    data.portName = QStringLiteral("COM3");
    buildNewImage(data, QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0)));
    data.passwords.password = {'P', 'T', '4', '7', 'C', ' ', ' ', ' '};
    for (int i = 0; i < 16; ++i)
        data.spare[size_t(i)] = quint8(0xA0 + i);
    data.spare[0] = 0x03; // the long-press time, 1.5 s
}

// The image a virtual radio holds: new-image defaults for its band, bytes nobody
// interprets that differ from a new image, and one channel.
inline Image makeRadioImage(quint8 bandCode) {
    RadioData data;
    data.model = Catalogue::builtIn().withModel(Catalogue::builtIn().firstModel(),
                                                QStringLiteral("T47C"), bandCode);
    buildNewImage(data, QDateTime(QDate(2023, 2, 3), QTime(4, 5, 6)));
    Image image = data.image;
    for (int i = 0; i < 16; ++i)
        image[size_t(i)] = quint8(i);
    const quint8 channel1[16] = {0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44,
                                 0x70, 0x06, 0x23, 0x80, 0xE7, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(channel1), std::end(channel1), image.begin() + addr::channelRecord(1));
    image[addr::SquelchLevel] = 0x0A; // out of range: the program puts 5 there
    image[addr::BandCode] = bandCode;
    image[addr::LeaveFactoryTime] = 0xE7;
    return image;
}

// What the document holds that a failed or cancelled read must not touch.
struct DocumentState {
    Image image;
    SpareBlock spare;
    std::array<quint8, 8> password;
    bool modified;
    QString fileName, modelName, modelCode, bandText;
    BandLimits band;

    static DocumentState of(const Document& document) {
        const RadioData& a = document.data();
        return {a.image,
                a.spare,
                a.passwords.password,
                document.isModified(),
                document.fileName(),
                a.model.name,
                a.model.code,
                a.model.bandText,
                a.model.band};
    }
    bool operator==(const DocumentState&) const = default;
};

inline QByteArray bytesOf(const Image& image, int from = 0, int count = addr::ImageSize) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + from, count);
}
