// The read and write windows as the main window runs them, against virtual radios in the
// test's rack (a read also on a pseudo-terminal, for the serial port's own path): the user
// presses Ok and Cancel, message boxes are answered by script.

#include "shellfixture.h"
#include "testradios.h"

#include "../link/eventwait.h"
#include "../link/linkfixtures.h"

#include "app/editorkind.h"
#include "app/statuspanels.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kReadOk = QStringLiteral("Reading complete.");
const QString kComError =
    QStringLiteral("Please check all cable connections and the communication port settings.");
const QString kModError = QStringLiteral("Wrong model type.");
const QString kPortError = QStringLiteral("Cannot open the communication port.");

QPushButton* button(QDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QLatin1String(name));
}

QProgressBar* bar(QDialog& d) {
    return d.findChild<QProgressBar*>(QStringLiteral("pBar"));
}

// What the test saw of the window before it went away.
struct Seen {
    QString name;
    bool closedItself = false;
    int result = -1;
    bool okEnabled = false;
    int barValue = -1;
    int barMaximum = -1;
    QString log; // the read's hidden hex log
};

using Script = std::function<void(QDialog&)>;

// The main window's next dialog runs `script` as the user; a window the script leaves
// open is closed with Cancel, as the user would.
void playUser(ShellFixture& f, Seen& seen, Script script) {
    f.desktop.dialogScript = [&seen, script](QDialog& d) {
        seen.name = d.objectName();
        d.show();
        script(d);
        seen.closedItself = !d.isVisible();
        seen.okEnabled = button(d, "btnOk")->isEnabled();
        seen.barValue = bar(d)->value();
        seen.barMaximum = bar(d)->maximum();
        if (auto* mr = d.findChild<QPlainTextEdit*>(QStringLiteral("mr")))
            seen.log = mr->toPlainText();
        if (d.isVisible()) QTest::mouseClick(button(d, "btnCancel"), Qt::LeftButton);
        seen.result = d.result();
        return d.result();
    };
}

// Ok can be pressed once the port is open.
bool pressOk(QDialog& d) {
    QPushButton* ok = button(d, "btnOk");
    if (!waitUntil([ok] { return ok->isEnabled(); }, 5000)) return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return true;
}

bool closes(QDialog& d) {
    return waitUntil([&d] { return !d.isVisible(); }, 15000);
}

bool messagesShown(ShellFixture& f, int count) {
    return waitUntil([&f, count] { return f.messages.texts.size() >= count; }, 15000);
}

// The window has had time to close itself, and has not.
bool staysOpen(QDialog& d, const LinkTimings& timings) {
    QTest::qWait(timings.closeDelay * 2 + 20);
    return d.isVisible();
}

// The fixture's document with a file name, so that a read can be seen to clear it.
QString saveDocument(ShellFixture& f) {
    const QString path = f.dir.filePath(QStringLiteral("before.dat"));
    f.desktop.saveNames = {path};
    f.frame->files().save();
    f.log.clear();
    return path;
}

} // namespace

class LinkDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // a completed read is kept in the backup folder: the test's own, not the user's
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void readCompletes_data();
    void readCompletes();
    void failedReadLeavesTheDocument_data();
    void failedReadLeavesTheDocument();
    void cancelDuringTheRead();
    void readTwiceComparesAndIsRemembered();
    void writesTwiceInOneWindow();
    void failedWrite_data();
    void failedWrite();
    void portCannotBeOpened_data();
    void portCannotBeOpened();
    void dialogsTranslateThemselves_data();
    void dialogsTranslateThemselves();

private:
    QTemporaryDir dataHome_;
};

void LinkDialogsTest::readCompletes_data() {
    QTest::addColumn<Wire>("wire");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("a radio that answers") << Wire::Rack << QStringList{};
    // the first line break starts the read over, a moment later, without a word
    QTest::newRow("one line break")
        << Wire::Rack << QStringList{"--fault", "break-after=5", "--once"};
    QTest::newRow("a radio that answers, over a serial port") << Wire::Terminal << QStringList{};
}

