// The write window against virtual radios in the test's rack (one case on a pseudo-terminal,
// for the serial port's own path): every write reads the radio first and keeps its serial number;
// the verify box; a write cut off; a radio that cannot be read. The user presses Ok, message boxes
// are answered by script.

#include "shellfixture.h"
#include "testradios.h"

#include "../link/eventwait.h"
#include "../link/linkfixtures.h"

#include "app/editorkind.h"
#include "app/sysinfo.h"
#include "i18n/languagekeys.h"
#include "linkui/writeradiowindow.h"
#include "model/backup.h"
#include "model/document.h"
#include "model/imagedefaults.h"
#include "model/settings.h"

#include "model/catalogue.h"
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

#include <QtTest>

namespace {

// Drives the main window's write and read commands against simulated radios and checks three
// things: what the user is told, what ends up in the radio, and what lands in the document and the
// backup folder. Each test builds a radio image with radioImage and plugs a TestRadios rack into a
// ShellFixture. playUser then installs a script that presses Ok, waits for the expected number of
// scripted message boxes and cancels the window if it is still open. f.messages records texts and
// box kinds in order and answers from its answers list. kComError is the first line of the
// messages for a port that stops answering.
const QString kComError =
    QStringLiteral("Please check all cable connections and the communication port settings.");

// A radio's image of the band, with a byte the program would repair when it takes it.
Image radioImage(quint8 bandCode) {
    // The model comes from the first built-in model, with the name T47C and the given band code. A
    // fixed creation time keeps the image the same on every run.
    RadioData data;
    data.model = Catalogue::builtIn().withModel(Catalogue::builtIn().firstModel(),
                                                QStringLiteral("T47C"), bandCode);
    buildNewImage(data, QDateTime(QDate(2023, 2, 3), QTime(4, 5, 6)));
    Image image = data.image;
    // readKeepsABackup expects this byte to be kept as it is in the backup but to read as 5 in the
    // document.
    image[addr::SquelchLevel] = 0x0A;
    return image;
}

// Copies count bytes starting at from; the defaults give the whole image. from + count must not
// pass the image's end.
QByteArray bytes(const Image& image, int from = 0, int count = addr::ImageSize) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + from, count);
}

// Encodes serial with the program's own serial setting on an empty image and cuts out its field.
// Expected bytes therefore follow the same encoding as the write.
QByteArray serialBytes(const QString& serial) {
    Image image{};
    applyEdit(image, storeSerial(*findSetting(setting::Serial), serial));
    return bytes(image, addr::SerialNumber, addr::DateTimeFieldSize);
}

// The channels and settings, where the radio must hold the document's bytes.
QByteArray channelsAndSettings(const QByteArray& image) {
    // Everything before ModelMarker, as spaced hex so a failure shows readable bytes. The serial
    // number and band, which these tests expect to differ between radio and document, are left out
    // of the comparison.
    return image.left(addr::ModelMarker).toHex(' ');
}

// Looks the button up by object name; null if the dialog has none.
QPushButton* button(QDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QLatin1String(name));
}

// Null if the dialog has no check box of that name, which verifyIsOnAndRemembered relies on for
// cbCheck.
QCheckBox* box(QDialog& d, const char* name) {
    return d.findChild<QCheckBox*>(QLatin1String(name));
}

bool pressOk(QDialog& d) {
    QPushButton* ok = button(d, "btnOk");
    // Gives up after 5 s without clicking. Callers then skip the waits that would follow a started
    // write.
    if (!waitUntil([ok] { return ok->isEnabled(); }, 5000)) return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return true;
}

// The next dialog: `script` plays the user, then the window is closed with Cancel.
void playUser(ShellFixture& f, std::function<void(QDialog&)> script) {
    // The fixture calls this in place of running the dialog, and d.result() is handed back as its
    // outcome. The script runs while the window works, so its waits let the write and the message
    // boxes happen.
    f.desktop.dialogScript = [script](QDialog& d) {
        d.show();
        script(d);
        // A window that closed itself is not clicked again.
        if (d.isVisible()) QTest::mouseClick(button(d, "btnCancel"), Qt::LeftButton);
        return d.result();
    };
}

