// k904-cli fleet against virtual radios: exit codes, the summary, the log, Ctrl+C.

#include "clirun.h"
#include "eventwait.h"
#include "linkfixtures.h"
#include "simradio.h"

#include "model/settings.h"

#include <QtTest>
#include <csignal>

namespace {

// Builds a fresh image of the given band and writes the serial through the Serial setting's edit,
// so each radio can be told apart in messages and log rows.
Image radioWithSerial(const QString& serial, quint8 bandCode = band::Uhf400) {
    Image image = makeRadioImage(bandCode);
    applyEdit(image, storeSerial(*findSetting(setting::Serial), serial));
    return image;
}

// Counts newline bytes only; in these tests the log always has one more line than the radios it
// records, as the expected counts show.
int lineCount(const QString& path) {
    return int(readAll(path).count('\n'));
}

} // namespace

// Runs the fleet verb with each SimRadio's path as a --port and checks exit codes, the summary on
// standard output, progress on standard error and the CSV log.
class CliFleetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void exitCodeSaysWhetherEveryRadioWasVerified_data();
    void exitCodeSaysWhetherEveryRadioWasVerified();
    void interruptStopsWaitingPorts();
    void warnsWhenUnitIdsWouldNotBeSent_data();
    void warnsWhenUnitIdsWouldNotBeSent();
    void radiosWithoutBackupsAreNotWritten_data();
    void radiosWithoutBackupsAreNotWritten();
    void idTakenButNotLoggedIsNotGivenAgain();

private:
    // Holds the template and every IDs file and log; most names carry the expected exit code or
    // the data tag, so the data rows do not share a file.
    QTemporaryDir dir_;
    // The data file that `new` writes in initTestCase; every fleet run below uses it as its
    // template.
    QString template_;
};

void CliFleetTest::initTestCase() {
    template_ = dir_.filePath(QStringLiteral("template.dat"));
    // A failed `new` would make every fleet run below fail for the wrong reason, so it is checked
    // here.
    QCOMPARE(cli({"new", "-o", template_}).exitCode, 0);
}

// Each row is a fleet command line that must be refused as misuse, with a fragment the error must
// contain; T stands for the template path.
void CliFleetTest::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no template") << QStringList{"--port", "ttyS0", "--log", "l.csv"} << "template";
    QTest::newRow("no port") << QStringList{"T", "--log", "l.csv"} << "No port";
    QTest::newRow("empty port") << QStringList{"T", "--port", "", "--log", "l.csv"} << "empty port";
    QTest::newRow("port twice") << QStringList{"T", "--port", "a", "--port", "a", "--log", "l.csv"}
                                << "twice";
    QTest::newRow("no log") << QStringList{"T", "--port", "ttyS0"} << "No log";
    // --count must be a positive number: both 0 and text are refused.
    QTest::newRow("count 0") << QStringList{"T", "--port", "a", "--count", "0", "--log", "l.csv"}
                             << "--count";
    QTest::newRow("count text") << QStringList{"T", "--port", "a", "--count", "x", "--log", "l"}
                                << "--count";
    // "1-" is not read as a range of IDs, nor found as a file, so --ids is refused.
    QTest::newRow("ids neither") << QStringList{"T", "--port", "a", "--ids", "1-", "--log", "l"}
                                 << "neither a file nor a range";
}

void CliFleetTest::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // The anchors replace only an argument that is exactly T.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^T$")), template_);
    const Run run = cli(QStringList{"fleet"} + args);
    // Exit 2 marks misuse, separate from exit 1, which the fleet gives when not every radio was
    // verified.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Every usage error also prints the fleet's usage line.
    QVERIFY(run.err.contains(QStringLiteral("Usage: k904-cli fleet")));
}

// The second radio has either the first radio's band or Vhf134; the fleet refuses that band, so
// the exit code is 0 only when both radios were written and verified.
void CliFleetTest::exitCodeSaysWhetherEveryRadioWasVerified_data() {
    QTest::addColumn<quint8>("secondBand");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("summary");
    QTest::newRow("all verified") << band::Uhf400 << 0
                                  << "Written and verified: 2, failed: 0, refused: 0.";
    QTest::newRow("one refused") << band::Vhf134 << 1
                                 << "Written and verified: 1, failed: 0, refused: 1.";
}

