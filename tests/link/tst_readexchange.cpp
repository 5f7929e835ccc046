/*
 * Drives ReadExchange against a scripted serial link and a simulated radio, checking the frames it
 * sends, when it sends them on a virtual millisecond clock, the result it reports and the image it
 * hands back. Each test builds LinkTestData with prepareCore, wraps a ReadExchange in a
 * ScriptedLink, sets how the link behaves (byte-by-byte delivery, drain reports, a radio callback,
 * RadioFaults) and calls start() then run(), sometimes with a stop condition so bytes can be
 * delivered mid-exchange. A Document built from the same data is snapshotted with DocumentState
 * before and compared after, since a read fills only the exchange; only completes() passes the
 * image on through takeRadioImage.
 */
#include "linkfixtures.h"
#include "model/catalogue.h"
#include "scriptedlink.h"

#include "link/readexchange.h"

#include <QtTest>

namespace {

// Turns spaced hex such as "55 06" into raw bytes; the spaces are stripped first so fromHex sees
// one unbroken run of digits.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The frames of a complete read, in order, for link key `key`.
QList<QByteArray> completeReadFrames(quint8 key) {
    // The sequence is the opening frame, 02 asking for identification, 06 accepting it, then a
    // read request and a 06 for each 8-byte block, and a closing "E"; with the 54 blocks the
    // progress checks expect, that is 3 + 108 + 1 = 112 frames.
    QList<QByteArray> frames{wire::openingFrame(key), hex("02"), hex("06")};
    // Block addresses step by 8 from 0, so the last request is for ImageSize - 8.
    for (int a = 0; a < addr::ImageSize; a += 8)
        frames << wire::readRequest(a) << hex("06");
    frames << QByteArray("E");
    return frames;
}

// The identification reply a radio on `key` gives, with model code `code`.
QByteArray identification(quint8 key, const char* code = "T47C") {
    // For a four-letter code this makes seven bytes: 'P', the code, band byte 0xF3 and the key
    // with its nibbles swapped, so key 0x62 for COM2 is echoed as 0x26.
    QByteArray reply = QByteArray("P") + code + char(0xF3) + char(wire::swapNibbles(key));
    // Pads the reply to 16 bytes with 0xFF; for "T47C" that is 9 pad bytes.
    reply.append(16 - reply.size(), char(0xFF));
    return reply;
}

} // namespace

// Registers the Damage callback type with Qt's metatype system so QTest::addColumn and QFETCH can
// carry it in the reread test.
Q_DECLARE_METATYPE(std::function<bool(int, int)>)

class ReadExchangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void completes_data();
    void completes();
    void handshakeAcknowledgement_data();
    void handshakeAcknowledgement();
    void failures_data();
    void failures();
    void noIdentificationReply_data();
    void noIdentificationReply();
    void portCannotBeOpened();
    void cancelDuringTransfer();
    void restartsOnceAfterLineError();
    void rereadsABlockWhoseHeaderDoesNotEcho_data();
    void rereadsABlockWhoseHeaderDoesNotEcho();
    void lateBytesAfterRefusalAreIgnored();
    void waitsComeFromTheTimings_data();
    void waitsComeFromTheTimings();
};

// Rows vary the band byte the radio reports and the model name and band text it should map to,
// whether replies arrive a byte at a time, whether 12-byte block replies get a foreign 4-byte
// header, and whether the port ever reports its output drained. Band code 00 is expected to fall
// back to the UHF 400-520 entry.
void ReadExchangeTest::completes_data() {
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("bandText");
    QTest::addColumn<bool>("byteByByte");
    QTest::addColumn<bool>("scrambleHeaders");
    QTest::addColumn<bool>("drains");
    QTest::newRow("UHF 400-520, byte by byte") << 0xF3 << "K-904(UHF)"
                                               << "400 - 520MHz" << true << false << true;
    QTest::newRow("VHF 200-260, whole replies") << 0xF1 << "K-904(VHF)"
                                                << "200 - 260MHz" << false << false << true;
    QTest::newRow("VHF 134-174") << 0xF0 << "K-904(VHF)"
                                 << "134 - 174MHz" << true << false << true;
    QTest::newRow("unknown band code 00") << 0x00 << "K-904(UHF)"
                                          << "400 - 520MHz" << true << false << true;
    QTest::newRow("reply headers are anything") << 0xF2 << "K-904(UHF)"
                                                << "320 - 400MHz" << false << true << true;
    QTest::newRow("port never reports drained") << 0xF3 << "K-904(UHF)"
                                                << "400 - 520MHz" << true << false << false;
}

