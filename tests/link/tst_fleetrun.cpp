// Fleet runs against several virtual radios at once, each with its own image and serial
// number: in the test's own rack of radios, and once on pseudo-terminals.

#include "eventwait.h"
#include "linkfixtures.h"
#include "radiorack.h"
#include "simradio.h"

#include "link/fleetrun.h"
#include "model/csvtext.h"
#include "model/fleetlog.h"
#include "model/settings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A radio of `bandCode` with serial number `serial`.
Image radioWithSerial(const QString& serial, quint8 bandCode = band::Uhf400) {
    // The serial goes in through the Serial setting's own edit, so it sits exactly where serialOf
    // later reads it back with settingText.
    Image image = makeRadioImage(bandCode);
    applyEdit(image, storeSerial(*findSetting(setting::Serial), serial));
    return image;
}

// The template: a new UHF image with a channel the radios do not have.
RadioData fleetTemplate() {
    // Two bytes set in channel record 5 of a prepared core image; the tests compare the 16 bytes
    // from channelRecord(5) in every radio's dump with data.image, so a match there shows the
    // write reached the radio.
    LinkTestData data;
    prepareCore(data);
    data.image[addr::channelRecord(5)] = 0x25;
    data.image[addr::channelRecord(5) + 1] = 0x61;
    return data;
}

// The dump is copied from offset 0 into a zero-filled Image, so any bytes past the dump's end read
// as zero; trimmed so a padded serial field still compares equal to "SNA".
QString serialOf(const QByteArray& image) {
    Image i{};
    std::copy(image.begin(), image.end(), i.begin());
    return settingText(i, *findSetting(setting::Serial)).trimmed();
}

// Unlike serialOf this is not trimmed: the tests compare it with three-digit unit IDs such as
// "101", and a radio that was not written keeps whatever text its own image holds.
QString botOf(const QByteArray& image) {
    Image i{};
    std::copy(image.begin(), image.end(), i.begin());
    return settingText(i, *findSetting(setting::BotCode));
}

// A run and what it showed of itself.
struct FleetRecorder {
    // Owned here so the lambdas below, which capture this, never outlive the run they listen to.
    std::unique_ptr<FleetRun> run;
    QList<QList<FleetPortState>> states; // per port, each change of state
    QList<FleetRadioEnd> ends;
    bool finished = false;

    // One empty list per port is added before any signal can fire, so the handler can index
    // states[index] directly; a state equal to the last one recorded is dropped, so repeated
    // progress reports within, say, Writing leave a single Writing entry.
    FleetRecorder(const RadioData& data, const FleetOptions& options)
        : run(std::make_unique<FleetRun>(data, options)) {
        for (int i = 0; i < options.ports.size(); ++i)
            states.append(QList<FleetPortState>());
        QObject::connect(run.get(), &FleetRun::portChanged,
                         [this](int index, const FleetPortStatus& s) {
                             QList<FleetPortState>& seen = states[index];
                             if (seen.isEmpty() || seen.last() != s.state) seen << s.state;
                         });
        // Ends arrive in whatever order the ports finish; results() sorts them afterwards.
        QObject::connect(run.get(), &FleetRun::radioEnded,
                         [this](int, const FleetRadioEnd& end) { ends << end; });
        QObject::connect(run.get(), &FleetRun::finished, [this] { finished = true; });
    }
    // Returns false at once when start() refuses the run; otherwise waits for finished, 20 s by
    // default, and returns false on timeout.
    bool startAndWait(int timeoutMs = 20000) {
        if (!run->start()) return false;
        return waitUntil([this] { return finished; }, timeoutMs);
    }
    // Each end becomes "serial:result", and the list is sorted so a comparison does not depend on
    // which port finished first; a radio whose serial was never read contributes an entry that
    // starts with ':'.
    QStringList results() const {
        QStringList out;
        for (const FleetRadioEnd& end : ends)
            out << end.row.serial + u':' + end.row.result;
        out.sort();
        return out;
    }
};

