// The write with its reads around it, as the write window, the command-line tool and the
// fleet run it, against the virtual radio on a pseudo-terminal.

#include "linkfixtures.h"
#include "radiorack.h"
#include "simradio.h"

#include "link/writepipeline.h"
#include "model/settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The document's serial number; the simulated radio is started with kRadioSerial instead, so a
// dump of the radio's serial field shows which of the two was written.
const QString kDataSerial = QStringLiteral("FILE0001");
const QString kRadioSerial = QStringLiteral("RADIO002");

// What a run showed of itself.
struct Run {
    // The first three names come from stepStarted, through the table in runPipeline; "backup" or
    // "no backup" comes from backupKept, and the rest come from the confirm hooks and the declined
    // signal, in the order they happened.
    QStringList steps; // "check", "write", "verify", "backup", "ask ...", "unread ...", "declined"
    // Left empty when the run ends through declined or through the 20-second guard in runPipeline,
    // because only finished sets it.
    std::optional<LinkResult> result;
};

// What each confirm hook answers; all default to false, so a run given {} says no to any question
// it is asked.
struct Answers {
    bool writeOtherRadio = false;
    bool writeUnreadRadio = false;
    bool writeWithoutBackup = false;
};

// Runs one pass of the pipeline to its end and records it. The signals and hooks append to run,
// the local loop spins until declined, finished or the timer quits it, and then the signal links
// are cut, so a second call on the same pipeline fills only its own Run.
Run runPipeline(WritePipeline& pipeline, const Answers& answers) {
    Run run;
    QEventLoop loop;
    QList<QMetaObject::Connection> links;
    links << QObject::connect(&pipeline, &WritePipeline::stepStarted,
                              [&](WritePipeline::Step step) {
                                  // The step is used as an index into this table, so the Step
                                  // values are expected to be the three steps in this order.
                                  static const char* names[] = {"check", "write", "verify"};
                                  run.steps << QString::fromLatin1(names[int(step)]);
                              });
    links << QObject::connect(
        &pipeline, &WritePipeline::backupKept, [&](const BackupResult& backup) {
            run.steps << (backup.ok() ? QStringLiteral("backup") : QStringLiteral("no backup"));
        });
    // Each hook records the question it was asked and then returns the row's answer, so the steps
    // list shows where the pipeline stopped to ask.
    pipeline.confirmOtherRadio = [&](const QString& radioKind, const QString& documentKind) {
        run.steps << QStringLiteral("ask %1 / %2").arg(radioKind, documentKind);
        return answers.writeOtherRadio;
    };
    pipeline.confirmNoBackup = [&](const BackupResult&) {
        run.steps << QStringLiteral("ask without backup");
        return answers.writeWithoutBackup;
    };
    pipeline.confirmUnreadRadio = [&](const LinkResult& read, const QString& dataSerial) {
        // The read's kind is recorded as a number, with the document's serial: for example "unread
        // <number of ModelRejected> / FILE0001".
        run.steps << QStringLiteral("unread %1 / %2").arg(int(read.kind)).arg(dataSerial);
        return answers.writeUnreadRadio;
    };
    // Declining quits the loop without setting a result, and the test expects kind -1 for that
    // case.
    links << QObject::connect(&pipeline, &WritePipeline::declined, [&] {
        run.steps << QStringLiteral("declined");
        loop.quit();
    });
    links << QObject::connect(&pipeline, &LinkRunner::finished, [&](const LinkResult& r) {
        run.result = r;
        loop.quit();
    });
    // A guard, so that a pipeline which never ends makes the comparisons fail instead of hanging
    // the test.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    pipeline.start();
    loop.exec();
    for (const auto& link : links)
        QObject::disconnect(link);
    return run;
}