void LinkDialogsTest::readCompletes() {
    QFETCH(Wire, wire);
    QFETCH(QStringList, options);
    const Image radioImage = makeRadioImage(0xF1);
    TestRadios radios(wire);
    TestRadio& sim = radios.add(radioImage, options);
    QVERIFY(!sim.path().isEmpty());
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    saveDocument(f);
    QVERIFY(!f.modified());

    Seen seen;
    bool barFullAtMessage = false;
    f.messages.whenShown = [&](const QString&) {
        auto* read = f.frame->findChild<QDialog*>(QStringLiteral("fReadRadio"));
        barFullAtMessage = read && bar(*read)->value() == bar(*read)->maximum();
    };
    playUser(f, seen, [](QDialog& d) {
        if (pressOk(d)) closes(d);
    });
    QTest::keyClick(f.frame.get(), Qt::Key_R, Qt::ControlModifier);

    QCOMPARE(seen.name, QStringLiteral("fReadRadio"));
    QCOMPARE(f.messages.texts, QStringList{kReadOk});
    QCOMPARE(f.messages.titles, QStringList{"Information"});
    QVERIFY(barFullAtMessage);
    QVERIFY(seen.closedItself);
    QCOMPARE(seen.result, int(QDialog::Accepted));
    QCOMPARE(seen.barMaximum, 54);
    // the hidden log holds what the radio sent, the handshake's acknowledgement first
    QVERIFY2(seen.log.startsWith(QStringLiteral("06 ")), qPrintable(seen.log.left(40)));

    // the radio's image, as the program repairs it, with the model and band it reported
    LinkTestData expected;
    prepareCore(expected);
    expected.image = radioImage;
    expected.model = Catalogue::builtIn().withModel(expected.model, QStringLiteral("T47C"), 0xF1);
    normaliseImage(expected);
    QCOMPARE(bytesOf(f.document().image()).toHex(' '), bytesOf(expected.image).toHex(' '));
    QCOMPARE(f.model().name, QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.model().bandText, QStringLiteral("200 - 260MHz"));
    QVERIFY(f.modified());

    // the document no longer belongs to the file, and every view shows the new image
    QCOMPARE(f.frame->files().fileName(), QString());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904*")); // not saved yet
    QCOMPARE(f.frame->statusPanels()->panelText(4), QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.frame->statusPanels()->panelText(5), QStringLiteral("200 - 260MHz"));
    QVERIFY(f.log.contains(QStringLiteral("reload:10")));
}

void LinkDialogsTest::failedReadLeavesTheDocument_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closesItself");
    QTest::newRow("wrong key") << QStringList{"--fault", "wrong-key"} << kComError << true;
    // the user reads the message and closes the window; Ok stays off
    QTest::newRow("unknown model") << QStringList{"--fault", "model=X99Z"} << kModError << false;
    QTest::newRow("silent radio") << QStringList{"--fault", "silent"} << kComError << true;
    QTest::newRow("stall after 5 blocks")
        << QStringList{"--fault", "stall-after=5"} << kComError << true;
    QTest::newRow("line break, twice")
        << QStringList{"--fault", "break-after=5"} << kComError << true;
    // the read starts over after the line fails, and then the port is gone
    QTest::newRow("device vanishes")
        << QStringList{"--fault", "vanish-after=5"}
        << kComError + QStringLiteral("\nThe radio or its cable went away at block") << true;
}

void LinkDialogsTest::failedReadLeavesTheDocument() {
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QFETCH(bool, closesItself);
    TestRadios radios;
    TestRadio& sim = radios.add(makeRadioImage(0xF1), options);
    QVERIFY(!sim.path().isEmpty());
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    const QString file = saveDocument(f);
    f.edit();                          // unsaved edits a failed read must not lose
    f.messages.answers = {Answer::No}; // not saved before the read
    const DocumentState before = DocumentState::of(f.db->document);

    Seen seen;
    bool stayedOpen = false;
    playUser(f, seen, [&](QDialog& d) {
        if (!pressOk(d) || !messagesShown(f, 2)) return;
        if (closesItself)
            closes(d);
        else
            stayedOpen = staysOpen(d, radios.timings());
    });
    f.frame->action(command::ReadFromRadio)->trigger();

    QCOMPARE(f.messages.texts.size(), 2);
    QCOMPARE(f.messages.texts.first(), QStringLiteral("Do you want to save your changes?"));
    QVERIFY2(f.messages.texts.last().startsWith(message), qPrintable(f.messages.texts.last()));
    QCOMPARE(f.messages.titles, (QStringList{"Question", "Error"}));
    QCOMPARE(seen.closedItself, closesItself);
    QCOMPARE(stayedOpen, !closesItself);
    QVERIFY(!seen.okEnabled);
    QCOMPARE(seen.result, int(QDialog::Rejected));
    QVERIFY(DocumentState::of(f.db->document) == before);
    QCOMPARE(f.frame->files().fileName(), file);
    QVERIFY(!f.log.contains(QStringLiteral("reload:10")));
}