// Ports are listed in the order given, so port index i is radios[i]. A rack brings rackTimings and
// its own line maker; with no rack the ports are pseudo-terminals and use fastTimings. Unit IDs
// come from 101-199, which is why the first radios written in a fresh log get 101, 102 and so on.
template <typename Radio>
FleetOptions optionsFor(const QList<Radio*>& radios, const QString& logPath,
                        RadioRack* rack = nullptr) {
    FleetOptions options;
    for (Radio* radio : radios)
        options.ports << radio->path();
    options.timings = rack ? rackTimings() : fastTimings();
    if (rack) options.makeLine = rack->lineMaker();
    options.logPath = logPath;
    options.handOutUnitIds = true;
    options.unitIds = unitIdRange(QStringLiteral("101-199")).ids;
    return options;
}

// A log that cannot be opened gives an empty list; otherwise the heading is rows[0] and each
// result row follows it.
QList<QStringList> logRows(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QStringList> rows;
    for (const CsvRecord& r : parseCsv(f.readAll()))
        rows << r.fields;
    return rows;
}

} // namespace

class FleetRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Points XDG_DATA_HOME at a temporary folder so backups land there;
    // radioWithoutItsBackupIsNotWritten calls this again to undo its own redirection.
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void overPseudoTerminals();
    void everyRadioKeepsItsSerial_data();
    void everyRadioKeepsItsSerial();
    void faultFailsThatRadioAlone_data();
    void faultFailsThatRadioAlone();
    void resumedRunSkipsLoggedIds();
    void waitsForLateRadioThenForQuiet();
    void countNeverOvershoots_data();
    void countNeverOvershoots();
    void stopFinishesTheWriteOrAbortCutsIt_data();
    void stopFinishesTheWriteOrAbortCutsIt();
    void portThatCannotOpenIsLogged();
    void logThatFailsStopsThePortAndNoIdIsGivenTwice();
    void radioWithoutItsBackupIsNotWritten_data();
    void radioWithoutItsBackupIsNotWritten();

private:
    // Data home for the whole test, holding the backups that log column 6 names.
    QTemporaryDir dataHome_;
    // Holds each case's log file; every case uses a distinct name so rows from different cases
    // never mix.
    QTemporaryDir dir_;
};

// The real line: two virtual radio processes on pseudo-terminals, written at once.
void FleetRunTest::overPseudoTerminals() {
    // Each SimRadio is a separate process on its own pseudo-terminal, and both are ports of the
    // same run.
    SimRadio a(radioWithSerial("SNA"), {}, FastRadioQuietMs);
    SimRadio b(radioWithSerial("SNB"), {}, FastRadioQuietMs);
    const QString log = dir_.filePath(QStringLiteral("terminals.csv"));
    const RadioData data = fleetTemplate();
    FleetRecorder recorder(data, optionsFor<SimRadio>({&a, &b}, log));
    QVERIFY(recorder.startAndWait());
    QCOMPARE(recorder.results(),
             (QStringList{"SNA:written and verified", "SNB:written and verified"}));
    // Compared as a set: which radio receives 101 depends on which one reaches the write first.
    QCOMPARE((QSet<QString>{botOf(a.dumped()), botOf(b.dumped())}), (QSet<QString>{"101", "102"}));
    QCOMPARE(serialOf(b.dumped()), QStringLiteral("SNB"));
    // The template's channel reached the radio, while its serial (checked just above) stayed its
    // own.
    QCOMPARE(b.dumped().mid(addr::channelRecord(5), 16),
             bytesOf(data.image, addr::channelRecord(5), 16));
}

void FleetRunTest::everyRadioKeepsItsSerial_data() {
    QTest::addColumn<bool>("keepUninterpreted");
    QTest::newRow("template bytes") << false;
    QTest::newRow("radio keeps uninterpreted bytes") << true;
}