// Builds the bytes the serial field holds for a given serial. It stores the serial in a zeroed
// image through the same setting edit the program uses, then slices DateTimeFieldSize bytes at
// SerialNumber.
QByteArray serialBytes(const QString& serial) {
    Image image{};
    applyEdit(image, storeSerial(*findSetting(setting::Serial), serial));
    return bytesOf(image, addr::SerialNumber, addr::DateTimeFieldSize);
}

// A document with a serial number of its own and channel 2 that no radio holds.
void prepareDocument(LinkTestData& document, const QString& port) {
    prepareCore(document);
    document.portName = port;
    // Each byte of the channel 2 record becomes the low 8 bits of its own address, so whether the
    // radio's channel 2 equals these 16 bytes tells whether the write reached it.
    for (int a = addr::channelRecord(2); a < addr::channelRecord(3); ++a)
        document.image[size_t(a)] = quint8(a);
    // The document gets FILE0001, unlike the radio's RADIO002, so both the result text and the
    // radio's dump show whose serial number was kept.
    applyEdit(document.image, storeSerial(*findSetting(setting::Serial), kDataSerial));
}

} // namespace

class WritePipelineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // the check's backups go to a data folder of this test's own
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void writesTheRadioKeepingItsIdentity_data();
    void writesTheRadioKeepingItsIdentity();
    void writesAgainAfterACutOff();
    void writesNoRadioWithoutItsBackup_data();
    void writesNoRadioWithoutItsBackup();

private:
    // Lives as long as the test object; writesNoRadioWithoutItsBackup points XDG_DATA_HOME
    // elsewhere and calls initTestCase to come back here.
    QTemporaryDir dataHome_;
};