void ReadExchangeTest::completes() {
    QFETCH(int, bandCode);
    QFETCH(QString, modelName);
    QFETCH(QString, bandText);
    QFETCH(bool, byteByByte);
    QFETCH(bool, scrambleHeaders);
    QFETCH(bool, drains);

    LinkTestData data;
    prepareCore(data);
    data.image = makeRadioImage(0xF3); // the same image as the radio's: still a change
    Document document(data);
    const DocumentState before = DocumentState::of(document);
    const Image radioImage = makeRadioImage(quint8(bandCode));
    RadioResponder responder(radioImage, {});
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.byteByByte = byteByByte;
    link.drains = drains;
    const auto radio = radioOf(responder);
    // Overwrites the first four bytes of each 12-byte reply, the header, in the scrambled row; the
    // eight data bytes after it stay intact, so the image must still match the radio's.
    link.radio = [&](const QByteArray& frame, qint64 now) {
        ScriptedLink::Answer a = radio(frame, now);
        if (scrambleHeaders && a.bytes.size() == 12) a.bytes.replace(0, 4, "\x13\x37\xC0\xDE");
        return a;
    };
    link.start();
    link.run();

    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Completed);
    QCOMPARE(linkResultText(Language(), *link.result), QStringLiteral("Reading complete."));
    QCOMPARE(link.result->after, LinkResult::CloseWindow);
    // 0x63 is the link key for the default port, COM3.
    QList<QByteArray> frames = completeReadFrames(0x63); // COM3
    // a radio whose headers are its own shows it by answering the first block twice so
    if (scrambleHeaders) {
        // Inserted at index 3, just after opening, 02 and 06: inserting 06 first and then the
        // request in front of it leaves request-then-06 for block 0 appearing twice.
        frames.insert(3, hex("06"));
        frames.insert(3, wire::readRequest(0));
    }
    QCOMPARE(link.frames(), frames);
    // the opening frame waits the two start pauses, the identification request 5 ms more
    QCOMPARE(link.sent[0].at, 500);
    QCOMPARE(link.sent[1].at, 505);
    // The one flush comes after the first start pause, 450 ms with these settings, 50 ms before
    // the opening frame; a completed read flushes no more.
    QCOMPARE(link.flushes, QList<qint64>{450});
    // Progress ends at 54 of 54, one step per 8-byte block.
    QCOMPARE(link.progress.last(), 54);
    QCOMPARE(link.progressTotal, 54);
    // the exchange hands the bytes back as they came and leaves the document alone
    QCOMPARE(bytesOf(exchange.receivedImage()), bytesOf(radioImage));
    QCOMPARE(exchange.reportedModelCode(), QStringLiteral("T47C"));
    QVERIFY(DocumentState::of(document) == before);
    document.takeRadioImage(exchange.receivedImage(), exchange.reportedModelCode());

    // The expected document is built by hand the same way: the radio's image, the catalogue model
    // for code T47C and this band byte, then normalised.
    LinkTestData expected;
    prepareCore(expected);
    expected.image = radioImage;
    expected.model =
        Catalogue::builtIn().withModel(expected.model, QStringLiteral("T47C"), quint8(bandCode));
    normaliseImage(expected);
    QCOMPARE(bytesOf(document.image()).toHex(' '), bytesOf(expected.image).toHex(' '));
    QCOMPARE(document.image()[addr::SquelchLevel], quint8(5));
    QCOMPARE(document.image()[addr::BandCode], Catalogue::builtIn().bands().codeOf(bandText));
    QCOMPARE(document.model().name, modelName);
    QCOMPARE(document.model().bandText, bandText);
    QVERIFY(document.isModified());
    // Spare data and the password are not taken from the radio and keep their earlier values.
    QCOMPARE(document.data().spare, before.spare);
    QCOMPARE(document.passwords().password, before.password);
}