void FleetRunTest::everyRadioKeepsItsSerial() {
    QFETCH(bool, keepUninterpreted);
    RadioRack rack;
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"));
    RackRadio b(rack, QStringLiteral("SNB"), radioWithSerial("SNB"));
    RackRadio c(rack, QStringLiteral("SNC"), radioWithSerial("SNC"));
    // The data value goes into the name, so each row writes a fresh log rather than appending to
    // the other row's.
    const QString log = dir_.filePath(QStringLiteral("all-%1.csv").arg(keepUninterpreted));
    FleetOptions options = optionsFor<RackRadio>({&a, &b, &c}, log, &rack);
    options.keepUninterpreted = keepUninterpreted;
    const RadioData data = fleetTemplate();
    FleetRecorder recorder(data, options);
    QVERIFY(recorder.startAndWait());

    QCOMPARE(recorder.results(),
             (QStringList{"SNA:written and verified", "SNB:written and verified",
                          "SNC:written and verified"}));
    // Three written, none failed and none refused; faultFailsThatRadioAlone shows the order of the
    // three fields.
    QCOMPARE(recorder.run->counters(), (FleetCounters{3, 0, 0}));
    QSet<QString> ids;
    for (RackRadio* radio : {&a, &b, &c}) {
        const QByteArray image = radio->dumped();
        ids << botOf(image);
        QCOMPARE(image.mid(addr::channelRecord(5), 16),
                 bytesOf(data.image, addr::channelRecord(5), 16));
        // the radio's own bytes at 0x000-0x00F are 00 01 02 ...; the template's are FF
        QCOMPARE(quint8(image[0x005]), keepUninterpreted ? quint8(0x05) : quint8(0xFF));
    }
    // Three radios written from one fresh log get the first three IDs in the range, each exactly
    // once.
    QCOMPARE(ids, (QSet<QString>{"101", "102", "103"}));
    QCOMPARE(serialOf(a.dumped()), QStringLiteral("SNA"));
    QCOMPARE(serialOf(c.dumped()), QStringLiteral("SNC"));

    const QList<QStringList> rows = logRows(log);
    // The heading plus one row for each of the three radios.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], fleetLogHeading());
    for (const QStringList& row : rows.mid(1)) {
        QCOMPARE(row[2], QStringLiteral("K-904(UHF)"));
        QCOMPARE(row[3], QStringLiteral("400 - 520MHz"));
        // Column 6 names the backup file, and column 4's text appears in that file's path.
        QVERIFY(QFile::exists(row[6])); // the radio's own contents, kept before writing
        QVERIFY(row[6].contains(row[4]));
    }
}

void FleetRunTest::faultFailsThatRadioAlone_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<quint8>("bandCode");
    QTest::addColumn<QString>("result");
    // The ID is recorded against the radio once the write began, even if it then failed.
    QTest::addColumn<bool>("idUsed");    // the radio may hold its ID: not handed out again
    QTest::addColumn<QString>("serial"); // known once the check read completed
    // a radio that could not be read first is never written
    QTest::newRow("silent") << QStringList{"--fault", "silent"} << band::Uhf400
                            << "failed: The radio did not answer the opening frame. The radio "
                               "was not changed."
                            << false << QString();
    // After six answered blocks the seventh is lost, and the message counts blocks from 1 out of
    // the read's 54.
    QTest::newRow("stall") << QStringList{"--fault", "stall-after=6"} << band::Uhf400
                           << "failed: The radio stopped answering at block 7 of 54. The radio "
                              "was not changed."
                           << false << QString();
    // Twenty blocks of the 52-block write arrive, so the failure is at block 21; this radio had
    // been read, so its serial is known and it already holds the ID.
    QTest::newRow("cut off while writing")
        << QStringList{"--fault", "cut-write=20"} << band::Uhf400
        << "failed: The radio stopped answering at block 21 of 52. The radio now holds part of "
           "the new data and part of the old: write it again before using it."
        << true << "SNBAD";
    QTest::newRow("wrong byte") << QStringList{"--fault", "wrong-byte=0x35"} << band::Uhf400
                                << "failed: The radio does not hold what was written: the first "
                                   "difference is at address 0x035."
                                << true << "SNBAD";
    // No fault option: only the image's band differs, and the check read refuses the radio; that
    // counts as refused rather than failed.
    QTest::newRow("other band") << QStringList{} << band::Vhf134 << "refused: other model or band"
                                << false << "SNBAD";
}