bool messagesShown(ShellFixture& f, int count) {
    // Waits for at least count recorded messages. The 20 s limit covers a whole transfer taking
    // place before the message.
    return waitUntil([&f, count] { return f.messages.texts.size() >= count; }, 20000);
}

bool readyAgain(QDialog& d) {
    // After an outcome the write window is expected to stay open with Ok enabled again, ready for
    // another write.
    return waitUntil([&] { return button(d, "btnOk")->isEnabled(); }, 5000) && d.isVisible();
}

int backupCount() {
    // Tests compare this count before and after, since every backup of the run lands in the same
    // folder.
    return int(QDir(backupFolder()).entryList(QDir::Files).size());
}

// The shell's document becomes a saved file holding `serial`, as one read from another radio.
void openFileWithSerial(ShellFixture& f, const QString& serial) {
    // The document's own bytes with only the serial changed, handed back with a path. The tests
    // then find the document not modified.
    RadioData data = f.document().data();
    applyEdit(data.image, storeSerial(*findSetting(setting::Serial), serial));
    f.document().takeData(data, f.dir.filePath(QStringLiteral("shop.dat")));
}

} // namespace

// Every slot builds its own fixture and radios. Only the data folder for backups is shared.
class CheckedWriteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // backups go to a data folder of this test's own
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void verifyIsOnAndRemembered();
    void eachRadioKeepsItsSerialNumber();
    void factoryModeWritesTheDocumentsSerialNumber();
    void asksBeforeWritingAnotherBand_data();
    void asksBeforeWritingAnotherBand();
    void asksBeforeWritingARadioItCannotRead_data();
    void asksBeforeWritingARadioItCannotRead();
    void verifyCatchesAWrongByte_data();
    void verifyCatchesAWrongByte();
    void cutOffWriteOffersToWriteAgain_data();
    void cutOffWriteOffersToWriteAgain();
    void writeCutOffBeforeItsFirstBlockChangedNothing();
    void readKeepsABackup();
    void asksBeforeWritingWithoutItsBackup_data();
    void asksBeforeWritingWithoutItsBackup();

private:
    // initTestCase points XDG_DATA_HOME here. asksBeforeWritingWithoutItsBackup calls initTestCase
    // again to restore it.
    QTemporaryDir dataHome_;
};

void CheckedWriteTest::verifyIsOnAndRemembered() {
    ShellFixture f;
    f.frame->setLinkTimings(fastTimings());
    // Verify after write starts ticked.
    QVERIFY(f.settings().verifyAfterWrite());
    bool verifyOnly = false;
    playUser(f, [&](QDialog& d) {
        // the check before writing is no longer a choice
        verifyOnly = box(d, "cbVerify")->isChecked() && !box(d, "cbCheck");
        // Unticks the box; playUser then cancels the window, so the choice is kept without
        // anything being written.
        QTest::mouseClick(box(d, "cbVerify"), Qt::LeftButton, {}, QPoint(5, 8));
    });
    f.frame->action(command::WriteToRadio)->trigger();
    QVERIFY(verifyOnly);
    QVERIFY(!f.settings().verifyAfterWrite());

    // kept in SysInfo.Ini and read back by the next run
    const SysInfo sysInfo(f.programDir(), f.userDir.path());
    // Saves the settings and loads them into fresh AppSettings, as a new run of the program would.
    QVERIFY(sysInfo.save(f.settings().stored(f.db->language.choice())));
    AppSettings next;
    sysInfo.load(next);
    QVERIFY(!next.verifyAfterWrite);

    // Starts true so that a script that never runs fails the check.
    bool shownTicked = true;
    playUser(f, [&](QDialog& d) { shownTicked = box(d, "cbVerify")->isChecked(); });
    f.frame->action(command::WriteToRadio)->trigger();
    QVERIFY(!shownTicked);
}