// Rows list the chunks the radio delivers after the opening frame: 06 counts as the
// acknowledgement as the first or second byte, split across deliveries or not, but not as the
// third, and any other byte alone does not.
void ReadExchangeTest::handshakeAcknowledgement_data() {
    QTest::addColumn<QList<QByteArray>>("arrivals");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("06") << QList<QByteArray>{hex("06")} << true;
    QTest::newRow("stray byte, then 06") << QList<QByteArray>{hex("55"), hex("06")} << true;
    QTest::newRow("stray byte and 06 together") << QList<QByteArray>{hex("5506")} << true;
    QTest::newRow("06 as the third byte")
        << QList<QByteArray>{hex("55"), hex("55"), hex("06")} << false;
    QTest::newRow("something else") << QList<QByteArray>{hex("15")} << false;
}

void ReadExchangeTest::handshakeAcknowledgement() {
    QFETCH(QList<QByteArray>, arrivals);
    QFETCH(bool, accepted);
    LinkTestData data;
    prepareCore(data);
    data.portName = QStringLiteral("COM2");
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.start();
    // Runs only until the opening frame has left, so the bytes below arrive while the exchange
    // waits for the acknowledgement.
    link.run([&] { return !link.sent.isEmpty(); });
    // PROGRAM followed by the key byte 0x62 for COM2.
    QCOMPARE(link.sent[0].bytes, QByteArray("PROGRAM\x62"));
    for (const QByteArray& a : arrivals)
        link.deliver(a);
    // Stops at the identification request or at a result, whichever the delivered bytes led to.
    link.run([&] { return link.sent.size() > 1 || link.result; });
    if (accepted) {
        QCOMPARE(link.sent.size(), 2);
        QCOMPARE(link.sent[1].bytes, hex("02"));
        // the radio on COM2 proves itself with 0x26
        link.deliver(identification(0x62));
        QCOMPARE(link.frames().last(), hex("06"));
        QCOMPARE(exchange.currentPhase(), Exchange::Phase::Transfer);
    } else {
        QVERIFY(link.result);
        QCOMPARE(link.result->kind, LinkResult::NoAnswer);
        // no answer within 500 ms, then 2.5 s before the message
        QCOMPARE(link.finishedAt, 500 + 500 + 2500);
        QCOMPARE(link.sent.size(), 1);
    }
}

// Each row gives fault strings for addRadioFault, the expected result kind, message and window
// action, whether a closing "E" is sent, and a finish time, checked only for the silent radio: 500
// ms handshake timeout after the opening frame at 500, plus the 2.5 s message delay. Refusals
// after identification send "E"; a model refusal keeps the window open.
void ReadExchangeTest::failures_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("endFrame");
    QTest::addColumn<qint64>("finishedAt"); // -1: not checked
    const int close = LinkResult::CloseWindow;
    const QString comError = Language().checkConnections + u'\n';
    QTest::newRow("no handshake acknowledgement")
        << QStringList{"silent"} << int(LinkResult::NoAnswer)
        << comError + "The radio did not answer the opening frame." << close << false
        << qint64(500 + 500 + 2500);
    QTest::newRow("unknown model code")
        << QStringList{"model=X99Z"} << int(LinkResult::ModelRejected) << "Wrong model type."
        << int(LinkResult::StayOpen) << true << qint64(-1);
    // A model code in small letters is refused too, so the model check is case-sensitive.
    QTest::newRow("model code in small letters")
        << QStringList{"model=t47c"} << int(LinkResult::ModelRejected) << "Wrong model type."
        << int(LinkResult::StayOpen) << true << qint64(-1);
    QTest::newRow("key not echoed")
        << QStringList{"wrong-key"} << int(LinkResult::KeyMismatch)
        << comError + "The radio answered with a wrong key in its identification." << close << true
        << qint64(-1);
    // Ten blocks are answered and the eleventh stalls, reported as block 11 of 54.
    QTest::newRow("transfer stalls")
        << QStringList{"stall-after=10"} << int(LinkResult::TransferTimeout)
        << comError + "The radio stopped answering at block 11 of 54." << close << false
        << qint64(-1);
    // Without a once flag the break recurs after the restart, so the read fails on its second line
    // error.
    QTest::newRow("line errors twice")
        << QStringList{"break-after=3"} << int(LinkResult::LineFailed)
        << comError + "Line error: break" << close << false << qint64(-1);
    // A vanished device is reported with the same break message.
    QTest::newRow("device vanishes")
        << QStringList{"vanish-after=0"} << int(LinkResult::LineFailed)
        << comError + "Line error: break" << close << false << qint64(-1);
}

