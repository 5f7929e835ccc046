// The write with its checks, as the write window and the command-line tool run it, against
// the virtual radio on a pseudo-terminal.

#include "linkfixtures.h"
#include "simradio.h"

#include "link/writepipeline.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a run showed of itself.
struct Run {
    QStringList steps; // "check", "write", "verify", "backup", "ask", "declined"
    std::optional<LinkResult> result;
    QList<int> totals; // the block count of each transfer's progress, as it changed
};

Run runPipeline(const LinkTestData& document, const LinkSettings& settings,
                const WriteOptions& options, bool writeOtherRadio) {
    WritePipeline pipeline(document, settings);
    pipeline.SetOptions(options);
    Run run;
    QEventLoop loop;
    QObject::connect(&pipeline, &WritePipeline::stepStarted, [&](WritePipeline::Step step) {
        static const char* names[] = {"check", "write", "verify"};
        run.steps << QString::fromLatin1(names[int(step)]);
    });
    QObject::connect(&pipeline, &WritePipeline::backupKept, [&](const BackupResult& backup) {
        run.steps << (backup.ok() ? QStringLiteral("backup") : QStringLiteral("no backup"));
    });
    QObject::connect(&pipeline, &LinkRunner::progress, [&](int, int total) {
        if (run.totals.isEmpty() || run.totals.last() != total) run.totals << total;
    });
    pipeline.confirmOtherRadio = [&](const QString& radioKind, const QString& documentKind) {
        run.steps << QStringLiteral("ask %1 / %2").arg(radioKind, documentKind);
        return writeOtherRadio;
    };
    QObject::connect(&pipeline, &WritePipeline::declined, [&] {
        run.steps << QStringLiteral("declined");
        loop.quit();
    });
    QObject::connect(&pipeline, &LinkRunner::finished, [&](const LinkResult& r) {
        run.result = r;
        loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    if (pipeline.Open()) {
        pipeline.Start();
        loop.exec();
    }
    return run;
}

} // namespace

class WritePipelineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // the check's backups go to a data folder of this test's own
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void runsTheStepsAsked_data();
    void runsTheStepsAsked();

private:
    QTemporaryDir dataHome_;
};

void WritePipelineTest::runsTheStepsAsked_data() {
    QTest::addColumn<quint8>("radioBand");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("writeOtherRadio");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("kind"); // -1: no result, the user declined
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("radioWritten");

    const int completed = LinkResult::Completed;
    const QString ask = QStringLiteral("ask K-904(VHF), 134 - 174MHz / K-904(UHF), 400 - 520MHz");
    QTest::newRow("a plain write") << quint8(0xF3) << QStringList() << false << false << false
                                   << QStringList{"write"} << completed << -1 << true;
    QTest::newRow("checked, the radio is of the same band")
        << quint8(0xF3) << QStringList() << true << false << false
        << QStringList{"check", "backup", "write"} << completed << -1 << true;
    QTest::newRow("checked, another band, not written")
        << quint8(0xF0) << QStringList() << true << false << false
        << QStringList{"check", "backup", ask, "declined"} << -1 << -1 << false;
    QTest::newRow("checked, another band, written all the same")
        << quint8(0xF0) << QStringList() << true << false << true
        << QStringList{"check", "backup", ask, "write"} << completed << -1 << true;
    QTest::newRow("checked, the radio is silent")
        << quint8(0xF3) << QStringList{"--fault", "silent"} << true << true << false
        << QStringList{"check"} << int(LinkResult::NoAnswer) << -1 << false;
    QTest::newRow("verified, the radio holds what was sent")
        << quint8(0xF3) << QStringList() << false << true << false << QStringList{"write", "verify"}
        << completed << -1 << true;
    QTest::newRow("verified, the radio stores one byte wrongly")
        << quint8(0xF3) << QStringList{"--fault", "wrong-byte=0x121"} << false << true << false
        << QStringList{"write", "verify"} << int(LinkResult::VerifyFailed) << 0x121 << true;
    QTest::newRow("checked and verified")
        << quint8(0xF3) << QStringList() << true << true << false
        << QStringList{"check", "backup", "write", "verify"} << completed << -1 << true;
    // the write failed: there is nothing to read back
    QTest::newRow("verified, the radio stalls mid-write")
        << quint8(0xF3) << QStringList{"--fault", "stall-after=5"} << false << true << false
        << QStringList{"write"} << int(LinkResult::TransferTimeout) << -1 << false;
}

void WritePipelineTest::runsTheStepsAsked() {
    QFETCH(quint8, radioBand);
    QFETCH(QStringList, faults);
    QFETCH(bool, check);
    QFETCH(bool, verify);
    QFETCH(bool, writeOtherRadio);
    QFETCH(QStringList, steps);
    QFETCH(int, kind);
    QFETCH(int, address);
    QFETCH(bool, radioWritten);

    const Image radioImage = RadioImage(radioBand);
    SimRadio sim(radioImage, faults, FastRadioQuietMs);
    QVERIFY(!sim.Path().isEmpty());
    LinkTestData document;
    PrepareCore(document);
    document.portName = sim.Path();
    for (int a = addr::ChannelRecord(2); a < addr::ChannelRecord(3); ++a)
        document.image[size_t(a)] = quint8(a);
    const Image before = document.image;

    const Run run = runPipeline(document, SettingsOf(document, FastTimings()), {check, verify},
                                writeOtherRadio);
    QCOMPARE(run.steps, steps);
    QCOMPARE(run.result.has_value(), kind >= 0);
    if (run.result) {
        QCOMPARE(int(run.result->kind), kind);
        QCOMPARE(run.result->address, address);
    }
    // the pipeline only reads the document
    QCOMPARE(Bytes(document.image), Bytes(before));
    const QByteArray channel2 = Bytes(before, addr::ChannelRecord(2), 16);
    if (radioWritten)
        QTRY_COMPARE(sim.Dumped().mid(addr::ChannelRecord(2), 16), channel2);
    else
        QVERIFY(sim.Dumped().mid(addr::ChannelRecord(2), 16) != channel2);
}

QTEST_GUILESS_MAIN(WritePipelineTest)
#include "tst_writepipeline.moc"
