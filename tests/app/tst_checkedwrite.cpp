// The write window's two check boxes and the read window's backup, against the virtual
// radio on a pseudo-terminal: the user ticks boxes and presses Ok, message boxes are
// answered by script.

#include "shellfixture.h"

#include "../link/eventwait.h"
#include "../link/linkfixtures.h"
#include "../link/simradio.h"

#include "app/editorkind.h"
#include "app/sysinfo.h"
#include "i18n/languagekeys.h"
#include "model/backup.h"
#include "model/document.h"
#include "model/imagedefaults.h"

#include "model/catalogue.h"
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

#include <QtTest>

namespace {

const QString kWriteOk = QStringLiteral("Writing complete.");

// A radio's image of the band, with a byte the program would repair when it takes it.
Image radioImage(quint8 bandCode) {
    RadioData data;
    data.model = Catalogue::BuiltIn().WithModel(Catalogue::BuiltIn().FirstModel(),
                                                QStringLiteral("T47C"), bandCode);
    BuildNewImage(data, QDateTime(QDate(2023, 2, 3), QTime(4, 5, 6)));
    Image image = data.image;
    image[addr::SquelchLevel] = 0x0A;
    return image;
}

QByteArray bytes(const Image& image, int from = 0, int count = addr::ImageSize) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + from, count);
}

QPushButton* button(QDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QLatin1String(name));
}

QCheckBox* box(QDialog& d, const char* name) {
    return d.findChild<QCheckBox*>(QLatin1String(name));
}

bool pressOk(QDialog& d) {
    QPushButton* ok = button(d, "btnOk");
    if (!WaitUntil([ok] { return ok->isEnabled(); }, 5000)) return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return true;
}

// The next dialog: `script` plays the user, then the window is closed with Cancel.
void playUser(ShellFixture& f, std::function<void(QDialog&)> script) {
    f.desktop.runDialog = [script](QDialog& d) {
        d.show();
        script(d);
        if (d.isVisible()) QTest::mouseClick(button(d, "btnCancel"), Qt::LeftButton);
        return d.result();
    };
}

bool messagesShown(ShellFixture& f, int count) {
    return WaitUntil([&f, count] { return f.messages.texts.size() >= count; }, 20000);
}

int backupCount() {
    return int(QDir(BackupFolder()).entryList(QDir::Files).size());
}

} // namespace

class CheckedWriteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // backups go to a data folder of this test's own
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void boxesAreRemembered();
    void checkAsksBeforeWritingAnotherBand_data();
    void checkAsksBeforeWritingAnotherBand();
    void verifyCatchesAWrongByte_data();
    void verifyCatchesAWrongByte();
    void readKeepsABackup();

private:
    QTemporaryDir dataHome_;
};

void CheckedWriteTest::boxesAreRemembered() {
    ShellFixture f;
    f.frame->SetLinkTimings(FastTimings());
    QVERIFY(!f.settings().CheckBeforeWrite);
    QVERIFY(!f.settings().VerifyAfterWrite);
    bool offAtFirst = false;
    playUser(f, [&](QDialog& d) {
        offAtFirst = !box(d, "cbCheck")->isChecked() && !box(d, "cbVerify")->isChecked();
        QTest::mouseClick(box(d, "cbVerify"), Qt::LeftButton, {}, QPoint(5, 8));
    });
    f.frame->Action(command::WriteToRadio)->trigger();
    QVERIFY(offAtFirst);
    QVERIFY(f.settings().VerifyAfterWrite);
    QVERIFY(!f.settings().CheckBeforeWrite);

    // kept in SysInfo.Ini and read back by the next run
    const SysInfo sysInfo(f.programDir(), f.userDir.path());
    QVERIFY(sysInfo.Save(f.db->Settings));
    AppSettings next;
    sysInfo.Load(next);
    QVERIFY(next.VerifyAfterWrite);
    QVERIFY(!next.CheckBeforeWrite);

    bool shownTicked = false;
    playUser(f, [&](QDialog& d) { shownTicked = box(d, "cbVerify")->isChecked(); });
    f.frame->Action(command::WriteToRadio)->trigger();
    QVERIFY(shownTicked);
}

void CheckedWriteTest::checkAsksBeforeWritingAnotherBand_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("the user says No") << msgbox::No;
    QTest::newRow("the user says Yes") << msgbox::Yes;
}