// radioBand is the band code the simulated radio holds; faults are extra arguments for the
// simulated radio; verify and sendDataSerial are the pipeline's options; the two write flags are
// the hook answers; steps is the expected Run::steps.
void WritePipelineTest::writesTheRadioKeepingItsIdentity_data() {
    QTest::addColumn<quint8>("radioBand");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("sendDataSerial");
    QTest::addColumn<bool>("writeOtherRadio");
    QTest::addColumn<bool>("writeUnreadRadio");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("kind"); // -1: no result, the user declined
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("lastLine");    // of the result's text
    QTest::addColumn<QString>("radioSerial"); // what the radio holds after; empty: not written

    const int completed = LinkResult::Completed;
    const int none = LinkResult::NotWriting;
    const int unchanged = LinkResult::Unchanged;
    const int half = LinkResult::HalfWritten;
    // The backup is kept after the check's read and before the write.
    const QStringList checkedWrite{"check", "backup", "write", "verify"};
    // The question asked when the radio holds band 0xF0 (VHF, 134-174) and the document is UHF
    // 400-520.
    const QString ask = QStringLiteral("ask K-904(VHF), 134 - 174MHz / K-904(UHF), 400 - 520MHz");
    const QString unread =
        QStringLiteral("unread %1 / FILE0001").arg(int(LinkResult::ModelRejected));
    // Fault arguments under which the radio reports model X99Z, which the read rejects.
    const QStringList otherModel{"--fault", "model=X99Z", "--once"};
    const QString notChanged = QStringLiteral("The radio was not changed.");
    const QString halfWritten = QStringLiteral("The radio now holds part of the new data and "
                                               "part of the old: write it again before using it.");

    QTest::newRow("the radio keeps its own serial number")
        << quint8(0xF3) << QStringList() << true << false << false << false << checkedWrite
        << completed << none << "Serial RADIO002 written and verified." << kRadioSerial;
    QTest::newRow("not verified") << quint8(0xF3) << QStringList() << false << false << false
                                  << false << QStringList{"check", "backup", "write"} << completed
                                  << none << "Serial RADIO002 written." << kRadioSerial;
    // With sendDataSerial set, the radio ends up with the document's serial number instead of
    // keeping its own.
    QTest::newRow("factory mode gives the radio the data's serial number")
        << quint8(0xF3) << QStringList() << true << true << false << false << checkedWrite
        << completed << none << "Serial FILE0001 written and verified." << kDataSerial;
    // Declining leaves no result (kind -1), and an empty radioSerial makes the test check that
    // channel 2 never reached the radio.
    QTest::newRow("another band, not written")
        << quint8(0xF0) << QStringList() << true << false << false << false
        << QStringList{"check", "backup", ask, "declined"} << -1 << none << ""
        << "";
    QTest::newRow("another band, written all the same")
        << quint8(0xF0) << QStringList() << true << false << true << false
        << QStringList{"check", "backup", ask, "write", "verify"} << completed << none
        << "Serial RADIO002 written and verified." << kRadioSerial;
    // The write completes, but the verify read finds the one byte the simulated radio stores
    // wrongly, at 0x121; the radio's serial and channel 2 are still checked.
    QTest::newRow("the radio stores one byte wrongly")
        << quint8(0xF3) << QStringList{"--fault", "wrong-byte=0x121"} << true << false << false
        << false << checkedWrite << int(LinkResult::VerifyFailed) << none
        << "The radio does not hold what was written: the first difference is at address 0x121."
        << kRadioSerial;
    // No backup step, because the read failed; nothing went out, so the result's written field is
    // Unchanged.
    QTest::newRow("the radio cannot be read, not written")
        << quint8(0xF3) << otherModel << true << false << false << false
        << QStringList{"check", unread} << int(LinkResult::ModelRejected) << unchanged << notChanged
        << "";
    // Although sendDataSerial is off, the radio ends up with FILE0001 here.
    QTest::newRow("the radio cannot be read, written all the same with the data's serial")
        << quint8(0xF3) << otherModel << true << false << false << true
        << QStringList{"check", unread, "write", "verify"} << completed << none
        << "Serial FILE0001 written and verified." << kDataSerial;
    QTest::newRow("the radio is silent")
        << quint8(0xF3) << QStringList{"--fault", "silent"} << true << false << false << false
        << QStringList{"check",
                       QStringLiteral("unread %1 / FILE0001").arg(int(LinkResult::NoAnswer))}
        << int(LinkResult::NoAnswer) << unchanged << notChanged << "";
    // The read and backup succeed, but no block goes out, so the result is NoAnswer with
    // Unchanged.
    QTest::newRow("the radio goes away after the read, before the first block")
        << quint8(0xF3) << QStringList{"--stay", "1"} << true << false << false << false
        << QStringList{"check", "backup", "write"} << int(LinkResult::NoAnswer) << unchanged
        << notChanged << "";
    // The write starts and then stops, so the radio is reported as HalfWritten; its channel 2 must
    // still differ from the document's.
    QTest::newRow("cut off at block 32")
        << quint8(0xF3) << QStringList{"--fault", "cut-write=32"} << true << false << false << false
        << QStringList{"check", "backup", "write"} << int(LinkResult::TransferTimeout) << half
        << halfWritten << "";
    // the first frame left: the radio may have taken it
    QTest::newRow("cut off at the first block")
        << quint8(0xF3) << QStringList{"--fault", "cut-write=0"} << true << false << false << false
        << QStringList{"check", "backup", "write"} << int(LinkResult::TransferTimeout) << half
        << halfWritten << "";
}