void FleetRunTest::faultFailsThatRadioAlone() {
    QFETCH(QStringList, faults);
    QFETCH(quint8, bandCode);
    QFETCH(QString, result);
    QFETCH(bool, idUsed);
    QFETCH(QString, serial);
    RadioRack rack;
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"));
    // Only the middle radio carries the fault, which shows the neighbouring ports go on as normal.
    RackRadio bad(rack, QStringLiteral("SNBAD"), radioWithSerial("SNBAD", bandCode), faults);
    RackRadio c(rack, QStringLiteral("SNC"), radioWithSerial("SNC"));
    const QString log = dir_.filePath(QStringLiteral("fault-%1.csv").arg(QTest::currentDataTag()));
    FleetRecorder recorder(fleetTemplate(), optionsFor<RackRadio>({&a, &bad, &c}, log, &rack));
    QVERIFY(recorder.startAndWait());

    // When the serial is empty the entry begins with ':', and sorting puts it first.
    QStringList expected{"SNA:written and verified", serial + u':' + result,
                         "SNC:written and verified"};
    expected.sort();
    QCOMPARE(recorder.results(), expected);
    const bool refused = result.startsWith(QStringLiteral("refused"));
    // Two radios are always written; the faulty one counts either as a failure or, for the other
    // band, as a refusal.
    QCOMPARE(recorder.run->counters(), (FleetCounters{2, refused ? 0 : 1, refused ? 1 : 0}));
    QVERIFY(!recorder.run->allVerified());
    QCOMPARE(serialOf(a.dumped()), QStringLiteral("SNA"));
    QCOMPARE(serialOf(c.dumped()), QStringLiteral("SNC"));

    // the log names the faulty radio's ID only when the write began
    const QList<QStringList> rows = logRows(log);
    QCOMPARE(rows.size(), 4);
    // Column 7 holds the result and column 5 the unit ID; only the faulty radio's row has this
    // case's result.
    for (const QStringList& row : rows.mid(1))
        if (row[7] == result) QCOMPARE(row[5].isEmpty(), !idUsed);
}

// Rows already in the log for 101 and 103 make those IDs used, so two new radios receive the gaps
// 102 and 104.
void FleetRunTest::resumedRunSkipsLoggedIds() {
    RadioRack rack;
    const QString log = dir_.filePath(QStringLiteral("resume.csv"));
    FleetLogRow earlier;
    for (const char* id : {"101", "103"}) {
        earlier.unitId = QString::fromLatin1(id);
        earlier.result = QString::fromLatin1(fleetresult::Verified);
        // An empty return is taken as a row that was appended.
        QCOMPARE(appendFleetLog(log, earlier), QString());
    }
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"));
    RackRadio b(rack, QStringLiteral("SNB"), radioWithSerial("SNB"));
    FleetRecorder recorder(fleetTemplate(), optionsFor<RackRadio>({&a, &b}, log, &rack));
    QVERIFY(recorder.startAndWait());
    QCOMPARE((QSet<QString>{botOf(a.dumped()), botOf(b.dumped())}), (QSet<QString>{"102", "104"}));
    QCOMPARE(logRows(log).size(), 5); // heading, the two earlier rows, the two new ones
}