void ReadExchangeTest::failures() {
    QFETCH(QStringList, faults);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(int, after);
    QFETCH(bool, endFrame);
    QFETCH(qint64, finishedAt);

    RadioFaults f;
    QString error;
    for (const QString& fault : faults)
        QVERIFY2(addRadioFault(f, fault, error), qPrintable(error));
    LinkTestData data;
    prepareCore(data);
    Document document(data);
    const DocumentState before = DocumentState::of(document);
    RadioResponder responder(makeRadioImage(0xF1), f);
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.radio = radioOf(responder);
    link.start();
    link.run();

    QVERIFY(link.result);
    QCOMPARE(int(link.result->kind), kind);
    QCOMPARE(linkResultText(Language(), *link.result), message);
    QCOMPARE(int(link.result->after), after);
    // endFrame demands both that "E" is the last frame and that it went out exactly once.
    QCOMPARE(link.frames().last() == "E", endFrame);
    QCOMPARE(link.count("E"), endFrame ? 1 : 0);
    if (finishedAt >= 0) QCOMPARE(link.finishedAt, finishedAt);
    QVERIFY(DocumentState::of(document) == before);
}

void ReadExchangeTest::noIdentificationReply_data() {
    QTest::addColumn<bool>("drains");
    QTest::addColumn<qint64>("finishedAt");
    // the reply timeout starts once the request has left; a port that never says so
    // holds it back by the longest drain wait, 51 x 20 ms
    QTest::newRow("port reports drained") << true << qint64(505 + 500 + 2500);
    QTest::newRow("port never reports drained") << false << qint64(505 + 1020 + 500 + 2500);
}

void ReadExchangeTest::noIdentificationReply() {
    QFETCH(bool, drains);
    QFETCH(qint64, finishedAt);
    LinkTestData data;
    prepareCore(data);
    Document document(data);
    const DocumentState before = DocumentState::of(document);
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.drains = drains;
    // A radio that acknowledges the opening frame and then stays silent, so the exchange stalls
    // waiting for identification.
    link.radio = [](const QByteArray& frame, qint64) {
        return ScriptedLink::Answer{frame.startsWith("PROGRAM") ? hex("06") : QByteArray()};
    };
    link.start();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::NoAnswer);
    QCOMPARE(linkResultText(Language(), *link.result),
             Language().checkConnections + u'\n' + Language().noIdentification);
    QCOMPARE(link.finishedAt, finishedAt);
    // Only the opening frame and the identification request went out; no "E" follows a radio that
    // never identified.
    QCOMPARE(link.frames(), (QList<QByteArray>{wire::openingFrame(0x63), hex("02")}));
    QVERIFY(DocumentState::of(document) == before);
}

void ReadExchangeTest::portCannotBeOpened() {
    LinkTestData data;
    prepareCore(data);
    Document document(data);
    const DocumentState before = DocumentState::of(document);
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    // The port failure is reported before start(); the message joins the fixed text, the COM3 port
    // description and the system error after a colon.
    link.portFailed(QStringLiteral("Permission denied"));
    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::PortFailed);
    QCOMPARE(linkResultText(Language(), *link.result),
             QStringLiteral("Cannot open the communication port.\n") + com3PortText() +
                 QStringLiteral(": Permission denied"));
    QCOMPARE(link.result->after, LinkResult::CloseWindow);
    // Starting after the failure must send no frame at all.
    link.start();
    link.run();
    QVERIFY(link.sent.isEmpty());
    QVERIFY(DocumentState::of(document) == before);
}

void ReadExchangeTest::cancelDuringTransfer() {
    LinkTestData data;
    prepareCore(data);
    Document document(data);
    const DocumentState before = DocumentState::of(document);
    RadioResponder responder(makeRadioImage(0xF1), {});
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.radio = radioOf(responder);
    link.start();
    // Stops after more than ten progress steps, well inside the 54-block transfer.
    link.run([&] { return link.progress.size() > 10; });
    link.cancel();
    // Frames sent up to the cancel; the further run must add none and no "E", and the result
    // carries an empty message.
    const int frames = link.sent.size();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Cancelled);
    QCOMPARE(linkResultText(Language(), *link.result), QString());
    QCOMPARE(link.sent.size(), frames);
    QCOMPARE(link.count("E"), 0);
    QVERIFY(DocumentState::of(document) == before);
}