// Two radios with different serials are written from one document holding FILE0001. Each radio
// must end with its own serial.
void CheckedWriteTest::eachRadioKeepsItsSerialNumber() {
    TestRadios radios;
    TestRadio& first = radios.add(radioImage(0xF3), {"--serial", "AB12CD34"});
    TestRadio& second = radios.add(radioImage(0xF3), {"--serial", "EF56GH78"});
    QVERIFY(!first.path().isEmpty() && !second.path().isEmpty());
    ShellFixture f;
    radios.plugInto(f);
    openFileWithSerial(f, QStringLiteral("FILE0001"));
    const QByteArray before = bytes(f.document().image());
    const QString title = f.frame->windowTitle();

    for (TestRadio* sim : {&first, &second}) {
        f.settings().setPortName(sim->path());
        // Counted before each write, so the script waits for exactly one new message per radio.
        const int shown = int(f.messages.texts.size());
        playUser(f, [&](QDialog& d) {
            if (pressOk(d)) messagesShown(f, shown + 1);
        });
        f.frame->action(command::WriteToRadio)->trigger();
    }
    QCOMPARE(f.messages.texts, (QStringList{"Serial AB12CD34 written and verified.",
                                            "Serial EF56GH78 written and verified."}));
    QCOMPARE(first.dumped().mid(addr::SerialNumber, 16), serialBytes("AB12CD34"));
    QCOMPARE(second.dumped().mid(addr::SerialNumber, 16), serialBytes("EF56GH78"));
    // The second radio holds the document's channels and settings, though its serial stayed its
    // own.
    QCOMPARE(channelsAndSettings(second.dumped()), channelsAndSettings(before));
    // the document is what the user edited: no write time, no "*", nothing to undo
    QCOMPARE(bytes(f.document().image()).toHex(' '), before.toHex(' '));
    QVERIFY(!f.modified());
    QCOMPARE(f.frame->windowTitle(), title);
    QVERIFY(!f.frame->windowTitle().contains(u'*'));
    QVERIFY(!f.frame->action(command::Undo)->isEnabled());
}

void CheckedWriteTest::factoryModeWritesTheDocumentsSerialNumber() {
    TestRadios radios;
    TestRadio& sim = radios.add(radioImage(0xF3), {"--serial", "AB12CD34"});
    ShellFixture f;
    openFileWithSerial(f, QStringLiteral("NEW00042"));
    // in factory mode the radio information window edits the serial number on purpose
    WriteOptions factory;
    factory.sendDataSerial = true;
    // The window is built directly with the rack's port settings, without the main window.
    // sendDataSerial makes the document's serial NEW00042 replace the radio's AB12CD34.
    WriteRadioWindow window(f.document(), f.db->language, radios.settings(sim), factory);
    window.show();
    QVERIFY(pressOk(window));
    QVERIFY(messagesShown(f, 1));
    QCOMPARE(f.messages.texts, QStringList{"Serial NEW00042 written and verified."});
    QCOMPARE(sim.dumped().mid(addr::SerialNumber, 16), serialBytes("NEW00042"));
    // No dialog script runs this window, so it is closed here.
    window.reject();
}

void CheckedWriteTest::asksBeforeWritingAnotherBand_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("the user says No") << Answer::No;
    QTest::newRow("the user says Yes") << Answer::Yes;
}