void FleetRunTest::waitsForLateRadioThenForQuiet() {
    RadioRack rack;
    // switched on 0.3 s after the run starts; switched off after four sessions: the one
    // that found it, the check, the write and the verify
    constexpr int awayMs = 300;
    // The rack radio answers only after awayMs and, per the options, stops answering after four
    // sessions.
    RackRadio late(rack, QStringLiteral("SNLATE"), radioWithSerial("SNLATE"),
                   {"--away", QString::number(awayMs), "--stay", "4"});
    FleetOptions options =
        optionsFor<RackRadio>({&late}, dir_.filePath(QStringLiteral("wait.csv")), &rack);
    // Waiting for radios, with count 1 so the port ends once one radio is done.
    options.waitForRadios = true;
    options.count = 1;
    FleetRecorder recorder(fleetTemplate(), options);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(recorder.startAndWait());
    // The run cannot have finished before the radio appeared.
    QVERIFY(clock.elapsed() >= awayMs);

    using S = FleetPortState;
    // After the verify the port waits for the line to go quiet, the radio leaving, then waits for
    // a next radio, and ends Done once count 1 is reached.
    QCOMPARE(recorder.states[0], (QList<S>{S::WaitingForRadio, S::Reading, S::Writing, S::Verifying,
                                           S::WaitingForQuiet, S::WaitingForRadio, S::Done}));
    QCOMPARE(recorder.results(), QStringList{"SNLATE:written and verified"});
    QCOMPARE(botOf(late.dumped()), QStringLiteral("101"));
}

void FleetRunTest::countNeverOvershoots_data() {
    QTest::addColumn<bool>("wait");
    QTest::newRow("each port its radio") << false;
    QTest::newRow("waiting for radios") << true;
}

// Three radios but a count of 2: the third must stay unwritten whether each port takes one radio
// or waits for more.
void FleetRunTest::countNeverOvershoots() {
    QFETCH(bool, wait);
    RadioRack rack;
    // waiting, each radio goes silent after being found, checked, written and verified
    const QStringList stay = wait ? QStringList{"--stay", "4"} : QStringList{};
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"), stay);
    RackRadio b(rack, QStringLiteral("SNB"), radioWithSerial("SNB"), stay);
    RackRadio c(rack, QStringLiteral("SNC"), radioWithSerial("SNC"), stay);
    FleetOptions options = optionsFor<RackRadio>(
        {&a, &b, &c}, dir_.filePath(QStringLiteral("count-%1.csv").arg(wait)), &rack);
    options.waitForRadios = wait;
    options.count = 2;
    FleetRecorder recorder(fleetTemplate(), options);
    QVERIFY(recorder.startAndWait());
    QCOMPARE(recorder.run->counters(), (FleetCounters{2, 0, 0}));
    int written = 0;
    for (RackRadio* radio : {&a, &b, &c})
        written += botOf(radio->dumped()).startsWith(u'1') && botOf(radio->dumped()).size() == 3;
    QCOMPARE(written, 2);
    // Only two radios are reported at all; the third never even produces an end.
    QCOMPARE(recorder.ends.size(), 2);
}

void FleetRunTest::stopFinishesTheWriteOrAbortCutsIt_data() {
    QTest::addColumn<int>("stops");
    QTest::addColumn<QString>("result");
    // One stop lets the write in progress finish and verify.
    QTest::newRow("stop") << 1 << "SNA:written and verified";
    // A second stop cuts off the write, leaving the radio half-written.
    QTest::newRow("stop twice") << 2 << "SNA:interrupted, half-written";
}

void FleetRunTest::stopFinishesTheWriteOrAbortCutsIt() {
    QFETCH(int, stops);
    QFETCH(QString, result);
    RadioRack rack;
    // stopped from the port's own notice of the fifth block, while the write goes on
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"));
    // A silent radio on port 1 with waitForRadios set: that port keeps waiting, so only the stop
    // can end it.
    RackRadio none(rack, QStringLiteral("SNNONE"), radioWithSerial("SNNONE"),
                   {"--fault", "silent"});
    FleetOptions options = optionsFor<RackRadio>(
        {&a, &none}, dir_.filePath(QStringLiteral("stop-%1.csv").arg(stops)), &rack);
    options.waitForRadios = true;
    FleetRecorder recorder(fleetTemplate(), options);
    QObject::connect(recorder.run.get(), &FleetRun::portChanged,
                     [&](int index, const FleetPortStatus& s) {
                         // isStopping guards the call so the stops are issued once, even though
                         // later block notices also reach this handler.
                         if (index == 0 && s.state == FleetPortState::Writing && s.block == 5 &&
                             !recorder.run->isStopping())
                             for (int i = 0; i < stops; ++i)
                                 recorder.run->stop();
                     });
    QVERIFY(recorder.startAndWait());
    QCOMPARE(recorder.results(), QStringList{result});
    // The stop also ends the port that had nothing to do.
    QCOMPARE(recorder.run->portStatus(1).state, FleetPortState::Done);
    QCOMPARE(recorder.run->portStatus(0).state, FleetPortState::Done);
}