// The radio's block replies damaged on the way: `damaged` says whether the n-th reply (from
// 0) for the block at an address arrives with another address in its header, and eight
// wrong bytes. A header that does not echo the request has its block asked for again; the
// image comes out as the radio holds it.
void ReadExchangeTest::rereadsABlockWhoseHeaderDoesNotEcho_data() {
    using Damage = std::function<bool(int address, int nth)>;
    QTest::addColumn<Damage>("damaged");
    QTest::addColumn<bool>("wrongData");
    QTest::addColumn<QList<int>>("rereads");
    // The wrapper flips bit 0 of header byte 1, so the reply for 0x010 claims 0x110 and is refused
    // once, the block then asked for again.
    QTest::newRow("once, mid-read") << Damage([](int a, int n) { return a == 0x010 && n == 0; })
                                    << true << QList<int>{0x010};
    QTest::newRow("the first block, before any echo was seen")
        << Damage([](int a, int n) { return a == 0x000 && n == 0; }) << true << QList<int>{0};
    // Three damaged replies in a row, then the fourth comes back undamaged and is kept.
    QTest::newRow("three times running")
        << Damage([](int a, int n) { return a == 0x1A8 && n < 3; }) << true
        << QList<int>{0x1A8, 0x1A8, 0x1A8};
    // past three, the header is the radio's own for that block, never a reason to refuse it
    QTest::newRow("always, one block of a radio that echoes the others")
        << Damage([](int a, int) { return a == 0x0F0; }) << false
        << QList<int>{0x0F0, 0x0F0, 0x0F0};
}

void ReadExchangeTest::rereadsABlockWhoseHeaderDoesNotEcho() {
    using Damage = std::function<bool(int address, int nth)>;
    QFETCH(Damage, damaged);
    QFETCH(bool, wrongData);
    QFETCH(QList<int>, rereads);
    LinkTestData data;
    prepareCore(data);
    const Image radioImage = makeRadioImage(0xF3);
    RadioResponder responder(radioImage, {});
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    const auto radio = radioOf(responder);
    // Counts replies per block address so damaged() learns which attempt this is.
    QHash<int, int> replies;
    link.radio = [&](const QByteArray& frame, qint64 now) {
        ScriptedLink::Answer a = radio(frame, now);
        // Only a read request answered with a full block reply is touched; opening, identification
        // and acknowledgement traffic passes unchanged.
        if (frame.size() != wire::ReadRequestLength || a.bytes.size() != wire::ReadReplyLength)
            return a;
        // Block address big-endian in request bytes 1 and 2, e.g. 01 A8 gives 0x1A8.
        const int address = (quint8(frame[1]) << 8) | quint8(frame[2]);
        if (damaged(address, replies[address]++)) {
            // Flips the low bit of the address high byte in the reply header so it no longer
            // echoes the request.
            a.bytes[1] = char(quint8(a.bytes[1]) ^ 0x01);
            // Bytes 4 to 11 are the block data; filling them with 0xEE means any refused reply
            // that got kept would show in the image comparison.
            if (wrongData) a.bytes.replace(4, 8, QByteArray(8, char(0xEE)));
        }
        return a;
    };
    link.start();
    link.run();

    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Completed);
    // link.rereads holds the address of each repeated request, one entry per repeat.
    QCOMPARE(link.rereads, rereads);
    const int address = rereads.first();
    QCOMPARE(link.count(wire::readRequest(address)), 1 + rereads.size());
    // The following block is asked for once; for 0x1A8, 0x1A8 + 8 = 432 = 54 × 8 is past the last
    // block, so no request is expected.
    QCOMPARE(link.count(wire::readRequest(address + 8)), address + 8 < addr::ImageSize ? 1 : 0);
    QCOMPARE(link.progress.last(), 54);
    QCOMPARE(bytesOf(exchange.receivedImage()).toHex(' '), bytesOf(radioImage).toHex(' '));
}