void WritePipelineTest::writesTheRadioKeepingItsIdentity() {
    QFETCH(quint8, radioBand);
    QFETCH(QStringList, faults);
    QFETCH(bool, verify);
    QFETCH(bool, sendDataSerial);
    QFETCH(bool, writeOtherRadio);
    QFETCH(bool, writeUnreadRadio);
    QFETCH(QStringList, steps);
    QFETCH(int, kind);
    QFETCH(int, written);
    QFETCH(QString, lastLine);
    QFETCH(QString, radioSerial);

    // The simulated radio always gets RADIO002 as its serial, followed by the row's fault
    // arguments.
    RadioRack rack;
    RackRadio sim(rack, QStringLiteral("rack"), makeRadioImage(radioBand),
                  QStringList{"--serial", kRadioSerial} + faults);
    LinkTestData document;
    prepareDocument(document, sim.path());
    // A copy kept to prove below that the pipeline changed nothing in the document.
    const Image before = document.image;

    LinkSettings settings = settingsOf(document, rackTimings());
    // The pipeline opens its line through the rack, not through a port of its own.
    settings.makeLine = rack.lineMaker();
    WritePipeline pipeline(document, settings);
    // The order is {verify, sendDataSerial}.
    pipeline.setOptions({verify, sendDataSerial});
    std::optional<Image> sent;
    // Keeps the image the pipeline says it sent, so that after a completed run it can be compared
    // byte for byte with the radio's dump.
    connect(&pipeline, &WritePipeline::written, this, [&](const Image& image) { sent = image; });
    QVERIFY(pipeline.open());
    const Run run = runPipeline(pipeline, {writeOtherRadio, writeUnreadRadio});

    QCOMPARE(run.steps, steps);
    // A result is expected exactly when kind is not -1.
    QCOMPARE(run.result.has_value(), kind >= 0);
    if (run.result) {
        QCOMPARE(int(run.result->kind), kind);
        QCOMPARE(int(run.result->written), written);
        // Only the last line of the result text is compared; for example, a half-written run must
        // end with the halfWritten sentence.
        QCOMPARE(linkResultText(Language(), *run.result).split(u'\n').last(), lastLine);
    }
    // the pipeline only reads the document: no serial number, time or model goes into it
    QCOMPARE(bytesOf(document.image), bytesOf(before));
    const QByteArray channel2 = bytesOf(before, addr::channelRecord(2), 16);
    // An unwritten radio must still hold its own channel 2, which differs from the document's by
    // construction.
    if (radioSerial.isEmpty()) {
        QVERIFY(sim.dumped().mid(addr::channelRecord(2), 16) != channel2);
        return;
    }
    // Retries for a while, so a dump that catches up a little after finished still passes.
    QTRY_COMPARE(sim.dumped().mid(addr::channelRecord(2), 16), channel2);
    QCOMPARE(sim.dumped().mid(addr::SerialNumber, addr::DateTimeFieldSize).toHex(' '),
             serialBytes(radioSerial).toHex(' '));
    // what was sent is what the radio holds, write time and all
    QVERIFY(sent.has_value());
    // The full comparison is only made for Completed, since in the VerifyFailed row the radio
    // differs from what was sent at 0x121.
    if (kind == LinkResult::Completed)
        QCOMPARE(sim.dumped().left(addr::WriteSize).toHex(' '),
                 bytesOf(*sent, 0, addr::WriteSize).toHex(' '));
}

void WritePipelineTest::writesAgainAfterACutOff() {
    // The radio is cut off at block 32 on the first write; the same pipeline is then run again
    // without being opened again.
    SimRadio sim(makeRadioImage(0xF3), {"--serial", kRadioSerial, "--fault", "cut-write=32"},
                 FastRadioQuietMs);
    QVERIFY(!sim.path().isEmpty());
    LinkTestData document;
    prepareDocument(document, sim.path());
    WritePipeline pipeline(document, settingsOf(document, fastTimings()));
    QVERIFY(pipeline.open());

    // With {} no question is asked here: the radio matches the document and the backup folder is
    // this test's own.
    const Run cut = runPipeline(pipeline, {});
    QVERIFY(cut.result.has_value());
    QCOMPARE(cut.result->kind, LinkResult::TransferTimeout);
    QCOMPARE(cut.result->written, LinkResult::HalfWritten);
    // The fault counts blocks from 0 and the result is one higher: cut-write=32 gives block 33.
    QCOMPARE(cut.result->block, 33);
    // the window stays ready for the write the radio needs
    QCOMPARE(cut.result->after, LinkResult::ReadyAgain);

    // the same pipeline, again: the half-written radio is read (still its own serial
    // number, which lies past block 32), then written whole
    const Run again = runPipeline(pipeline, {});
    // The second run reads the half-written radio, backs it up and writes it whole, through the
    // same pipeline and without a second open.
    QCOMPARE(again.steps, (QStringList{"check", "backup", "write", "verify"}));
    QVERIFY(again.result.has_value());
    QCOMPARE(again.result->kind, LinkResult::Completed);
    QCOMPARE(linkResultText(Language(), *again.result),
             QStringLiteral("Serial RADIO002 written and verified."));
    QTRY_COMPARE(sim.dumped().mid(addr::channelRecord(2), 16),
                 bytesOf(document.image, addr::channelRecord(2), 16));
    QCOMPARE(sim.dumped().mid(addr::SerialNumber, addr::DateTimeFieldSize).toHex(' '),
             serialBytes(kRadioSerial).toHex(' '));
}

