/*
 * Drives one link exchange at a time through a real LinkDriver, or a ReadPipeline, against a
 * virtual radio, and checks the result kind, the user-facing text and the bytes that moved. run()
 * wraps an exchange in a driver and collects its progress, every received byte and the finished
 * result into an Outcome. FaultyRadio chooses where each case's radio lives: in an in-process rack
 * for speed, or behind a pseudo-terminal when a fault needs a real serial line. The cases cover a
 * full read and write, a second write on a port that stays open, fault results and their messages,
 * and the double read that compares its two passes.
 */
#include "linkfixtures.h"
#include "model/catalogue.h"
#include "radiorack.h"
#include "simradio.h"

#include "link/linkdriver.h"
#include "link/readexchange.h"
#include "link/readpipeline.h"
#include "link/writeexchange.h"

#include <QSignalSpy>
#include <algorithm>
#include <QtTest>

namespace {

// progress collects every reported done count, total keeps the last total reported, and log is all
// received bytes joined in order.
struct Outcome {
    LinkResult result;
    bool opened = false;
    QList<int> progress;
    int total = 0;
    QByteArray log;
};

// Runs one exchange through a real driver on the port; waits for its result. `ended` sees
// the exchange before it goes.
Outcome run(std::unique_ptr<Exchange> exchange,
            const std::function<void(const Exchange&)>& ended = {}) {
    // The driver lives until run returns, so ended can still look at its exchange.
    LinkDriver driver(std::move(exchange));
    Outcome outcome;
    QObject::connect(&driver, &LinkDriver::progress, [&](int done, int total) {
        outcome.progress << done;
        outcome.total = total;
    });
    QObject::connect(&driver, &LinkDriver::received,
                     [&](const QByteArray& b) { outcome.log += b; });
    QSignalSpy finished(&driver, &LinkDriver::finished);
    outcome.opened = driver.open();
    if (outcome.opened) {
        driver.start();
        // Waits up to 15 s; if the port would not open, start is never called.
        finished.wait(15000);
    }
    // With no finished signal the kind is set to -1, a value none of the cases expects, so every
    // comparison on it fails.
    if (!finished.isEmpty())
        outcome.result = finished.first().first().value<LinkResult>();
    else
        outcome.result.kind = LinkResult::Kind(-1);
    if (ended) ended(driver.exchange());
    return outcome;
}

// The virtual radio of one case: in a rack inside the test, where a run takes milliseconds,
// or behind a pseudo-terminal where the case is about what only a serial port notices (a
// break on the line, a device that goes away).
class FaultyRadio {
public:
    // Any single option starting with break-after or vanish-after sends the radio to a
    // pseudo-terminal, since only a serial port shows a line break or a device disappearing.
    FaultyRadio(const Image& image, const QStringList& options) {
        const bool serial = std::any_of(options.begin(), options.end(), [](const QString& o) {
            return o.startsWith(u"break-after") || o.startsWith(u"vanish-after");
        });
        if (serial)
            terminal_ = std::make_unique<SimRadio>(image, options, FastRadioQuietMs);
        else
            racked_ = std::make_unique<RackRadio>(rack_, QStringLiteral("rack"), image, options);
    }
    // A rack radio is ready at once; a terminal radio only once its pseudo-terminal has a path.
    bool ready() const { return !terminal_ || !terminal_->path().isEmpty(); }

    // Points `data` at the radio and gives the settings a link to it takes.
    LinkSettings attach(LinkTestData& data) {
        if (terminal_) {
            data.portName = terminal_->path();
            return settingsOf(data, fastTimings());
        }
        data.portName = racked_->path();
        LinkSettings settings = settingsOf(data, rackTimings());
        settings.makeLine = rack_.lineMaker();
        return settings;
    }

private:
    // Declared before racked_, so the rack is built first and destroyed last, after the radio that
    // refers to it.
    RadioRack rack_;
    std::unique_ptr<RackRadio> racked_;
    std::unique_ptr<SimRadio> terminal_;
};

} // namespace

class LinkDriverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsEveryByte();
    void writesEveryByte();
    void writesTwiceOnOnePort();
    void readFaults_data();
    void readFaults();
    void readTwiceComparesTheReads_data();
    void readTwiceComparesTheReads();
    void writeFaults_data();
    void writeFaults();
    void portCannotBeOpened();
};