void ReadExchangeTest::restartsOnceAfterLineError() {
    RadioFaults f;
    // A line break that happens only once, so the read restarts a single time and then completes.
    f.breakAfter = 5;
    f.once = true;
    LinkTestData data;
    prepareCore(data);
    RadioResponder responder(makeRadioImage(0xF3), f);
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.radio = radioOf(responder);
    link.start();
    link.run();

    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Completed);
    // The opening frame goes out twice, the end frame once, since the broken attempt never reached
    // its end.
    QCOMPARE(link.count(wire::openingFrame(0x63)), 2);
    QCOMPARE(link.count("E"), 1);
    // the line error flushes at once; the restart comes 500 ms later and flushes again
    // after its own first pause
    QCOMPARE(link.flushes.size(), 3);
    // flushes[0] belongs to the first start; flushes[1] is the one made at the line error.
    const qint64 brokeAt = link.flushes[1];
    QCOMPARE(link.flushes[2], brokeAt + 500 + 450);
    // Searches from the second sent frame so the first opening frame is skipped.
    const auto second = std::find_if(link.sent.begin() + 1, link.sent.end(),
                                     [](const auto& s) { return s.bytes.startsWith("PROGRAM"); });
    QCOMPARE(second->at, brokeAt + 500 + 450 + 50);
    QCOMPARE(bytesOf(exchange.receivedImage()), bytesOf(makeRadioImage(0xF3)));
}

void ReadExchangeTest::lateBytesAfterRefusalAreIgnored() {
    LinkTestData data;
    prepareCore(data);
    ReadExchange exchange(Catalogue::builtIn().models(), settingsOf(data));
    ScriptedLink link(exchange);
    link.start();
    link.run([&] { return !link.sent.isEmpty(); });
    link.deliver(hex("06"));
    link.run([&] { return link.sent.size() > 1; });
    // An identification with an unknown model code, which the exchange refuses with ModelRejected.
    link.deliver(identification(0x63, "X99Z"));
    link.run();
    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::ModelRejected);
    const int frames = link.sent.size();
    // the radio repeating itself changes nothing: no second end frame, no second message
    link.result.reset();
    link.deliver(identification(0x63, "X99Z"));
    link.run();
    QCOMPARE(link.sent.size(), frames);
    QVERIFY(!link.result);
}

void ReadExchangeTest::waitsComeFromTheTimings_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("drains");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("finishedAt");
    // with the waits below: 11 + 3 before the opening frame, 2 before the identification
    // request, 17 for a handshake reply, 23 for a block reply, 31 before "no answer", 37
    // for a frame to leave a port that never says so
    QTest::newRow("no handshake") << "silent" << true << int(LinkResult::NoAnswer)
                                  << qint64(11 + 3 + 17 + 31);
    // The identification request at 16 is held back by the full 37 ms drain cap and then waits the
    // handshake reply time 17, the same wait as the opening frame's.
    QTest::newRow("no identification, port never drains")
        << "handshake only" << false << int(LinkResult::NoAnswer)
        << qint64(11 + 3 + 2 + 37 + 17 + 31);
    // A transfer timeout finishes without the no-answer delay: 23 ms after the identification
    // request at 16, the instant handshake and identification replies adding nothing.
    QTest::newRow("no block reply")
        << "stalls" << true << int(LinkResult::TransferTimeout) << qint64(11 + 3 + 2 + 23);
}

void ReadExchangeTest::waitsComeFromTheTimings() {
    QFETCH(QString, radio);
    QFETCH(bool, drains);
    QFETCH(int, kind);
    QFETCH(qint64, finishedAt);
    LinkTestData data;
    prepareCore(data);
    LinkSettings settings = settingsOf(data);
    settings.timings.startPause = 11;
    settings.timings.flushPause = 3;
    settings.timings.identPause = 2;
    settings.timings.handshakeReply = 17;
    settings.timings.transferReply = 23;
    // restart is set but no row hits a line error, so it appears in no sum.
    settings.timings.restart = 29;
    settings.timings.noAnswerMessageDelay = 31;
    settings.timings.readDrainCap = 37;
    RadioFaults faults;
    // With stallAfter 0 the radio answers opening and identification but no block request, as the
    // "stalls" row needs.
    faults.stallAfter = 0;
    RadioResponder responder(makeRadioImage(0xF3), faults);
    const auto stalling = radioOf(responder);
    ReadExchange exchange(Catalogue::builtIn().models(), settings);
    ScriptedLink link(exchange);
    link.drains = drains;
    link.radio = [&](const QByteArray& frame, qint64 now) {
        if (radio == QLatin1String("silent")) return ScriptedLink::Answer{};
        if (radio == QLatin1String("handshake only"))
            return ScriptedLink::Answer{frame.startsWith("PROGRAM") ? hex("06") : QByteArray()};
        return stalling(frame, now);
    };
    link.start();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(int(link.result->kind), kind);
    QCOMPARE(link.finishedAt, finishedAt);
}

QTEST_GUILESS_MAIN(ReadExchangeTest)
#include "tst_readexchange.moc"