void CliFleetTest::exitCodeSaysWhetherEveryRadioWasVerified() {
    QFETCH(quint8, secondBand);
    QFETCH(int, exitCode);
    QFETCH(QString, summary);
    SimRadio a(radioWithSerial("SNA"), {}, FastRadioQuietMs);
    SimRadio b(radioWithSerial("SNB", secondBand), {}, FastRadioQuietMs);
    // The IDs file and the log are named after the expected exit code, so the two rows do not
    // share them.
    const QString ids = dir_.filePath(QStringLiteral("ids-%1.txt").arg(exitCode));
    QFile f(ids);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A comment line and two ID pairs; SNA on the first port is expected to get the first pair,
    // 7001 9001.
    f.write("# unit IDs\n7001 9001\n7002 9002\n");
    f.close();
    const QString log = dir_.filePath(QStringLiteral("log-%1.csv").arg(exitCode));
    const Run run = cli(
        {"fleet", template_, "--port", a.path(), "--port", b.path(), "--ids", ids, "--log", log});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(summary.toUtf8()), run.out.constData());
    // Progress on standard error is prefixed with the port path, and a full write ends at block 52
    // of 52.
    QVERIFY2(run.err.contains(a.path() + QStringLiteral(": writing block 52 of 52")),
             qPrintable(run.err));
    QVERIFY(run.err.contains(QStringLiteral("serial SNA, ID 7001 9001: written and verified")));
    // Three lines in both rows, so the refused radio gets a row in the log as well as the verified
    // one.
    QCOMPARE(lineCount(log), 3);
    QVERIFY(readAll(log).contains(",SNA,7001 9001,"));
}

// Starts the program with QProcess rather than cli(), so the test can send SIGINT while it is
// still running.
void CliFleetTest::interruptStopsWaitingPorts() {
    // The silent fault keeps the radio from answering, so with --wait the port goes on waiting for
    // a radio.
    SimRadio away(radioWithSerial("SNA"), {"--fault", "silent"}, FastRadioQuietMs);
    QProcess p;
    p.setProcessEnvironment(cliEnvironment());
    const QString log = dir_.filePath(QStringLiteral("interrupted.csv"));
    p.start(QStringLiteral(K904_BIN_DIR "/k904-cli"),
            {"fleet", template_, "--port", away.path(), "--wait", "--log", log});
    QVERIFY(p.waitForStarted());
    QByteArray said;
    // Reads standard error in 10 ms waits until the waiting message appears or 5000 ms pass; what
    // was read is printed on failure.
    QVERIFY2(waitUntil(
                 [&] {
                     p.waitForReadyRead(10);
                     said += p.readAllStandardError();
                     return said.contains("waiting for a radio");
                 },
                 5000),
             said.constData());
    // a process that has already ended has no id, and kill(0) would stop the whole
    // process group, the test runner with it
    const qint64 pid = p.processId();
    QVERIFY(pid > 0);
    ::kill(pid_t(pid), SIGINT);
    QVERIFY(p.waitForFinished(5000));
    // An interrupt while waiting is a normal end: exit 0 and a summary that counts no radios.
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().contains("Written and verified: 0, failed: 0, refused: 0."));
    QVERIFY(!QFile::exists(log)); // no radio, no row
}

// Each row changes the template with `set` assignments, then runs fleet with an ID range; warnings
// lists every warning expected, none when a channel sends the ID with the mode at BOT.
void CliFleetTest::warnsWhenUnitIdsWouldNotBeSent_data() {
    QTest::addColumn<QStringList>("assignments"); // made to the template first
    QTest::addColumn<QStringList>("warnings");
    const QString channel = QStringLiteral("Warning: no channel of the template has PTT ID on");
    const QString eot = QStringLiteral("Warning: the template's PTT ID mode is EOT");
    QTest::newRow("a channel sends the BOT code")
        << QStringList{"ch1.rx=446.00625", "ch1.pttId=On", "pttIdMode=BOT"} << QStringList();
    QTest::newRow("no channel with PTT ID")
        << QStringList{"ch1.rx=446.00625", "ch1.pttId=Off", "pttIdMode=BOT"}
        << QStringList{channel};
    QTest::newRow("the mode sends only the EOT code")
        << QStringList{"ch1.rx=446.00625", "ch1.pttId=On", "pttIdMode=EOT"} << QStringList{eot};
}