void CheckedWriteTest::asksBeforeWritingAnotherBand() {
    QFETCH(Answer, answer);
    // A radio with band code 0xF0 against the shell's default document, which the expected message
    // calls UHF.
    Image vhf = radioImage(0xF0);
    applyEdit(vhf, storeSerial(*findSetting(setting::Serial), QStringLiteral("AB12CD34")));
    TestRadios radios;
    TestRadio& sim = radios.add(vhf);
    QVERIFY(!sim.path().isEmpty());
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    // The first message box, the band question, is answered from this list.
    f.messages.answers = {answer};
    const int backupsBefore = backupCount();
    bool ready = false;
    playUser(f, [&](QDialog& d) {
        if (!pressOk(d) || !messagesShown(f, 1)) return;
        // With Yes a second message follows: the outcome of the write.
        if (answer == Answer::Yes && !messagesShown(f, 2)) return;
        ready = readyAgain(d);
    });
    f.frame->action(command::WriteToRadio)->trigger();

    QVERIFY(!f.messages.texts.isEmpty());
    QCOMPARE(f.messages.texts[0],
             QStringLiteral("The radio is a K-904(VHF), 134 - 174MHz but this data is for a "
                            "K-904(UHF), 400 - 520MHz.\nDo you want to force the write?"));
    // a warning, and Enter answers No
    QCOMPARE(f.messages.kinds[0], BoxKind::WarningQuestion);
    QVERIFY(ready);
    // the radio was read first, and kept as it was
    QCOMPARE(backupCount(), backupsBefore + 1);
    QVERIFY(!f.modified());
    if (answer == Answer::No) {
        QCOMPARE(f.messages.texts.size(), 1);
        // With No the radio keeps every byte. QTRY_COMPARE retries until the dump matches or its
        // timeout runs out.
        QTRY_COMPARE(sim.dumped().toHex(' '), bytes(vhf).toHex(' '));
    } else {
        QCOMPARE(f.messages.texts.mid(1), QStringList{"Serial AB12CD34 written and verified."});
        QCOMPARE(channelsAndSettings(sim.dumped()),
                 channelsAndSettings(bytes(f.document().image())));
        // After a forced write the radio holds band code 0xF3 instead of its own 0xF0.
        QCOMPARE(quint8(sim.dumped().at(addr::BandCode)), quint8(0xF3));
    }
}

void CheckedWriteTest::asksBeforeWritingARadioItCannotRead_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("radioSerial");
    QTest::newRow("the user says No")
        << Answer::No << "Wrong model type.\nThe radio was not changed."
        << "AB12CD34";
    QTest::newRow("the user says Yes, the radio gets the file's serial number")
        << Answer::Yes << "Serial FILE0001 written and verified."
        << "FILE0001";
}

// radioSerial is the serial the radio must hold after a Yes. Because the read failed, the file's
// FILE0001 replaces AB12CD34.
void CheckedWriteTest::asksBeforeWritingARadioItCannotRead() {
    QFETCH(Answer, answer);
    QFETCH(QString, outcome);
    QFETCH(QString, radioSerial);
    // the read meets a model the program does not know; the write that follows does not
    TestRadios radios;
    TestRadio& sim =
        radios.add(radioImage(0xF3), {"--serial", "AB12CD34", "--fault", "model=X99Z", "--once"});
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    openFileWithSerial(f, QStringLiteral("FILE0001"));
    f.messages.answers = {answer};
    playUser(f, [&](QDialog& d) {
        // Two messages in both cases: the question, then either the refusal or the write's result.
        if (pressOk(d)) messagesShown(f, 2);
    });
    f.frame->action(command::WriteToRadio)->trigger();

    QCOMPARE(f.messages.texts.size(), 2);
    QCOMPARE(f.messages.texts[0],
             QStringLiteral("The radio could not be read before writing (Wrong model type.), so "
                            "its own serial number cannot be kept: written all the same, it gets "
                            "the serial number of this data, “FILE0001”. Write it all the same?"));
    QCOMPARE(f.messages.kinds[0], BoxKind::WarningQuestion);
    QCOMPARE(f.messages.texts[1], outcome);
    if (answer == Answer::Yes)
        QCOMPARE(sim.dumped().mid(addr::SerialNumber, 16), serialBytes(radioSerial));
}

void CheckedWriteTest::verifyCatchesAWrongByte_data() {
    QTest::addColumn<Wire>("wire");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("the radio stores what it is sent")
        << Wire::Rack << QStringList() << "Serial AB12CD34 written and verified.";
    QTest::newRow("the radio stores one byte wrongly")
        << Wire::Rack << QStringList{"--fault", "wrong-byte=0x121"}
        << "The radio does not hold what was written: the first difference is at address 0x121.";
    QTest::newRow("the radio stores what it is sent, over a serial port")
        << Wire::Terminal << QStringList() << "Serial AB12CD34 written and verified.";
}