void WritePipelineTest::writesNoRadioWithoutItsBackup_data() {
    QTest::addColumn<bool>("writeWithoutBackup");
    QTest::newRow("not written") << false;
    QTest::newRow("written all the same") << true;
}

void WritePipelineTest::writesNoRadioWithoutItsBackup() {
    // Runs once declining and once accepting the write without a backup.
    QFETCH(bool, writeWithoutBackup);
    // a file where the backup folder should be: the folder cannot be made
    QTemporaryDir blocked;
    // The backup folder is expected at XDG_DATA_HOME/K-904/backups; a plain file at that path
    // makes mkpath fail there.
    QVERIFY(QDir(blocked.path()).mkpath(QStringLiteral("K-904")));
    QFile blocker(blocked.filePath(QStringLiteral("K-904/backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocked.path().toLocal8Bit());
    // Points XDG_DATA_HOME back at dataHome_ on every exit, including the early return and a
    // failed QVERIFY.
    const auto restore = qScopeGuard([this] { initTestCase(); });

    SimRadio sim(makeRadioImage(0xF3), {"--serial", kRadioSerial}, FastRadioQuietMs);
    QVERIFY(!sim.path().isEmpty());
    LinkTestData document;
    prepareDocument(document, sim.path());
    WritePipeline pipeline(document, settingsOf(document, fastTimings()));
    QVERIFY(pipeline.open());
    Answers answers;
    answers.writeWithoutBackup = writeWithoutBackup;
    // backupKept arrives with a failed BackupResult, recorded as "no backup", and then
    // confirmNoBackup is asked.
    const Run run = runPipeline(pipeline, answers);

    QVERIFY(run.result.has_value());
    const QByteArray channel2 = bytesOf(document.image, addr::channelRecord(2), 16);
    if (writeWithoutBackup) {
        QCOMPARE(run.steps,
                 (QStringList{"check", "no backup", "ask without backup", "write", "verify"}));
        QCOMPARE(run.result->kind, LinkResult::Completed);
        QTRY_COMPARE(sim.dumped().mid(addr::channelRecord(2), 16), channel2);
        return;
    }
    // Declining here ends with a BackupFailed result and no declined signal, unlike the band
    // question.
    QCOMPARE(run.steps, (QStringList{"check", "no backup", "ask without backup"}));
    QCOMPARE(run.result->kind, LinkResult::BackupFailed);
    QCOMPARE(run.result->written, LinkResult::Unchanged);
    // the folder and the reason, and that the radio holds what it held
    const QString folder = QDir::toNativeSeparators(blocker.fileName());
    QCOMPARE(linkResultText(Language(), *run.result),
             QStringLiteral("The radio's data could not be kept in the backup folder: %1: the "
                            "folder cannot be made\nThe radio was not changed.")
                 .arg(folder));
    // The radio still holds its own channel 2, so nothing was written.
    QVERIFY(sim.dumped().mid(addr::channelRecord(2), 16) != channel2);
}

QTEST_GUILESS_MAIN(WritePipelineTest)
#include "tst_writepipeline.moc"