void LinkDialogsTest::cancelDuringTheRead() {
    TestRadios radios;
    TestRadio& sim = radios.add(makeRadioImage(0xF1));
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    const QString file = saveDocument(f);
    const DocumentState before = DocumentState::of(f.db->document);

    Seen seen;
    playUser(f, seen, [](QDialog& d) {
        QPushButton* cancel = button(d, "btnCancel");
        // the user presses Cancel as the fifth block comes in
        QObject::connect(bar(d), &QProgressBar::valueChanged, &d, [cancel](int value) {
            if (value == 5) QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
        });
        if (pressOk(d)) closes(d);
    });
    f.frame->action(command::ReadFromRadio)->trigger();
    // stopped on the way
    QVERIFY2(seen.barValue >= 5 && seen.barValue < 54, qPrintable(QString::number(seen.barValue)));
    QCOMPARE(seen.result, int(QDialog::Rejected));
    QCOMPARE(f.messages.texts, QStringList{});
    QVERIFY(DocumentState::of(f.db->document) == before);
    QCOMPARE(f.frame->files().fileName(), file);
    QVERIFY(!f.log.contains(QStringLiteral("reload:10")));

    // the port was given back: the next read gets the whole image
    playUser(f, seen, [](QDialog& d) {
        if (pressOk(d)) closes(d);
    });
    f.frame->action(command::ReadFromRadio)->trigger();
    QCOMPARE(f.messages.texts, QStringList{kReadOk});
    QCOMPARE(f.model().bandText, QStringLiteral("200 - 260MHz"));
}

void LinkDialogsTest::readTwiceComparesAndIsRemembered() {
    // the line damages one byte of the first read, once
    TestRadios radios;
    TestRadio& sim = radios.add(makeRadioImage(0xF1), {"--fault", "flip-read=0x01F"});
    QVERIFY(!sim.path().isEmpty());
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    QVERIFY(!f.settings().readTwice());
    saveDocument(f);
    const DocumentState before = DocumentState::of(f.db->document);

    Seen seen;
    bool readyAgain = false;
    bool unchangedAfterFirst = false;
    playUser(f, seen, [&](QDialog& d) {
        auto* twice = d.findChild<QCheckBox*>(QStringLiteral("cbReadTwice"));
        if (!twice || twice->isChecked()) return;
        twice->click();
        if (!pressOk(d) || !messagesShown(f, 1)) return;
        // nothing taken; the window waits for another try
        readyAgain = d.isVisible() && button(d, "btnOk")->isEnabled() && twice->isEnabled();
        unchangedAfterFirst = DocumentState::of(f.db->document) == before;
        if (pressOk(d) && messagesShown(f, 2)) closes(d);
    });
    f.frame->action(command::ReadFromRadio)->trigger();

    QCOMPARE(f.messages.texts.size(), 2);
    QVERIFY2(f.messages.texts.first().startsWith(QStringLiteral("The two reads differ at 0x01F")),
             qPrintable(f.messages.texts.first()));
    QVERIFY(readyAgain);
    QVERIFY(unchangedAfterFirst);
    // two reads that agree are taken
    QCOMPARE(f.messages.texts.last(), kReadOk);
    QCOMPARE(seen.barMaximum, 108);
    QCOMPARE(f.model().bandText, QStringLiteral("200 - 260MHz"));
    QVERIFY(f.settings().readTwice());

    // the next window starts ticked
    f.messages.answers = {Answer::No}; // the read data not saved first
    bool shownTicked = false;
    playUser(f, seen, [&](QDialog& d) {
        auto* twice = d.findChild<QCheckBox*>(QStringLiteral("cbReadTwice"));
        shownTicked = twice && twice->isChecked();
    });
    f.frame->action(command::ReadFromRadio)->trigger();
    QVERIFY(shownTicked);
}

