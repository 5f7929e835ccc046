// Program > Fleet Write as the main window runs it, against several virtual radios in the
// test's rack (and once on pseudo-terminals, for the serial port's own path): the user ticks
// ports, types paths, starts and stops; message boxes are answered by script.

#include "shellfixture.h"
#include "testradios.h"

#include "../link/eventwait.h"
#include "../link/linkfixtures.h"

#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "linkui/fleetwindow.h"
#include "model/channel.h"
#include "model/settings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

// Drives the fleet-write window through the shell's FleetWrite command. Each test puts a script on
// the fixture's desktop that receives the dialog, fills its fields, presses its buttons and
// captures table rows, labels and captions; the checks then run after the command returns. Radios
// come from TestRadios plugged into the fixture, and their dumped memory is decoded back through
// the setting catalogue to check serial numbers and unit IDs. Scripted answers to message boxes,
// and the texts recorded in f.messages, cover the save question, refusals and warnings. One test
// builds FleetWindow directly to check the question asked when handed-out IDs would never be sent.
template <typename T> T* child(QDialog& d, const char* name) {
    return d.findChild<T*>(QLatin1String(name));
}

QPushButton* button(QDialog& d, const char* name) {
    return child<QPushButton>(d, name);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so it compares equal to an empty file rather
    // than failing here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The table as the user reads it: one line per row, its cells joined by "|".
QStringList tableText(QDialog& d) {
    auto* table = child<QTableWidget>(d, "sgPorts");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        // Empty cells leave adjacent bars: a waiting row reads as path, status, four empty cells
        // and "0", e.g. "<path>|Waiting for a radio||||0".
        rows << cells.join(u'|');
    }
    return rows;
}

// What a screen reader hears of a cell, through the toolkit's accessibility interface.
QString spokenCell(QDialog& d, int row, int column) {
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(child<QTableWidget>(d, "sgPorts"));
    // Without an accessible table the result is an empty string, so the caller's comparison fails
    // instead of dereferencing null.
    if (!table || !table->tableInterface()) return {};
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QString();
}

Image radioWithSerial(const QString& serial, quint8 bandCode = band::Uhf400) {
    // A stock image for the band gets the serial through the setting's own encoder and applyEdit,
    // so the radio holds it like any edited setting.
    Image image = makeRadioImage(bandCode);
    applyEdit(image, storeSerial(*findSetting(setting::Serial), serial));
    return image;
}

QString settingOf(const QByteArray& bytes, const char* key) {
    Image image{};
    // The dump is copied into a zero-filled Image and one setting is decoded from it; the result
    // is trimmed, so comparisons ignore whitespace around the decoded text.
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return settingText(image, *findSetting(key)).trimmed();
}

// A template whose radios send their unit IDs: channel 1 in use with PTT ID on, and the
// PTT ID mode (BOT, EOT, BOTH) given.
RadioData sendingTemplate(const RadioData& data, int pttIdMode = 0, bool pttIdOn = true) {
    RadioData out = data;
    // Equal receive and transmit frequencies put channel 1 in use, so the radios have a channel
    // that can send the code.
    putChannelFrequency(out.image, 1, FieldRxFreq, Frequency(44600625));
    putChannelFrequency(out.image, 1, FieldTxFreq, Frequency(44600625));
    // the radio stores PTT ID inverted: a clear bit is on
    putChannelFlag(out.image, 1, FieldPttId, !pttIdOn);
    // The mode is stored as an index into the setting's choices, applied to the copy; the caller's
    // data stays unchanged.
    applyEdit(out.image, storeSettingIndex(out.image, *findSetting(setting::PttIdMode), pttIdMode));
    return out;
}

// The document saved under a name, as a dealer keeps a template.
void saveDocument(ShellFixture& f) {
    // The save name is in place before save() runs. Tests that save first avoid the
    // unsaved-changes question, which unsavedDocumentIsOfferedForSaving checks on its own.
    f.desktop.saveNames = {f.dir.filePath(QStringLiteral("fleet.dat"))};
    f.frame->files().save();
}

} // namespace

class FleetWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // the radios' backups go to the test's own folder, not the user's
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void writesEveryTickedPort_data();
    void writesEveryTickedPort();
    void refusesToStartWithoutWhatItNeeds_data();
    void refusesToStartWithoutWhatItNeeds();
    void stopEndsAWaitingRun();
    void portWithoutBackupsStopsBeforeWriting_data();
    void portWithoutBackupsStopsBeforeWriting();
    void failureReadsInTheChosenLanguage();
    void unsavedDocumentIsOfferedForSaving_data();
    void unsavedDocumentIsOfferedForSaving();
    void asksWhenUnitIdsWouldNotBeSent_data();
    void asksWhenUnitIdsWouldNotBeSent();
    void speaksTheChosenLanguage();

private:
    // This folder lives as long as the test object, so XDG_DATA_HOME stays valid for every test;
    // portWithoutBackupsStopsBeforeWriting calls initTestCase again to point back at it.
    QTemporaryDir dataHome_;
};

void FleetWindowTest::writesEveryTickedPort_data() {
    QTest::addColumn<Wire>("wire");
    QTest::newRow("radios in the rack") << Wire::Rack;
    QTest::newRow("radios on serial ports") << Wire::Terminal;
}

void FleetWindowTest::writesEveryTickedPort() {
    QFETCH(Wire, wire);
    // Each radio gets its own serial, so the table and the dumps show whether every port kept its
    // own radio's number.
    const QStringList serials{"K904A0001", "K904A0002", "K904A0003"};
    TestRadios rack(wire);
    QList<TestRadio*> radios;
    for (const QString& serial : serials)
        radios << &rack.add(radioWithSerial(serial));
    ShellFixture f;
    rack.plugInto(f);
    // The template sends unit IDs, so handing them out raises no warning question and the run
    // starts at once.
    f.document().takeData(sendingTemplate(f.document().data()));
    saveDocument(f);
    const QString logPath = f.dir.filePath(QStringLiteral("fleet-log.csv"));

    QStringList whileRunning, after;
    QString counters, spoken;
    bool closedWhileRunning = true, finished = false;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        // a port the list does not show, typed as a path
        for (const TestRadio* radio : radios) {
            child<QLineEdit>(d, "eTypedPort")->setText(radio->path());
            QTest::mouseClick(button(d, "btnAddPort"), Qt::LeftButton);
        }
        child<QLineEdit>(d, "eLog")->setText(logPath);
        child<QCheckBox>(d, "cbUnitIds")->setChecked(true);
        child<QLineEdit>(d, "eUnitIds")->setText(QStringLiteral("101-199"));
        QTest::mouseClick(button(d, "btnStart"), Qt::LeftButton);
        // Captured straight after Start: all three typed ports must already have rows while the
        // run is going.
        whileRunning = tableText(d);
        // the window stays while radios are being written
        QTest::mouseClick(button(d, "btnClose"), Qt::LeftButton);
        d.reject();
        // Both the Close button and reject() are tried while radios are written; the window must
        // still be visible afterwards, and the refusal text is the first message recorded.
        closedWhileRunning = !d.isVisible();
        // Start is enabled again only when the run has ended; the thirty-second limit bounds the
        // three writes.
        finished = waitUntil([&] { return button(d, "btnStart")->isEnabled(); }, 30000);
        after = tableText(d);
        spoken = spokenCell(d, 0, 2);
        counters = child<QLabel>(d, "lCounters")->text();
        QTest::mouseClick(button(d, "btnClose"), Qt::LeftButton);
        // The script's return value becomes the dialog's result as the command sees it.
        return d.result();
    };
    f.run(QLatin1String(command::FleetWrite));

    QVERIFY(finished);
    QVERIFY(!closedWhileRunning);
    QCOMPARE(f.messages.texts.value(0), QStringLiteral("Stop the run before closing the window."));
    QCOMPARE(whileRunning.size(), 3);
    QCOMPARE(counters, QStringLiteral("Done: 3    Failed: 0    Refused: 0"));
    // each radio kept its serial number and got an ID of its own
    QStringList ids;
    for (int i = 0; i < radios.size(); ++i) {
        // Rows follow the order the ports were added; columns are port, state, last radio, serial
        // and unit ID.
        const QStringList cells = after[i].split(u'|');
        QCOMPARE(cells.value(0), radios[i]->path());
        QCOMPARE(cells.value(1), QStringLiteral("Finished"));
        QCOMPARE(cells.value(2), QStringLiteral("Written and verified"));
        QCOMPARE(cells.value(3), serials[i]);
        const QByteArray dumped = radios[i]->dumped();
        QCOMPARE(settingOf(dumped, setting::Serial), serials[int(i)]);
        // The ID shown in the table must be the one written, as the BOT code, into that radio's
        // memory.
        QCOMPARE(settingOf(dumped, setting::BotCode), cells.value(4));
        ids << cells.value(4);
    }
    // Sorting drops the order in which radios took their IDs; the range 101-199 must give three
    // distinct IDs from its start.
    ids.sort();
    QCOMPARE(ids, (QStringList{"101", "102", "103"}));
    // a screen reader says a cell with its port and its column
    QCOMPARE(spoken, radios[0]->path() + QStringLiteral(", Last radio: Written and verified"));
    // a heading and a row per radio, and the path kept for next time
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Four newlines: the heading plus one line for each of the three radios.
    QCOMPARE(log.readAll().count('\n'), 4);
    QCOMPARE(f.settings().fleetChoices().logPath, logPath);
}

