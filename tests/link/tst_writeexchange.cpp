/*
 * Drives WriteExchange against a scripted link and a simulated radio, checking the frames written,
 * the model and write-time stamp put into the image sent, the result reported and what the radio
 * holds afterwards. The exchange stamps its own copy of the image, read back through sentImage(),
 * once the radio is accepted, so tests also check that data.image stays as it was. A clock
 * callback tied to the link's virtual milliseconds makes the stamped write time predictable. Tests
 * call start() then run(); writesAgain clears the result and starts the same exchange again for a
 * second radio.
 */
#include "linkfixtures.h"
#include "model/catalogue.h"
#include "scriptedlink.h"

#include "link/writeexchange.h"
#include "model/valuecodecs.h"

#include <QtTest>

namespace {

// Turns spaced hex into raw bytes, spaces stripped before fromHex.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const QDateTime kPressed(QDate(2025, 6, 7), QTime(8, 9, 10));

// A write time clock that follows the exchange's virtual clock.
std::function<QDateTime()> clockOf(const ScriptedLink& link) {
    // Captures the link by reference, so the link must outlive any exchange using this clock; at
    // link.now = 505 it reads the fixed start time plus 505 ms.
    return [&link] { return kPressed.addMSecs(link.now); };
}

QString writeTimeOf(const Image& image) {
    // Decodes the date-time field at addr::WriteTime into text, for comparing with dateTimeText.
    return bytesToDateTime(std::span(image).subspan(addr::WriteTime, addr::DateTimeFieldSize));
}

} // namespace

class WriteExchangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void completes_data();
    void completes();
    void writesAgain();
    void failures_data();
    void failures();
    void portCannotBeOpened();
    void cancelDuringTransfer();
};

// Rows pair the band of the document image with the radio's; the VHF row checks that the
// document's band byte is written even to a UHF radio.
void WriteExchangeTest::completes_data() {
    QTest::addColumn<int>("documentBand");
    QTest::addColumn<int>("radioBand");
    QTest::newRow("UHF to UHF") << 0xF3 << 0xF3;
    QTest::newRow("VHF image to a UHF radio") << 0xF0 << 0xF3;
}

void WriteExchangeTest::completes() {
    QFETCH(int, documentBand);
    QFETCH(int, radioBand);

    LinkTestData data;
    prepareCore(data);
    data.image = makeRadioImage(quint8(documentBand));
    data.model =
        Catalogue::builtIn().withModel(data.model, QStringLiteral("T47C"), quint8(documentBand));
    data.image[addr::ModelCode] = 'X'; // the stamp puts the model code back
    const Image documentBefore = data.image;
    const Image radioBefore = makeRadioImage(quint8(radioBand));
    RadioResponder responder(radioBefore, {});
    WriteExchange exchange(data, settingsOf(data));
    ScriptedLink link(exchange);
    exchange.setClock(clockOf(link));
    link.radio = radioOf(responder);
    link.start();
    link.run();

    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Completed);
    QCOMPARE(linkResultText(Language(), *link.result), QStringLiteral("Writing complete."));
    QCOMPARE(link.result->after, LinkResult::ReadyAgain);

    // the stamped copy goes to the radio; the document itself is left for the caller
    QCOMPARE(bytesOf(data.image), bytesOf(documentBefore));
    const Image& image = exchange.sentImage();
    // Eight bytes: 'P', the model code, the document's band byte and two zero bytes.
    QCOMPARE(bytesOf(image, addr::ModelMarker, 8),
             QByteArray("PT47C") + char(documentBand) + QByteArray(2, 0));
    // the write time is when the radio was accepted (after the ident request at 505 ms)
    QCOMPARE(writeTimeOf(image), dateTimeText(kPressed.addMSecs(505)));

    // Unlike a read, the expected list has no 06 between frames; each 8-byte write frame carries
    // its own block.
    QList<QByteArray> expected{wire::openingFrame(0x63), hex("02"), hex("06")};
    for (int a = 0; a < addr::WriteSize; a += 8)
        expected << wire::writeFrame(a, image.data() + a);
    expected << QByteArray("E");
    QCOMPARE(link.frames(), expected);
    // The second-to-last frame is the last block, address 0x0198 = 408 = 416 - 8.
    QCOMPARE(link.frames()[link.sent.size() - 2].mid(1, 2), hex("0198"));
    // 52 steps, one per 8-byte block of the 416 written bytes.
    QCOMPARE(link.progress.last(), 52);
    QCOMPARE(link.progressTotal, 52);

    // the radio holds the document's 416 bytes and keeps its own leave-factory time
    QCOMPARE(bytesOf(responder.image(), 0, addr::WriteSize).toHex(' '),
             bytesOf(image, 0, addr::WriteSize).toHex(' '));
    // The 16 bytes past WriteSize are not written, so they still match the radio's own.
    QCOMPARE(bytesOf(responder.image(), addr::WriteSize, 16),
             bytesOf(radioBefore, addr::WriteSize, 16));
}