void LinkDialogsTest::writesTwiceInOneWindow() {
    TestRadios radios;
    TestRadio& sim = radios.add(makeRadioImage(0xF3), {"--serial", "SN000001"});
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    // plain writes: the last transfer of each run is the write itself
    f.settings().setVerifyAfterWrite(false);
    // bytes no channel codec reads: the check finds errors in them, and each Ok asks first
    QByteArray channel2;
    for (int a = addr::channelRecord(2); a < addr::channelRecord(3); ++a)
        channel2 += char(a);
    f.db->document.write(addr::channelRecord(2), channel2, QStringLiteral("channel 2"));
    const QString file = saveDocument(f);
    const QByteArray document = bytesOf(f.document().image());

    Seen seen;
    QList<bool> readyAgain;
    QList<bool> radioHoldsIt;
    playUser(f, seen, [&](QDialog& d) {
        for (int run = 1; run <= 2; ++run) {
            if (!pressOk(d) || !messagesShown(f, 2 * run)) return;
            // after each radio: Ok ready for the next, the bar back at the start
            readyAgain << (d.isVisible() && button(d, "btnOk")->isEnabled() &&
                           bar(d)->value() == 0);
            // the document's channels and settings; the radio's own serial number after them
            const QByteArray sent = document.left(addr::ModelMarker);
            radioHoldsIt << waitUntil([&] { return sim.dumped().left(addr::ModelMarker) == sent; },
                                      5000);
        }
    });
    QTest::keyClick(f.frame.get(), Qt::Key_W, Qt::ControlModifier);

    QCOMPARE(seen.name, QStringLiteral("fWriteRadio"));
    const QString writeAnyway =
        QStringLiteral("This data has 4 errors the radio may not take. Write it all the same?");
    const QString written = QStringLiteral("Serial SN000001 written.");
    QCOMPARE(f.messages.texts, (QStringList{writeAnyway, written, writeAnyway, written}));
    QCOMPARE(readyAgain, (QList<bool>{true, true}));
    QCOMPARE(radioHoldsIt, (QList<bool>{true, true}));
    QCOMPARE(seen.barMaximum, 52);
    QVERIFY(!seen.closedItself);
    // the leave-factory time is never sent: the radio keeps its own
    QCOMPARE(sim.dumped().mid(addr::WriteSize), bytesOf(makeRadioImage(0xF3), addr::WriteSize, 16));
    // the write time and model identity went to the radio only: the document is as saved
    QCOMPARE(bytesOf(f.document().image()), document);
    QVERIFY(!f.modified());
    // the last step to undo is still the user's own edit
    QCOMPARE(f.db->document.undoText(), QStringLiteral("channel 2"));
    QCOMPARE(f.frame->files().fileName(), file);
    QVERIFY(!f.log.contains(QStringLiteral("reload:10")));
}

void LinkDialogsTest::failedWrite_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("message");  // the last one begins so
    QTest::addColumn<QString>("lastLine"); // and ends so
    QTest::addColumn<bool>("closesItself");
    QTest::addColumn<bool>("okAtMessage");
    QTest::addColumn<bool>("okAfter");
    const QString notChanged = QStringLiteral("The radio was not changed.");
    const QString writeAgain = QStringLiteral("Write it again now?");
    // the read before the write fails: the user is asked whether to write all the same,
    // says No, and hears that nothing was written
    QTest::newRow("wrong key") << QStringList{"--fault", "wrong-key"} << 2 << kComError
                               << notChanged << true << false << false;
    // the window stays open for the user to read what the radio is
    QTest::newRow("another model") << QStringList{"--fault", "model=X99Z"} << 2 << kModError
                                   << notChanged << false << false << false;
    // the write itself is cut off: the radio must be written again, and the window stays
    // ready for it; Ok is back before the question when the radio stopped answering
    QTest::newRow("stall after 5 blocks written")
        << QStringList{"--fault", "stall-after=5", "--writes-only"} << 1 << kComError << writeAgain
        << false << true << true;
    QTest::newRow("line break after 5 blocks written")
        << QStringList{"--fault", "break-after=5", "--writes-only"} << 1 << kComError << writeAgain
        << false << false << true;
    QTest::newRow("device vanishes after 5 blocks written")
        << QStringList{"--fault", "vanish-after=5", "--writes-only"} << 1
        << kComError + QStringLiteral("\nThe radio or its cable went away at block") << writeAgain
        << false << false << true;
}