void FleetRunTest::portThatCannotOpenIsLogged() {
    RadioRack rack;
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"));
    const QString log = dir_.filePath(QStringLiteral("noport.csv"));
    FleetOptions options = optionsFor<RackRadio>({&a}, log, &rack);
    // A second port whose path does not exist, next to a working one.
    options.ports << dir_.filePath(QStringLiteral("no-such-port"));
    FleetRecorder recorder(fleetTemplate(), options);
    QVERIFY(recorder.startAndWait());
    // One written and one failure, which is the port that would not open.
    QCOMPARE(recorder.run->counters(), (FleetCounters{1, 1, 0}));
    const QList<QStringList> rows = logRows(log);
    // Heading plus two rows; the failure row may be either one, depending on which port ended
    // first.
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows[1][7].startsWith(QStringLiteral("failed: ")) ||
            rows[2][7].startsWith(QStringLiteral("failed: ")));
}

void FleetRunTest::logThatFailsStopsThePortAndNoIdIsGivenTwice() {
    RadioRack rack;
    // The log becomes a folder while the first radio is read: its row cannot be written,
    // as on a full disk. The port waits for radios, so only the failure can end it.
    const QString log = dir_.filePath(QStringLiteral("lost.csv"));
    // The radio stops answering after four sessions, so the waiting port sees no further radio.
    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"), {"--stay", "4"});
    FleetOptions options = optionsFor<RackRadio>({&a}, log, &rack);
    options.waitForRadios = true;
    FleetRecorder first(fleetTemplate(), options);
    QStringList logErrors;
    QObject::connect(first.run.get(), &FleetRun::logFailed,
                     [&](const QString& error) { logErrors << error; });
    QObject::connect(first.run.get(), &FleetRun::portChanged, [&](int, const FleetPortStatus& s) {
        // Turning the log path into a folder makes the append of this radio's row fail.
        if (s.state == FleetPortState::Reading) QDir().mkpath(log);
    });
    QVERIFY(first.startAndWait());
    QCOMPARE(first.results(), QStringList{"SNA:written and verified"});
    QCOMPARE(botOf(a.dumped()), QStringLiteral("101"));
    // logFailed fires exactly once, and its text begins with the log's native path followed by ":
    // ".
    QCOMPARE(logErrors.size(), 1);
    QVERIFY2(logErrors[0].startsWith(QDir::toNativeSeparators(log) + QStringLiteral(": ")),
             qPrintable(logErrors[0]));
    const FleetPortStatus& stopped = first.run->portStatus(0);
    QCOMPARE(stopped.state, FleetPortState::Done);
    // The port's stopped reason begins "the log ", the only thing that could end a port waiting
    // for radios.
    QVERIFY2(stopped.stopped.startsWith(QStringLiteral("the log ")), qPrintable(stopped.stopped));

    // the next run, with a log that takes rows again: the ID the radio holds is logged
    // first and never handed out again
    QVERIFY(QDir(log).removeRecursively());
    RackRadio b(rack, QStringLiteral("SNB"), radioWithSerial("SNB"));
    FleetRecorder next(fleetTemplate(), optionsFor<RackRadio>({&b}, log, &rack));
    QString error, lostRows;
    // start() reports through its out-arguments: an empty error, and in lostRows the ID 101 that
    // radio SNA holds but that never reached the log.
    QVERIFY(next.run->start(&error, &lostRows));
    QVERIFY(waitUntil([&] { return next.finished; }, 20000));
    QCOMPARE(error, QString());
    // The lost ID is recorded before the run goes on, so 101 is not handed out again.
    QCOMPARE(lostRows, QStringLiteral("101"));
    QCOMPARE(botOf(b.dumped()), QStringLiteral("102"));
    const QList<QStringList> rows = logRows(log);
    QCOMPARE(rows.size(), 3);
    // The first data row is the lost 101 marked RowLost, and the second is this run's radio with
    // 102.
    QCOMPARE(rows[1][5], QStringLiteral("101"));
    QCOMPARE(rows[1][7], QString::fromLatin1(fleetresult::RowLost));
    QCOMPARE(rows[2][5], QStringLiteral("102"));

    // and once logged, it is no news to the run after
    FleetRecorder third(fleetTemplate(), optionsFor<RackRadio>({&b}, log, &rack));
    lostRows.clear();
    // With 101 now logged there is nothing lost to report, and after 101 and 102 the next free ID
    // is 103.
    QVERIFY(third.run->start(&error, &lostRows));
    QVERIFY(waitUntil([&] { return third.finished; }, 20000));
    QCOMPARE(lostRows, QString());
    QCOMPARE(botOf(b.dumped()), QStringLiteral("103"));
}