void FleetWindowTest::refusesToStartWithoutWhatItNeeds_data() {
    QTest::addColumn<bool>("port");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("message");
    QTest::newRow("no port") << false << "fleet.csv"
                             << ""
                             << "Tick at least one port.";
    QTest::newRow("no log") << true << ""
                            << ""
                            << "Choose the log file: every radio is recorded in it.";
    QTest::newRow("no IDs") << true << "fleet.csv"
                            << " "
                            << "Give the unit IDs: a file with one ID per line, or a range "
                               "such as 101-199.";
    QTest::newRow("IDs past the DTMF digits")
        << true << "fleet.csv"
        << "1-" + QString(17, u'9') << "The unit IDs cannot be used: ";
}

void FleetWindowTest::refusesToStartWithoutWhatItNeeds() {
    QFETCH(bool, port);
    QFETCH(QString, log);
    QFETCH(QString, ids);
    QFETCH(QString, message);
    ShellFixture f(true, {QStringLiteral("ttyUSB0")});
    saveDocument(f);
    // An empty name leaves no log chosen, which is the "no log" row's refusal.
    f.useFleetLog(log.isEmpty() ? QString() : f.dir.filePath(log));
    bool running = true;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        // a listed port is offered unticked unless it is the configured one
        auto* table = child<QTableWidget>(d, "sgPorts");
        table->item(0, 0)->setCheckState(port ? Qt::Checked : Qt::Unchecked);
        // An empty string leaves unit IDs off; a single space turns them on with a blank range,
        // which must be refused.
        if (!ids.isEmpty()) {
            child<QCheckBox>(d, "cbUnitIds")->setChecked(true);
            child<QLineEdit>(d, "eUnitIds")->setText(ids);
        }
        QTest::mouseClick(button(d, "btnStart"), Qt::LeftButton);
        // Sampled right after Start: a refused run never enables Stop.
        running = button(d, "btnStop")->isEnabled();
        d.reject();
        return d.result();
    };
    f.run(QLatin1String(command::FleetWrite));
    QVERIFY(!running);
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY2(f.messages.texts[0].startsWith(message), qPrintable(f.messages.texts[0]));
    // The refusal comes before anything is written, so no log file appears even when a log path
    // was given.
    QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("fleet.csv"))));
}

void FleetWindowTest::stopEndsAWaitingRun() {
    // a radio that is not switched on yet
    TestRadios radios;
    // The radio is away when the run starts, so the port stays in the waiting state until Stop.
    TestRadio& radio = radios.add(makeRadioImage(band::Uhf400), {"--away", "60000"});
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(radio.path());
    // Setting the port as configured and as existing makes it the row the window offers already
    // ticked.
    f.desktop.existing = {radio.path()};
    f.useFleetLog(f.dir.filePath(QStringLiteral("fleet.csv")));
    saveDocument(f);
    QString waiting, stopCaption, after;
    bool finished = false;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        // the configured port is ticked for the user
        child<QCheckBox>(d, "cbWait")->setChecked(true);
        QTest::mouseClick(button(d, "btnStart"), Qt::LeftButton);
        // Waits for the row to have cells, so the waiting state is read only after the port has
        // started.
        waitUntil([&] { return tableText(d).value(0).contains(u'|'); }, 2000);
        waiting = tableText(d).value(0);
        QTest::mouseClick(button(d, "btnStop"), Qt::LeftButton);
        // The caption is read after the first press only, so the run ends as a normal stop rather
        // than a cut-off.
        stopCaption = button(d, "btnStop")->text();
        finished = waitUntil([&] { return button(d, "btnStart")->isEnabled(); }, 5000);
        after = tableText(d).value(0);
        d.reject();
        return d.result();
    };
    f.run(QLatin1String(command::FleetWrite));
    QVERIFY(finished);
    QCOMPARE(waiting, radio.path() + QStringLiteral("|Waiting for a radio||||0"));
    // pressed again, Stop would cut the ports off
    QCOMPARE(stopCaption, QStringLiteral("Cu&t Off"));
    // After Stop the row is Finished with nothing written, and no message box was raised.
    QCOMPARE(after, radio.path() + QStringLiteral("|Finished||||0"));
    QVERIFY(f.messages.texts.isEmpty());
}