void LinkDriverTest::readsEveryByte() {
    const Image radioImage = makeRadioImage(0xF1);
    // the one run with the waits real radios need, end to end
    SimRadio sim(radioImage, {});
    QVERIFY(!sim.path().isEmpty());
    LinkTestData data;
    prepareCore(data);
    data.portName = sim.path();
    Document document(data);
    Image received{};
    QString modelCode;
    const Outcome o =
        run(std::make_unique<ReadExchange>(Catalogue::builtIn().models(), settingsOf(data)),
            [&](const Exchange& e) {
                // Read inside ended, while the driver and its exchange still exist.
                received = static_cast<const ReadExchange&>(e).receivedImage();
                modelCode = static_cast<const ReadExchange&>(e).reportedModelCode();
            });
    QCOMPARE(o.result.kind, LinkResult::Completed);
    QCOMPARE(bytesOf(received), bytesOf(radioImage));
    // Handing the received image to the document should give the same bytes as the expected data
    // with model T47C, code 0xF1, after normaliseImage, and should mark the document modified.
    document.takeRadioImage(received, modelCode);

    LinkTestData expected;
    prepareCore(expected);
    expected.image = radioImage;
    expected.model = Catalogue::builtIn().withModel(expected.model, QStringLiteral("T47C"), 0xF1);
    normaliseImage(expected);
    QCOMPARE(bytesOf(document.image()).toHex(' '), bytesOf(expected.image).toHex(' '));
    QCOMPARE(document.model().bandText, QStringLiteral("200 - 260MHz"));
    QVERIFY(document.isModified());
    QCOMPARE(o.progress.last(), 54);
    QCOMPARE(o.total, 54);
    // the log holds what came: the handshake's 06 first, 54 twelve-byte blocks among it
    QVERIFY(o.log.startsWith('\x06'));
    // 54 blocks of 12 data bytes plus one more byte each give 702, and with the 18 bytes ahead of
    // them that is 720 in all.
    QCOMPARE(o.log.size(), 1 + 16 + 1 + 54 * (12 + 1));
}

void LinkDriverTest::writesEveryByte() {
    const Image radioImage = makeRadioImage(0xF3);
    SimRadio sim(radioImage, {}, FastRadioQuietMs);
    LinkTestData data;
    prepareCore(data);
    data.image = makeRadioImage(0xF3);
    // Channel record 2 is filled with the low byte of each address, so those bytes differ from the
    // image the radio starts with.
    for (int a = addr::channelRecord(2); a < addr::channelRecord(3); ++a)
        data.image[size_t(a)] = quint8(a);
    data.portName = sim.path();
    Image sent{};
    const Outcome o =
        run(std::make_unique<WriteExchange>(data, settingsOf(data, fastTimings())),
            [&](const Exchange& e) { sent = static_cast<const WriteExchange&>(e).sentImage(); });
    QCOMPARE(o.result.kind, LinkResult::Completed);
    QCOMPARE(o.result.after, LinkResult::ReadyAgain);
    // what went out is the document with its model identity and a new write time
    QCOMPARE(bytesOf(sent, addr::channelRecord(2), 16),
             bytesOf(data.image, addr::channelRecord(2), 16));
    // A write takes 52 blocks, where a read takes 54.
    QCOMPARE(o.progress.last(), 52);
    // The dump is written by the simulated radio once it is done, so the test waits for it.
    QTRY_VERIFY(!sim.dumped().isEmpty());
    const QByteArray dumped = sim.dumped();
    // The radio holds what was sent up to WriteSize, and its own 16 bytes beyond that are
    // unchanged.
    QCOMPARE(dumped.left(addr::WriteSize).toHex(' '), bytesOf(sent, 0, addr::WriteSize).toHex(' '));
    QCOMPARE(dumped.mid(addr::WriteSize), bytesOf(radioImage, addr::WriteSize, 16));
}

void LinkDriverTest::writesTwiceOnOnePort() {
    SimRadio sim(makeRadioImage(0xF3), {}, FastRadioQuietMs);
    LinkTestData data;
    prepareCore(data);
    data.portName = sim.path();
    LinkDriver driver(std::make_unique<WriteExchange>(data, settingsOf(data, fastTimings())));
    QList<LinkResult> results;
    // the dealer presses Ok again as soon as the first radio is done
    QObject::connect(&driver, &LinkDriver::finished, [&](const LinkResult& r) {
        results << r;
        if (results.size() == 1) driver.start();
    });
    QVERIFY(driver.open());
    driver.start();
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
    QCOMPARE(results[0].kind, LinkResult::Completed);
    QCOMPARE(results[1].kind, LinkResult::Completed);
    const auto& exchange = static_cast<const WriteExchange&>(driver.exchange());
    // After the second write the radio's first WriteSize bytes equal what was sent.
    QTRY_COMPARE(sim.dumped(), bytesOf(exchange.sentImage(), 0, addr::WriteSize) +
                                   sim.dumped().mid(addr::WriteSize));
}