void LinkDialogsTest::failedWrite() {
    QFETCH(QStringList, options);
    QFETCH(int, messages);
    QFETCH(QString, message);
    QFETCH(QString, lastLine);
    QFETCH(bool, closesItself);
    QFETCH(bool, okAtMessage);
    QFETCH(bool, okAfter);
    TestRadios radios;
    TestRadio& sim = radios.add(makeRadioImage(0xF3), options);
    ShellFixture f;
    radios.plugInto(f);
    f.settings().setPortName(sim.path());
    f.messages.answers = {Answer::No};

    Seen seen;
    bool stayedOpen = false;
    bool okWhenShown = false;
    f.messages.whenShown = [&](const QString&) {
        auto* write = f.frame->findChild<QDialog*>(QStringLiteral("fWriteRadio"));
        okWhenShown = write && button(*write, "btnOk")->isEnabled();
    };
    playUser(f, seen, [&](QDialog& d) {
        if (!pressOk(d) || !messagesShown(f, messages)) return;
        if (closesItself)
            closes(d);
        else
            stayedOpen = staysOpen(d, radios.timings());
    });
    f.frame->action(command::WriteToRadio)->trigger();

    QCOMPARE(f.messages.texts.size(), messages);
    const QString& last = f.messages.texts.last();
    QVERIFY2(last.startsWith(message), qPrintable(last));
    QVERIFY2(last.endsWith(lastLine), qPrintable(last));
    QCOMPARE(okWhenShown, okAtMessage);
    QCOMPARE(seen.closedItself, closesItself);
    QCOMPARE(stayedOpen, !closesItself);
    if (!closesItself) QCOMPARE(seen.okEnabled, okAfter);
    QVERIFY(!f.modified());
}

void LinkDialogsTest::portCannotBeOpened_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("read") << QString(command::ReadFromRadio);
    QTest::newRow("write") << QString(command::WriteToRadio);
}

void LinkDialogsTest::portCannotBeOpened() {
    QFETCH(QString, command);
    ShellFixture f;
    f.frame->setLinkTimings(fastTimings());
    f.settings().setPortName(f.dir.filePath(QStringLiteral("no-such-port")));
    f.edit();
    const DocumentState before = DocumentState::of(f.db->document);
    Seen seen;
    playUser(f, seen, [](QDialog& d) { closes(d); });
    f.messages.answers = {Answer::No}; // a read first offers to save the edits: not now
    f.run(command);

    if (command == QLatin1String(command::ReadFromRadio))
        QCOMPARE(f.messages.texts.takeFirst(), QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(f.messages.texts.size(), 1);
    // the program's message, and the system's reason beneath it
    const QStringList lines = f.messages.texts.first().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], kPortError);
    QVERIFY(!lines[1].trimmed().isEmpty());
    QVERIFY(seen.closedItself);
    QVERIFY(!seen.okEnabled);
    QVERIFY(DocumentState::of(f.db->document) == before);
}

void LinkDialogsTest::dialogsTranslateThemselves_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("section");
    QTest::newRow("read") << QString(command::ReadFromRadio) << "fReadRadio";
    QTest::newRow("write") << QString(command::WriteToRadio) << "fWriteRadio";
    QTest::newRow("port") << QString(command::CommunicationPort) << "fSetPort";
}

void LinkDialogsTest::dialogsTranslateThemselves() {
    QFETCH(QString, command);
    QFETCH(QString, section);
    ShellFixture f;
    f.frame->setLinkTimings(fastTimings());
    f.settings().setPortName(f.dir.filePath(QStringLiteral("no-such-port")));
    f.useLanguage(QStringLiteral("Chinese"), 1);
    QStringList shown;
    f.desktop.dialogScript = [&shown](QDialog& d) {
        d.show();
        shown << d.windowTitle() << button(d, "btnOk")->text() << button(d, "btnCancel")->text();
        d.reject();
        return int(QDialog::Rejected);
    };
    f.run(command);
    const IniFile chinese(f.programDir() + QStringLiteral("Chinese.Ini"));
    const QStringList expected{
        chinese.readString(section, section + QStringLiteral(".Caption"), {}),
        chinese.readString(section, QStringLiteral("btnOk.Caption"), {}),
        chinese.readString(section, QStringLiteral("btnCancel.Caption"), {})};
    QVERIFY(!expected.contains(QString()));
    QCOMPARE(shown, expected);
}

QTEST_MAIN(LinkDialogsTest)
#include "tst_linkdialogs.moc"