void CheckedWriteTest::checkAsksBeforeWritingAnotherBand() {
    QFETCH(int, answer);
    const Image vhf = radioImage(0xF0);
    SimRadio sim(vhf, {}, FastRadioQuietMs);
    QVERIFY(!sim.Path().isEmpty());
    ShellFixture f;
    f.frame->SetLinkTimings(FastTimings());
    f.settings().PortName = sim.Path();
    f.settings().CheckBeforeWrite = true;
    f.messages.answers = {answer};
    const int backupsBefore = backupCount();
    bool readyAgain = false;
    playUser(f, [&](QDialog& d) {
        if (!pressOk(d) || !messagesShown(f, 1)) return;
        if (answer == msgbox::Yes && !messagesShown(f, 2)) return;
        readyAgain =
            WaitUntil([&] { return button(d, "btnOk")->isEnabled(); }, 5000) && d.isVisible();
    });
    f.frame->Action(command::WriteToRadio)->trigger();

    QVERIFY(!f.messages.texts.isEmpty());
    QCOMPARE(f.messages.texts[0],
             QStringLiteral("The radio is a K-904(VHF), 134 - 174MHz but this data is for a "
                            "K-904(UHF), 400 - 520MHz.\nDo you want to force the write?"));
    // a warning, and Enter answers No
    QCOMPARE(f.messages.kinds[0], msgbox::WarningQuestion);
    QVERIFY(readyAgain);
    // the radio was read first, and kept as it was
    QCOMPARE(backupCount(), backupsBefore + 1);
    if (answer == msgbox::No) {
        QCOMPARE(f.messages.texts.size(), 1);
        QTRY_COMPARE(sim.Dumped().toHex(' '), bytes(vhf).toHex(' '));
        QVERIFY(!f.db->document.IsModified());
    } else {
        QCOMPARE(f.messages.texts.mid(1), QStringList{kWriteOk});
        QTRY_COMPARE(sim.Dumped().left(addr::WriteSize).toHex(' '),
                     bytes(f.document().image(), 0, addr::WriteSize).toHex(' '));
        QCOMPARE(quint8(sim.Dumped().at(addr::BandCode)), quint8(0xF3));
    }
}

void CheckedWriteTest::verifyCatchesAWrongByte_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("the radio stores what it is sent") << QStringList() << kWriteOk;
    QTest::newRow("the radio stores one byte wrongly")
        << QStringList{"--fault", "wrong-byte=0x121"}
        << "The radio does not hold what was written: the first difference is at address 0x121.";
}

void CheckedWriteTest::verifyCatchesAWrongByte() {
    QFETCH(QStringList, faults);
    QFETCH(QString, message);
    SimRadio sim(radioImage(0xF3), faults, FastRadioQuietMs);
    ShellFixture f;
    f.frame->SetLinkTimings(FastTimings());
    f.settings().PortName = sim.Path();
    f.settings().VerifyAfterWrite = true;
    const int backupsBefore = backupCount();
    int barMaximum = 0;
    playUser(f, [&](QDialog& d) {
        if (pressOk(d) && messagesShown(f, 1))
            barMaximum = d.findChild<QProgressBar*>(QStringLiteral("pBar"))->maximum();
    });
    f.frame->Action(command::WriteToRadio)->trigger();
    QCOMPARE(f.messages.texts, QStringList{message});
    // the last run was the read back
    QCOMPARE(barMaximum, 54);
    // the write itself completed: its stamp is in the document as one step
    QCOMPARE(f.db->document.UndoText(), QStringLiteral("Write To Radio"));
    // reading back what was just written is no read of the radio's own contents
    QCOMPARE(backupCount(), backupsBefore);
}

void CheckedWriteTest::readKeepsABackup() {
    const Image radio = radioImage(0xF1);
    SimRadio sim(radio, {}, FastRadioQuietMs);
    ShellFixture f;
    f.frame->SetLinkTimings(FastTimings());
    f.settings().PortName = sim.Path();
    const QStringList before = QDir(BackupFolder()).entryList(QDir::Files);
    playUser(f, [&](QDialog& d) {
        if (pressOk(d)) QVERIFY(WaitUntil([&d] { return !d.isVisible(); }, 15000));
    });
    f.frame->Action(command::ReadFromRadio)->trigger();
    QCOMPARE(f.messages.texts, QStringList{"Reading complete."});
    QStringList after = QDir(BackupFolder()).entryList(QDir::Files);
    for (const QString& name : before)
        after.removeOne(name);
    QCOMPARE(after.size(), 1);
    QVERIFY2(after[0].endsWith(u"_T47C_200-260MHz.dat"), qPrintable(after[0]));
    QFile kept(QDir(BackupFolder()).filePath(after[0]));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray file = kept.readAll();
    // the bytes as the radio sent them; the document holds them repaired
    QCOMPARE(file.mid(16, addr::ImageSize).toHex(' '), bytes(radio).toHex(' '));
    QCOMPARE(f.document().image()[addr::SquelchLevel], quint8(5));
}

QTEST_MAIN(CheckedWriteTest)
#include "tst_checkedwrite.moc"