void CliFleetTest::warnsWhenUnitIdsWouldNotBeSent() {
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, warnings);
    // The data tag names the changed template, so each row gets its own file.
    const QString path = dir_.filePath(QStringLiteral("ptt-%1.dat").arg(QTest::currentDataTag()));
    const Run set = cli(QStringList{"set", template_, "-o", path} + assignments);
    QVERIFY2(set.exitCode == 0, qPrintable(set.err));
    const QString log = dir_.filePath(QStringLiteral("ptt.csv"));
    // The port does not exist, so no radio is written; the warnings come from the template and
    // --ids alone.
    const Run run =
        cli({"fleet", path, "--port", "/dev/k904-no-such-port", "--ids", "101-199", "--log", log});
    for (const QString& warning : warnings)
        QVERIFY2(run.err.contains(warning), qPrintable(run.err));
    // Counting "Warning: " makes sure no other warning appears beside the expected ones.
    QCOMPARE(run.err.count(QStringLiteral("Warning: ")), warnings.size());
    // the warning comes before the first port says anything
    if (!warnings.isEmpty())
        QVERIFY2(run.err.startsWith(QStringLiteral("Warning: ")), qPrintable(run.err));
}

// Without --no-backup, the port stops before writing when backups cannot be kept (exit 1); with
// it, the radio is written and the log says why no backup was kept (exit 0).
void CliFleetTest::radiosWithoutBackupsAreNotWritten_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the port stops before writing") << QStringList() << 1;
    QTest::newRow("--no-backup writes all the same") << QStringList{"--no-backup"} << 0;
}

void CliFleetTest::radiosWithoutBackupsAreNotWritten() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QTemporaryDir dataHome;
    // blockBackups returns the folder that cannot be made under dataHome; its native form is what
    // the messages quote.
    const QString folder = QDir::toNativeSeparators(blockBackups(dataHome));
    SimRadio a(radioWithSerial("SNA"), {}, FastRadioQuietMs);
    const QString log = dir_.filePath(QStringLiteral("unbacked-%1.csv").arg(exitCode));
    const Run run = cliIn(dataHome.path(), QStringList{"fleet", template_, "--port", a.path(),
                                                       "--ids", "501-502", "--log", log} +
                                               options);
    QCOMPARE(run.exitCode, exitCode);
    // Two lines in both rows: the one radio gets a row whether it was written or stopped.
    QCOMPARE(lineCount(log), 2);
    const QString reason = folder + QStringLiteral(": the folder cannot be made");
    if (exitCode == 0) {
        QVERIFY(readAll(log).contains(("not kept: " + reason).toUtf8()));
        // 501, the first ID of the range, goes to the radio that was written.
        QVERIFY(run.err.contains(QStringLiteral("ID 501: written and verified")));
        return;
    }
    // The stopped port takes no more radios, and the summary counts this radio as failed, not
    // refused.
    QVERIFY2(run.err.contains(a.path() + QStringLiteral(": stopped: the radios' backups cannot "
                                                        "be kept (%1); it takes no more radios")
                                             .arg(reason)),
             qPrintable(run.err));
    QVERIFY2(run.out.contains("Written and verified: 0, failed: 1"), run.out.constData());
    // 501 was never written, so it must not appear as an ID in the log.
    QVERIFY(!readAll(log).contains(",501,"));
}

// A .taken file beside the log lists IDs already used; the fleet reports 7001 as not having
// reached the log, writes a row for it and gives the radio 7002.
void CliFleetTest::idTakenButNotLoggedIsNotGivenAgain() {
    // an earlier run wrote 7001 into a radio, and its row never reached the log
    const QString log = dir_.filePath(QStringLiteral("lost-row.csv"));
    QFile taken(log + QStringLiteral(".taken"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("7001\n");
    taken.close();
    SimRadio a(radioWithSerial("SNA"), {}, FastRadioQuietMs);
    const Run run =
        cli({"fleet", template_, "--port", a.path(), "--ids", "7001-7002", "--log", log});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("reached the log: 7001.")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("ID 7002: written and verified")),
             qPrintable(run.err));
    const QByteArray rows = readAll(log);
    // The note contains a comma, so the CSV writer may quote it; either form passes.
    QVERIFY(rows.contains(",7001,,unit ID taken, the radio's row was not logged,") ||
            rows.contains(",7001,,\"unit ID taken, the radio's row was not logged\","));
    QVERIFY(rows.contains(",SNA,7002,"));
}

QTEST_GUILESS_MAIN(CliFleetTest)
#include "tst_clifleet.moc"