void FleetWindowTest::portWithoutBackupsStopsBeforeWriting_data() {
    QTest::addColumn<bool>("force");
    QTest::newRow("stops before writing") << false;
    QTest::newRow("written when the user says so") << true;
}

void FleetWindowTest::portWithoutBackupsStopsBeforeWriting() {
    QFETCH(bool, force);
    // a file where the backup folder should be: the folder cannot be made
    QTemporaryDir blocked;
    QVERIFY(QDir(blocked.path()).mkpath(QStringLiteral("K-904")));
    QFile blocker(blocked.filePath(QStringLiteral("K-904/backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The blocked folder replaces the test data home only for this test.
    qputenv("XDG_DATA_HOME", blocked.path().toLocal8Bit());
    // The guard calls initTestCase on every way out, including a failed QVERIFY that returns
    // early, so later tests get the test's own data home back.
    const auto restore = qScopeGuard([this] { initTestCase(); });

    const Image radioImage = radioWithSerial(QStringLiteral("K904B0001"));
    TestRadios radios;
    TestRadio& radio = radios.add(radioImage);
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(radio.path());
    f.desktop.existing = {radio.path()};
    f.useFleetLog(f.dir.filePath(QStringLiteral("fleet.csv")));
    saveDocument(f);
    QStringList after;
    bool finished = false;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        // waiting for radios: only the refusal ends the port
        child<QCheckBox>(d, "cbWait")->setChecked(!force);
        child<QCheckBox>(d, "cbNoBackup")->setChecked(force);
        QTest::mouseClick(button(d, "btnStart"), Qt::LeftButton);
        finished = waitUntil([&] { return button(d, "btnStart")->isEnabled(); }, 20000);
        after = tableText(d).value(0).split(u'|');
        d.reject();
        return d.result();
    };
    f.run(QLatin1String(command::FleetWrite));
    QVERIFY(finished);
    if (force) {
        QCOMPARE(after.value(2), QStringLiteral("Written and verified"));
        // QTRY_VERIFY retries until the dump differs from the image the radio started with, i.e.
        // the write really changed it.
        QTRY_VERIFY(radio.dumped() !=
                    QByteArray(reinterpret_cast<const char*>(radioImage.data()), addr::ImageSize));
        return;
    }
    // The reason quotes the blocking file in native separators, and the same text appears in both
    // the state and the last-radio cells.
    const QString reason = QDir::toNativeSeparators(blocker.fileName()) +
                           QStringLiteral(": the folder cannot be made");
    QCOMPARE(after.value(1),
             QStringLiteral("Takes no more radios: the radios' backups cannot be kept (%1)")
                 .arg(reason));
    QCOMPARE(after.value(2),
             QStringLiteral("Failed: The radio's data could not be kept in the backup folder: "
                            "%1 The radio was not changed.")
                 .arg(reason));
    // Hex with spaces makes a mismatch print readable bytes. Equality proves that the radio was
    // left exactly as it started.
    QTRY_COMPARE(
        radio.dumped().toHex(' '),
        QByteArray(reinterpret_cast<const char*>(radioImage.data()), addr::ImageSize).toHex(' '));
}

void FleetWindowTest::failureReadsInTheChosenLanguage() {
    // a radio that stores a byte wrongly fails its verify
    TestRadios radios;
    // The injected fault makes the verify after writing fail, so the row ends with a failure
    // reason.
    TestRadio& radio = radios.add(makeRadioImage(band::Uhf400), {"--fault", "wrong-byte=0x35"});
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(radio.path());
    f.desktop.existing = {radio.path()};
    // Index 1 matches the Chinese entry used in the other tests.
    f.useLanguage(QStringLiteral("Chinese"), 1);
    const QString logPath = f.dir.filePath(QStringLiteral("fleet.csv"));
    f.useFleetLog(logPath);
    saveDocument(f);
    QString lastRadio;
    bool finished = false;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        QTest::mouseClick(button(d, "btnStart"), Qt::LeftButton);
        finished = waitUntil([&] { return button(d, "btnStart")->isEnabled(); }, 20000);
        lastRadio = tableText(d).value(0).split(u'|').value(2);
        d.reject();
        return d.result();
    };
    f.run(QLatin1String(command::FleetWrite));
    QVERIFY(finished);
    const IniFile chinese(f.programDir() + QStringLiteral("Chinese.Ini"));
    const QString failed = chinese.readString(QLatin1String(langkey::FleetWrite),
                                              QStringLiteral("sFailed.Caption"), {});
    QVERIFY(!failed.isEmpty());
    // the reason too is the user's language, not the log's English
    QVERIFY2(lastRadio.startsWith(failed.section(u'%', 0, 0)), qPrintable(lastRadio));
    const QString reason = lastRadio.mid(failed.section(u'%', 0, 0).size());
    QVERIFY(!reason.isEmpty());
    // A character above 0x2E80 never occurs in plain ASCII text, so the reason cannot be the
    // English one.
    QVERIFY2(
        std::any_of(reason.begin(), reason.end(), [](QChar c) { return c.unicode() > 0x2E80; }),
        qPrintable(reason));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log keeps English wording whatever the window's language.
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("failed: ")));
}