void WriteExchangeTest::writesAgain() {
    LinkTestData data;
    prepareCore(data);
    RadioResponder responder(makeRadioImage(0xF3), {});
    WriteExchange exchange(data, settingsOf(data));
    ScriptedLink link(exchange);
    exchange.setClock(clockOf(link));
    link.radio = radioOf(responder);
    link.start();
    link.run();
    QCOMPARE(link.result->kind, LinkResult::Completed);
    const QString firstTime = writeTimeOf(exchange.sentImage());

    link.now += 60000; // the dealer connects the next radio
    // Clearing the result lets start() run the same exchange again.
    link.result.reset();
    const qint64 pressedAt = link.now;
    link.start();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Completed);
    QCOMPARE(link.count(wire::openingFrame(0x63)), 2);
    QCOMPARE(link.count("E"), 2);
    QCOMPARE(responder.exchanges(), 2);
    // The second stamp is taken 505 ms after this start, not kept from the first write.
    QCOMPARE(writeTimeOf(exchange.sentImage()), dateTimeText(kPressed.addMSecs(pressedAt + 505)));
    QVERIFY(writeTimeOf(exchange.sentImage()) != firstTime);
    QCOMPARE(bytesOf(responder.image(), 0, addr::WriteSize),
             bytesOf(exchange.sentImage(), 0, addr::WriteSize));
}

// Compared with a read, a model refusal closes the window and a wrong key sends no "E", while line
// errors leave it open. timeStamped is true only for faults that strike after identification, when
// the copy has been stamped.
void WriteExchangeTest::failures_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("endFrame");
    QTest::addColumn<bool>("timeStamped");
    QTest::addColumn<qint64>("finishedAt"); // -1: not checked
    const int close = LinkResult::CloseWindow;
    const QString comError = Language().checkConnections + u'\n';
    QTest::newRow("no handshake acknowledgement")
        << QStringList{"silent"} << int(LinkResult::NoAnswer)
        << comError + "The radio did not answer the opening frame." << close << false << false
        << qint64(500 + 500 + 2500);
    QTest::newRow("another model code")
        << QStringList{"model=X99Z"} << int(LinkResult::ModelRejected) << "Wrong model type."
        << close << true << false << qint64(-1);
    QTest::newRow("model code in small letters")
        << QStringList{"model=t47c"} << int(LinkResult::ModelRejected) << "Wrong model type."
        << close << true << false << qint64(-1);
    QTest::newRow("key not echoed")
        << QStringList{"wrong-key"} << int(LinkResult::KeyMismatch)
        << comError + "The radio answered with a wrong key in its identification." << close << false
        << false << qint64(-1);
    // Ten blocks written, the eleventh unanswered, out of 52.
    QTest::newRow("transfer stalls")
        << QStringList{"stall-after=10"} << int(LinkResult::TransferTimeout)
        << comError + "The radio stopped answering at block 11 of 52." << close << false << true
        << qint64(-1);
    QTest::newRow("line break") << QStringList{"break-after=3"} << int(LinkResult::LineFailed)
                                << comError + "Line error: break" << int(LinkResult::StayOpen)
                                << false << true << qint64(-1);
    QTest::newRow("device vanishes")
        << QStringList{"vanish-after=20"} << int(LinkResult::LineFailed)
        << comError + "Line error: break" << int(LinkResult::StayOpen) << false << true
        << qint64(-1);
}