void LinkDriverTest::readFaults_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // Most faults share the same check-connections text; only model mismatches have their own.
    const QString comError = Language().checkConnections;
    QTest::newRow("wrong key") << QStringList{"--fault", "wrong-key"}
                               << int(LinkResult::KeyMismatch) << comError;
    QTest::newRow("unknown model") << QStringList{"--fault", "model=X99Z"}
                                   << int(LinkResult::ModelRejected) << "Wrong model type.";
    // A lower-case model name is rejected too, so the model check does not ignore case.
    QTest::newRow("model in small letters")
        << QStringList{"--fault", "model=t47c"} << int(LinkResult::ModelRejected)
        << "Wrong model type.";
    QTest::newRow("silent radio") << QStringList{"--fault", "silent"} << int(LinkResult::NoAnswer)
                                  << comError;
    QTest::newRow("stall after 5 blocks")
        << QStringList{"--fault", "stall-after=5"} << int(LinkResult::TransferTimeout) << comError;
    // Without --once the break happens again on the retry, and the read fails.
    QTest::newRow("line break, twice")
        << QStringList{"--fault", "break-after=5"} << int(LinkResult::LineFailed) << comError;
    // the read starts over once by itself and then succeeds
    QTest::newRow("line break, once") << QStringList{"--fault", "break-after=5", "--once"}
                                      << int(LinkResult::Completed) << "Reading complete.";
    // the read starts over once, and then the port is gone: the radio or its cable went
    // away, at the block the read had reached
    QTest::newRow("device vanishes")
        << QStringList{"--fault", "vanish-after=5"} << int(LinkResult::DeviceGone)
        << comError + "\nThe radio or its cable went away at block 6 of 54.";
}

void LinkDriverTest::readFaults() {
    QFETCH(QStringList, options);
    QFETCH(int, kind);
    QFETCH(QString, message);
    FaultyRadio radio(makeRadioImage(0xF1), options);
    QVERIFY(radio.ready());
    LinkTestData data;
    prepareCore(data);
    const LinkSettings settings = radio.attach(data);
    Document document(data);
    // The document is captured before the read, so the check at the end shows that no outcome of a
    // read changes it.
    const DocumentState before = DocumentState::of(document);
    Image received{};
    const Outcome o = run(
        std::make_unique<ReadExchange>(Catalogue::builtIn().models(), settings),
        [&](const Exchange& e) { received = static_cast<const ReadExchange&>(e).receivedImage(); });
    QCOMPARE(int(o.result.kind), kind);
    const QString text = linkResultText(Language(), o.result);
    QVERIFY2(text.startsWith(message), qPrintable(text));
    if (kind == LinkResult::PortFailed) QVERIFY2(text.contains(u'\n'), qPrintable(text));
    if (kind == LinkResult::Completed) QCOMPARE(bytesOf(received), bytesOf(makeRadioImage(0xF1)));
    QVERIFY(DocumentState::of(document) == before);
}

// A read made twice over one port against a virtual radio whose line damages a byte or a
// header once: a damaged byte fails the run at its address, a damaged header is read again.
void LinkDriverTest::readTwiceComparesTheReads_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // Addresses the pipeline reads again after a damaged header; an empty list means none.
    QTest::addColumn<QList<int>>("rereads");
    const QString differ = QStringLiteral("The two reads differ at 0x01F: ");
    QTest::newRow("a clean line") << QStringList{} << true << int(LinkResult::Completed)
                                  << "Reading complete." << QList<int>{};
    QTest::newRow("a byte flipped in the first read")
        << QStringList{"--fault", "flip-read=0x01F"} << true << int(LinkResult::ReadsDiffer)
        << differ << QList<int>{};
    // what the check is for: read once, the damaged byte passes for the radio's
    QTest::newRow("a byte flipped, read once")
        << QStringList{"--fault", "flip-read=0x01F"} << false << int(LinkResult::Completed)
        << "Reading complete." << QList<int>{};
    QTest::newRow("a header damaged once")
        << QStringList{"--fault", "bad-header=0x010"} << false << int(LinkResult::Completed)
        << "Reading complete." << QList<int>{0x010};
}