void FleetRunTest::radioWithoutItsBackupIsNotWritten_data() {
    QTest::addColumn<bool>("writeWithoutBackup");
    QTest::newRow("not written, the port stops") << false;
    QTest::newRow("written all the same") << true;
}

void FleetRunTest::radioWithoutItsBackupIsNotWritten() {
    QFETCH(bool, writeWithoutBackup);
    RadioRack rack;
    // A file named backups sits where the backup folder under K-904 would go, so the folder cannot
    // be made.
    QTemporaryDir blocked; // a file where the backup folder should be
    QVERIFY(QDir(blocked.path()).mkpath(QStringLiteral("K-904")));
    QFile blocker(blocked.filePath(QStringLiteral("K-904/backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocked.path().toLocal8Bit());
    // Restores the test's own data home however this function returns.
    const auto restore = qScopeGuard([this] { initTestCase(); });

    RackRadio a(rack, QStringLiteral("SNA"), radioWithSerial("SNA"), {"--stay", "4"});
    const QString log = dir_.filePath(QStringLiteral("nobackup-%1.csv").arg(writeWithoutBackup));
    FleetOptions options = optionsFor<RackRadio>({&a}, log, &rack);
    // Without waiting, the port would end after its one radio anyway; with it, only the refusal
    // ends the port.
    options.waitForRadios = !writeWithoutBackup; // only the refusal can end that port
    options.count = 1;
    options.writeWithoutBackup = writeWithoutBackup;
    FleetRecorder recorder(fleetTemplate(), options);
    QVERIFY(recorder.startAndWait());

    const QList<QStringList> rows = logRows(log);
    // Heading plus a single row for the one radio.
    QCOMPARE(rows.size(), 2);
    const QString reason = QDir::toNativeSeparators(blocker.fileName()) +
                           QStringLiteral(": the folder cannot be made");
    if (writeWithoutBackup) {
        QCOMPARE(recorder.results(), QStringList{"SNA:written and verified"});
        // Written anyway: the row's backup column states why nothing was kept.
        QCOMPARE(rows[1][6], QStringLiteral("not kept: ") + reason);
        QCOMPARE(botOf(a.dumped()), QStringLiteral("101"));
        return;
    }
    QCOMPARE(recorder.results(),
             QStringList{QStringLiteral("SNA:failed: The radio's data could not be kept in the "
                                        "backup folder: %1 The radio was not changed.")
                             .arg(reason)});
    // The radio was refused before any ID went to it, so column 5 stays empty and the radio does
    // not hold 101.
    QCOMPARE(rows[1][5], QString()); // no ID went to the radio
    QVERIFY(botOf(a.dumped()) != QStringLiteral("101"));
    QVERIFY(recorder.run->portStatus(0).stopped.contains(reason));
}

// A test main without a GUI; the runs need only an event loop.
QTEST_GUILESS_MAIN(FleetRunTest)
#include "tst_fleetrun.moc"