// Runs the same write with faults appended to the radio's arguments. The Terminal wire sends it
// over a pseudo-terminal instead of the rack.
void CheckedWriteTest::verifyCatchesAWrongByte() {
    QFETCH(Wire, wire);
    QFETCH(QStringList, faults);
    QFETCH(QString, message);
    TestRadios radios(wire);
    // With wrong-byte=0x121 the radio stores one byte wrongly. The verify message then names
    // address 0x121 as the first difference.
    TestRadio& sim = radios.add(radioImage(0xF3), QStringList{"--serial", "AB12CD34"} + faults);
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    const int backupsBefore = backupCount();
    int barMaximum = 0;
    playUser(f, [&](QDialog& d) {
        // The bar is read once the first message is shown, after the last run of the write.
        if (pressOk(d) && messagesShown(f, 1))
            barMaximum = d.findChild<QProgressBar*>(QStringLiteral("pBar"))->maximum();
    });
    f.frame->action(command::WriteToRadio)->trigger();
    QCOMPARE(f.messages.texts, QStringList{message});
    // the last run was the read back
    QCOMPARE(barMaximum, 54);
    // nothing of the write goes into the document
    QVERIFY(!f.db->document.canUndo());
    QVERIFY(!f.modified());
    // the read before the write is kept; reading back what was just written is not
    QCOMPARE(backupCount(), backupsBefore + 1);
}

void CheckedWriteTest::cutOffWriteOffersToWriteAgain_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("the user writes again") << Answer::Yes;
    QTest::newRow("the user does not") << Answer::No;
}

void CheckedWriteTest::cutOffWriteOffersToWriteAgain() {
    QFETCH(Answer, answer);
    TestRadios radios;
    TestRadio& sim =
        radios.add(radioImage(0xF3), {"--serial", "AB12CD34", "--fault", "cut-write=32"});
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    f.messages.answers = {answer};
    bool ready = false;
    playUser(f, [&](QDialog& d) {
        // Yes starts a second write, whose result is a second message.
        if (!pressOk(d) || !messagesShown(f, answer == Answer::Yes ? 2 : 1)) return;
        ready = readyAgain(d);
    });
    f.frame->action(command::WriteToRadio)->trigger();

    QVERIFY(!f.messages.texts.isEmpty());
    QCOMPARE(f.messages.texts[0],
             kComError + QStringLiteral("\nThe radio stopped answering at block 33 of 52.\nThe "
                                        "radio now holds part of the new data and part of the "
                                        "old: write it again before using it.\nWrite it again "
                                        "now?"));
    // A plain question, unlike the warning questions for band, model and backup.
    QCOMPARE(f.messages.kinds[0], BoxKind::Question);
    // either way the window stays, ready to write the radio
    QVERIFY(ready);
    if (answer == Answer::Yes) {
        QCOMPARE(f.messages.texts.mid(1), QStringList{"Serial AB12CD34 written and verified."});
        QCOMPARE(channelsAndSettings(sim.dumped()),
                 channelsAndSettings(bytes(f.document().image())));
        // The write started from the question still keeps the serial read from the radio.
        QCOMPARE(sim.dumped().mid(addr::SerialNumber, 16), serialBytes("AB12CD34"));
    } else {
        QCOMPARE(f.messages.texts.size(), 1);
    }
}

void CheckedWriteTest::writeCutOffBeforeItsFirstBlockChangedNothing() {
    // the radio answers the read, then is switched off
    TestRadios radios;
    // --stay 1 keeps the radio answering for the read only.
    TestRadio& sim = radios.add(radioImage(0xF3), {"--stay", "1"});
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    playUser(f, [&](QDialog& d) {
        if (pressOk(d)) messagesShown(f, 1);
    });
    f.frame->action(command::WriteToRadio)->trigger();
    // Only one message and no offer to write again, since the radio was not changed.
    QCOMPARE(f.messages.texts,
             QStringList{kComError + QStringLiteral("\nThe radio did not answer the opening "
                                                    "frame.\nThe radio was not changed.")});
}