void LinkDriverTest::readTwiceComparesTheReads() {
    QFETCH(QStringList, options);
    QFETCH(bool, twice);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QList<int>, rereads);
    const Image radioImage = makeRadioImage(0xF1);
    FaultyRadio radio(radioImage, options);
    QVERIFY(radio.ready());
    LinkTestData data;
    prepareCore(data);
    ReadPipeline reader(Catalogue::builtIn().models(), radio.attach(data));
    reader.setReadTwice(twice);
    // Reading twice doubles the count, 2 × 54 = 108, and progress reports the same total.
    QCOMPARE(reader.totalBlocks(), twice ? 108 : 54);
    QList<int> progress;
    QList<int> reread;
    QObject::connect(&reader, &LinkRunner::progress, [&](int done, int total) {
        progress << done;
        QCOMPARE(total, twice ? 108 : 54);
    });
    QObject::connect(&reader, &ReadPipeline::reread,
                     [&](int address, const QByteArray&) { reread << address; });
    QSignalSpy finished(&reader, &LinkRunner::finished);
    QVERIFY(reader.open());
    reader.start();
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.size(), 1);
    const LinkResult result = finished.first().first().value<LinkResult>();
    QCOMPARE(int(result.kind), kind);
    const QString text = linkResultText(Language(), result);
    QVERIFY2(text.startsWith(message), qPrintable(text));
    QCOMPARE(reread, rereads);
    QCOMPARE(progress.last(), twice ? 108 : 54);
    // The difference is reported at the flipped address, and the link is left ready for another
    // try.
    if (kind == LinkResult::ReadsDiffer) {
        QCOMPARE(result.address, 0x01F);
        QCOMPARE(result.after, LinkResult::ReadyAgain);
    }
    // A byte flipped in a single read is accepted, so only then do the received bytes differ from
    // the radio's.
    const bool flippedOnce = options.contains(QStringLiteral("flip-read=0x01F")) && !twice;
    if (kind == LinkResult::Completed && !flippedOnce)
        QCOMPARE(bytesOf(reader.receivedImage()), bytesOf(radioImage));
}

void LinkDriverTest::writeFaults_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("after");
    // Whether the window should close or stay open after the failure.
    const int close = LinkResult::CloseWindow;
    const int stay = LinkResult::StayOpen;
    QTest::newRow("wrong key") << QStringList{"--fault", "wrong-key"}
                               << int(LinkResult::KeyMismatch) << close;
    QTest::newRow("another model")
        << QStringList{"--fault", "model=X99Z"} << int(LinkResult::ModelRejected) << close;
    QTest::newRow("stall after 5 blocks")
        << QStringList{"--fault", "stall-after=5"} << int(LinkResult::TransferTimeout) << close;
    // A broken line or a vanished device keeps the window open; a wrong key, another model or a
    // stalled write closes it.
    QTest::newRow("line break") << QStringList{"--fault", "break-after=5"}
                                << int(LinkResult::LineFailed) << stay;
    QTest::newRow("device vanishes")
        << QStringList{"--fault", "vanish-after=5"} << int(LinkResult::DeviceGone) << stay;
}

void LinkDriverTest::writeFaults() {
    QFETCH(QStringList, options);
    QFETCH(int, kind);
    QFETCH(int, after);
    FaultyRadio radio(makeRadioImage(0xF3), options);
    QVERIFY(radio.ready());
    LinkTestData data;
    prepareCore(data);
    const LinkSettings settings = radio.attach(data);
    const Outcome o = run(std::make_unique<WriteExchange>(data, settings));
    QCOMPARE(int(o.result.kind), kind);
    QCOMPARE(int(o.result.after), after);
    // the message, then for a link failure a second line saying what happened
    const QString text = linkResultText(Language(), o.result);
    // A model mismatch starts with its own text; every other failure starts with the
    // check-connections text and a line break.
    QVERIFY2(text.startsWith(kind == LinkResult::ModelRejected
                                 ? Language().wrongModel
                                 : Language().checkConnections + u'\n'),
             qPrintable(text));
}

void LinkDriverTest::portCannotBeOpened() {
    LinkTestData data;
    prepareCore(data);
    Document document(data);
    const DocumentState before = DocumentState::of(document);
    // A device path that does not exist, so open() fails before any exchange starts.
    data.portName = QStringLiteral("/dev/k904-no-such-port");
    const Outcome o = run(std::make_unique<ReadExchange>(Catalogue::builtIn().models(),
                                                         settingsOf(data, fastTimings())));
    QVERIFY(!o.opened);
    QCOMPARE(o.result.kind, LinkResult::PortFailed);
    const QString text = linkResultText(Language(), o.result);
    // The text gives the failure, then names the port on its second line.
    QVERIFY2(text.startsWith(QStringLiteral("Cannot open the communication port.\n"
                                            "Port /dev/k904-no-such-port: ")),
             qPrintable(text));
    QVERIFY2(text.size() > 33, qPrintable(text));
    QVERIFY(DocumentState::of(document) == before);
}

QTEST_GUILESS_MAIN(LinkDriverTest)
#include "tst_linkdriver.moc"