void WriteExchangeTest::failures() {
    QFETCH(QStringList, faults);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(int, after);
    QFETCH(bool, endFrame);
    QFETCH(bool, timeStamped);
    QFETCH(qint64, finishedAt);

    RadioFaults f;
    QString error;
    for (const QString& fault : faults)
        QVERIFY2(addRadioFault(f, fault, error), qPrintable(error));
    LinkTestData data;
    prepareCore(data);
    // Write time held in the document beforehand; the copy sent differs from it only once stamped.
    const QString timeBefore = writeTimeOf(data.image);
    const Image documentBefore = data.image;
    RadioResponder responder(makeRadioImage(0xF3), f);
    WriteExchange exchange(data, settingsOf(data));
    ScriptedLink link(exchange);
    exchange.setClock(clockOf(link));
    link.radio = radioOf(responder);
    link.start();
    link.run();

    QVERIFY(link.result);
    QCOMPARE(int(link.result->kind), kind);
    QCOMPARE(linkResultText(Language(), *link.result), message);
    QCOMPARE(int(link.result->after), after);
    QCOMPARE(link.count("E"), endFrame ? 1 : 0);
    if (finishedAt >= 0) QCOMPARE(link.finishedAt, finishedAt);
    // the write time is stamped into the copy sent once the radio was accepted; a failed
    // write never reaches the document
    QCOMPARE(writeTimeOf(exchange.sentImage()) != timeBefore, timeStamped);
    QCOMPARE(bytesOf(data.image), bytesOf(documentBefore));
    // nothing is sent once the write has failed
    const int frames = link.sent.size();
    link.run();
    QCOMPARE(link.sent.size(), frames);
}

void WriteExchangeTest::portCannotBeOpened() {
    LinkTestData data;
    prepareCore(data);
    WriteExchange exchange(data, settingsOf(data));
    ScriptedLink link(exchange);
    // The message carries the system error text after the COM3 port description.
    link.portFailed(QStringLiteral("No such file or directory"));
    QVERIFY(link.result);
    QCOMPARE(linkResultText(Language(), *link.result),
             QStringLiteral("Cannot open the communication port.\n") + com3PortText() +
                 QStringLiteral(": No such file or directory"));
    QCOMPARE(link.result->after, LinkResult::CloseWindow);
}

void WriteExchangeTest::cancelDuringTransfer() {
    LinkTestData data;
    prepareCore(data);
    RadioResponder responder(makeRadioImage(0xF3), {});
    WriteExchange exchange(data, settingsOf(data));
    ScriptedLink link(exchange);
    link.radio = radioOf(responder);
    link.start();
    // Cancels after more than twenty of the 52 blocks; the frame count must then stay put and no
    // "E" be sent.
    link.run([&] { return link.progress.size() > 20; });
    link.cancel();
    const int frames = link.sent.size();
    link.run();
    QVERIFY(link.result);
    QCOMPARE(link.result->kind, LinkResult::Cancelled);
    QCOMPARE(linkResultText(Language(), *link.result), QString());
    QCOMPARE(link.sent.size(), frames);
    QCOMPARE(link.count("E"), 0);
}

QTEST_GUILESS_MAIN(WriteExchangeTest)
#include "tst_writeexchange.moc"