void CheckedWriteTest::readKeepsABackup() {
    const Image radio = radioImage(0xF1);
    TestRadios radios;
    TestRadio& sim = radios.add(radio);
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    const QStringList before = QDir(backupFolder()).entryList(QDir::Files);
    playUser(f, [&](QDialog& d) {
        // A read closes its window on success; waits up to 15 s for that.
        if (pressOk(d)) QVERIFY(waitUntil([&d] { return !d.isVisible(); }, 15000));
    });
    f.frame->action(command::ReadFromRadio)->trigger();
    QCOMPARE(f.messages.texts, QStringList{"Reading complete."});
    QStringList after = QDir(backupFolder()).entryList(QDir::Files);
    // Removes the names that were there before, so only the new backup is left.
    for (const QString& name : before)
        after.removeOne(name);
    QCOMPARE(after.size(), 1);
    // The name ends with the model and the band range.
    QVERIFY2(after[0].endsWith(u"_T47C_200-260MHz.dat"), qPrintable(after[0]));
    QFile kept(QDir(backupFolder()).filePath(after[0]));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray file = kept.readAll();
    // the bytes as the radio sent them; the document holds them repaired
    QCOMPARE(file.mid(16, addr::ImageSize).toHex(' '), bytes(radio).toHex(' '));
    // The document holds 5 instead of the 0x0A read from the radio.
    QCOMPARE(f.document().image()[addr::SquelchLevel], quint8(5));
}

void CheckedWriteTest::asksBeforeWritingWithoutItsBackup_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("the user says No") << Answer::No;
    QTest::newRow("the user says Yes") << Answer::Yes;
}

void CheckedWriteTest::asksBeforeWritingWithoutItsBackup() {
    QFETCH(Answer, answer);
    // a file where the backup folder should be: the folder cannot be made
    QTemporaryDir blocked;
    // A plain file named backups inside K-904 stands where the backup folder would be made, so
    // creating it fails.
    QVERIFY(QDir(blocked.path()).mkpath(QStringLiteral("K-904")));
    QFile blocker(blocked.filePath(QStringLiteral("K-904/backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocked.path().toLocal8Bit());
    // Puts XDG_DATA_HOME back to dataHome_ on every exit, including a failed check.
    const auto restore = qScopeGuard([this] { initTestCase(); });

    Image radio = radioImage(0xF3);
    applyEdit(radio, storeSerial(*findSetting(setting::Serial), QStringLiteral("AB12CD34")));
    TestRadios radios;
    TestRadio& sim = radios.add(radio);
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    f.messages.answers = {answer};
    bool ready = false;
    playUser(f, [&](QDialog& d) {
        if (!pressOk(d) || !messagesShown(f, 1)) return;
        if (answer == Answer::Yes && !messagesShown(f, 2)) return;
        ready = readyAgain(d);
    });
    f.frame->action(command::WriteToRadio)->trigger();

    QVERIFY(!f.messages.texts.isEmpty());
    QCOMPARE(f.messages.texts[0],
             QStringLiteral("The radio's data could not be kept in the backup folder: %1: the "
                            "folder cannot be made\nNothing has been written. Write the radio all "
                            "the same, without a backup of what it holds now?")
                 .arg(QDir::toNativeSeparators(blocker.fileName())));
    QCOMPARE(f.messages.kinds[0], BoxKind::WarningQuestion);
    QVERIFY(ready);
    if (answer == Answer::No) {
        // no second message: the user knows
        QCOMPARE(f.messages.texts.size(), 1);
        // No keeps every byte of the radio; QTRY_COMPARE retries until the dump matches.
        QTRY_COMPARE(sim.dumped().toHex(' '), bytes(radio).toHex(' '));
    } else {
        QCOMPARE(f.messages.texts.mid(1), QStringList{"Serial AB12CD34 written and verified."});
        QCOMPARE(channelsAndSettings(sim.dumped()),
                 channelsAndSettings(bytes(f.document().image())));
    }
}

QTEST_MAIN(CheckedWriteTest)
#include "tst_checkedwrite.moc"