void FleetWindowTest::unsavedDocumentIsOfferedForSaving_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("logged"); // the template as the log names it; empty: no run
    QTest::newRow("Cancel: no window, nothing saved") << Answer::Cancel << false << false << "";
    QTest::newRow("Yes: saved, then the window") << Answer::Yes << true << true << "";
    QTest::newRow("No: what the document holds now, named unsaved in the log")
        << Answer::No << true << false << " (unsaved changes)";
}

void FleetWindowTest::unsavedDocumentIsOfferedForSaving() {
    QFETCH(Answer, answer);
    QFETCH(bool, windowShown);
    QFETCH(bool, saved);
    QFETCH(QString, logged);
    TestRadios radios;
    TestRadio& radio = radios.add(radioWithSerial("SNU"));
    ShellFixture f;
    radios.plugInto(f);
    const QString file = f.dir.filePath(QStringLiteral("template.dat"));
    f.desktop.saveNames = {file};
    // Saving first gives a template file on disk; the edit that follows makes the document differ
    // from it.
    f.frame->files().save();
    const QByteArray onDisk = readAll(file);
    f.edit(addr::SquelchLevel, 3);
    QVERIFY(f.modified());
    // The first scripted answer goes to the save question raised before the window opens.
    f.messages.answers = {answer};
    const QString logPath = f.dir.filePath(QStringLiteral("unsaved.csv"));
    QString templateLine;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        // The first label holds the template line; value(0) yields an empty string if the window
        // has no label.
        templateLine = d.findChildren<QLabel*>().value(0)->text();
        // Only the No row runs a radio, so the log has a template line to check.
        if (!logged.isEmpty()) {
            child<QLineEdit>(d, "eTypedPort")->setText(radio.path());
            QTest::mouseClick(button(d, "btnAddPort"), Qt::LeftButton);
            child<QLineEdit>(d, "eLog")->setText(logPath);
            QTest::mouseClick(button(d, "btnStart"), Qt::LeftButton);
            waitUntil([&] { return button(d, "btnStart")->isEnabled(); }, 20000);
        }
        d.reject();
        return d.result();
    };
    f.run(QLatin1String(command::FleetWrite));

    // asked first, never saved unasked
    QCOMPARE(f.messages.texts.value(0), QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(f.log.contains(QStringLiteral("dialog:fFleetWrite")), windowShown);
    // The file changes on disk only when the answer was Yes, and the document stays modified
    // otherwise.
    QCOMPARE(readAll(file) != onDisk, saved);
    QCOMPARE(f.modified(), !saved);
    if (!windowShown) return;
    QCOMPARE(templateLine.contains(u"with changes not saved to the file"), !saved);
    if (logged.isEmpty()) return;
    // the radio got what the document holds now, the log names the template and its state
    QCOMPARE(quint8(radio.dumped().at(addr::SquelchLevel)), quint8(3));
    const QList<QByteArray> lines = readAll(logPath).split('\n');
    QVERIFY2(lines.value(1).endsWith(QDir::toNativeSeparators(file).toUtf8() + logged.toUtf8()),
             lines.value(1).constData());
}

void FleetWindowTest::asksWhenUnitIdsWouldNotBeSent_data() {
    QTest::addColumn<bool>("pttIdOn");
    QTest::addColumn<int>("mode");          // BOT, EOT, BOTH
    QTest::addColumn<QStringList>("named"); // what the question names; empty: none asked
    const QString channel = QStringLiteral("no channel of the template has PTT ID on");
    const QString eot = QStringLiteral("the PTT ID mode is EOT");
    QTest::newRow("a channel sends the BOT code") << true << 0 << QStringList();
    QTest::newRow("a channel sends both codes") << true << 2 << QStringList();
    QTest::newRow("no channel with PTT ID") << false << 0 << QStringList{channel};
    QTest::newRow("the mode sends only the EOT code") << true << 1 << QStringList{eot};
    QTest::newRow("neither") << false << 1 << QStringList{channel, eot};
}

void FleetWindowTest::asksWhenUnitIdsWouldNotBeSent() {
    QFETCH(bool, pttIdOn);
    QFETCH(int, mode);
    QFETCH(QStringList, named);
    ShellFixture f;
    FleetChoices choices;
    // A port path that does not exist: only the start decision is checked, not a write.
    choices.ports = {QStringLiteral("/dev/k904-no-such-port")};
    choices.logPath = f.dir.filePath(QStringLiteral("ids.csv"));
    choices.handOutUnitIds = true;
    choices.unitIds = QStringLiteral("101-199");
    // Built directly, with the template's PTT ID setting and mode from the data row, so start()
    // sees exactly those channels.
    FleetWindow window(sendingTemplate(f.document().data(), mode, pttIdOn),
                       f.dir.filePath(QStringLiteral("t.dat")), f.db->language, {}, choices,
                       fastTimings(), Catalogue::builtIn().baudRate());
    // No is the scripted answer to the warning question, so in the warning rows start() must not
    // begin a run.
    f.messages.answers = {Answer::No};
    window.show();
    window.start();
    if (named.isEmpty()) {
        QVERIFY(f.messages.texts.isEmpty());
        QVERIFY(window.run());
        // In the rows without a question the run does begin, and the test waits for it to end
        // before the window goes away.
        QVERIFY(waitUntil([&] { return !window.isRunning(); }, 10000));
        return;
    }
    QCOMPARE(f.messages.texts.size(), 1);
    QCOMPARE(f.messages.kinds[0], BoxKind::WarningQuestion);
    const QString& text = f.messages.texts[0];
    QVERIFY2(text.startsWith(u"The radios will never send the unit IDs handed out:"),
             qPrintable(text));
    for (const QString& what : named)
        QVERIFY2(text.contains(what), qPrintable(text));
    // Each reason is on its own "\n- " line: the "neither" row gives two, the single-reason rows
    // one.
    QCOMPARE(text.count(u"\n- "), named.size());
    // No starts nothing
    QVERIFY(!window.run());
}

void FleetWindowTest::speaksTheChosenLanguage() {
    ShellFixture f;
    saveDocument(f);
    f.useLanguage(QStringLiteral("Chinese"), 1);
    QStringList shown;
    // Rejected is returned directly, since the dialog is closed without a run.
    f.desktop.dialogScript = [&shown](QDialog& d) {
        d.show();
        auto* table = child<QTableWidget>(d, "sgPorts");
        shown << d.windowTitle() << button(d, "btnStart")->text()
              << table->horizontalHeaderItem(1)->text() << child<QLabel>(d, "lCounters")->text();
        d.reject();
        return int(QDialog::Rejected);
    };
    f.run(QLatin1String(command::FleetWrite));
    const IniFile chinese(f.programDir() + QStringLiteral("Chinese.Ini"));
    const QString section = QLatin1String(langkey::FleetWrite);
    const auto text = [&](const char* key) {
        return chinese.readString(section, QLatin1String(key), {});
    };
    const QStringList expected{text("fFleetWrite.Caption"), text("btnStart.Caption"),
                               text("sgPorts.2"), text("sCounters.Caption").arg(0).arg(0).arg(0)};
    // A missing key would read as empty, and two empty strings would compare equal, so the
    // expected texts must all be present.
    QVERIFY(!expected.contains(QString()));
    QCOMPARE(shown, expected);
}

QTEST_MAIN(FleetWindowTest)
#include "tst_fleetwindow.moc"
