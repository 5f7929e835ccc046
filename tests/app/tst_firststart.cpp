// A newcomer's first minutes: the three steps above the document area, in the chosen
// language, with buttons that run the commands; the read window that says which port it
// uses and what to do before Ok.

#include "shellfixture.h"

#include "app/startpanel.h"
#include "i18n/accelerator.h"
#include "i18n/inifile.h"
#include "linkui/readradiowindow.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Checks what a newcomer sees on a fresh start. The start panel's title, three step labels and
// four buttons must carry the captions of the chosen language file, fit without clipping and keep
// the panel under a quarter of a 768-pixel-high window. Each button press must leave its command's
// entry in the fixture's log. The panel must stay after a new image, a model change or a cancelled
// Open, and go once a file is opened or saved, or Hide is pressed. The read-radio window is built
// directly, with a port name and a language, to check that its instruction label sits whole above
// the progress bar.
void startIn(ShellFixture& f, int languageIndex) {
    // The language is written into the program folder's SysInfo.Ini before start(), so the frame
    // comes up already in that language; the index follows the data rows, 0 for English and 1 for
    // Chinese.
    IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    config.writeString(QStringLiteral("SysInfo"), QStringLiteral("DefaultLanguage"),
                       QString::number(languageIndex));
    config.save(f.programDir() + QStringLiteral("SysInfo.Ini"));
    f.start();
}

// Expected text comes from the ini files in the source resources, so a caption the program failed
// to load shows as a mismatch. The "(missing)" default makes an absent key fail the comparison
// rather than match an empty label. For example, ("English", "fMainFrm", "lStep1.Caption") reads
// K904_RESOURCES/English.Ini.
QString shipped(const QString& language, const char* section, const char* key) {
    return IniFile(QStringLiteral(K904_RESOURCES "/%1.Ini").arg(language))
        .readString(QLatin1String(section), QLatin1String(key), QStringLiteral("(missing)"));
}

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepsInTheChosenLanguage_data();
    void stepsInTheChosenLanguage();
    void buttonsRunTheirCommands_data();
    void buttonsRunTheirCommands();
    void stepsStayUntilThereIsADocument_data();
    void stepsStayUntilThereIsADocument();
    void readWindowNamesThePortAndWhatToDo_data();
    void readWindowNamesThePortAndWhatToDo();
};

void FirstStartTest::stepsInTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::newRow("English") << "English" << 0;
    QTest::newRow("Chinese") << "Chinese" << 1;
}

void FirstStartTest::stepsInTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(int, index);
    ShellFixture f;
    startIn(f, index);
    // Processing events after the resize lets layout and word wrap settle before any size or
    // visibility is read.
    f.frame->resize(1366, 768);
    QCoreApplication::processEvents();
    StartPanel* panel = f.frame->startPanel();
    QVERIFY(panel->isVisible());
    // Each key is the widget name plus ".Caption" in section fMainFrm, e.g. lStep2 gives
    // lStep2.Caption. The height check applies only to wrapping labels: it passes when the height
    // needed at the current width fits the height given.
    for (const char* name : {"lStartTitle", "lStep1", "lStep2", "lStep3"}) {
        auto* label = panel->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label && label->isVisible(), name);
        const QString key = QLatin1String(name) + QStringLiteral(".Caption");
        QCOMPARE(label->text(), shipped(language, "fMainFrm", key.toLatin1().constData()));
        // the whole step shows: no line cut off at the bottom
        QVERIFY2(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap(),
                 name);
    }
    for (const char* name : {"btnStartPort", "btnStartRead", "btnStartOpen", "btnStartWrite"}) {
        auto* button = panel->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        const QString key = QLatin1String(name) + QStringLiteral(".Caption");
        // the words of the file, with an accelerator of their own
        QCOMPARE(withoutAccelerator(button->text()),
                 shipped(language, "fMainFrm", key.toLatin1().constData()));
        // A null accelerator means the caption has no marker at all. Together with the comparison
        // above, this requires the file's words plus an accelerator added to them.
        QVERIFY(!acceleratorOf(button->text()).isNull());
        // The advance is measured on the full text, marker included, and must be strictly less
        // than the button's width, so the caption is never cut.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), name);
    }
    // the channels keep most of a small screen
    QVERIFY2(panel->height() < 768 / 4, qPrintable(QString::number(panel->height())));
}

void FirstStartTest::buttonsRunTheirCommands_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("seen");
    QTest::newRow("choose the port") << "btnStartPort"
                                     << "dialog:fSetPort";
    QTest::newRow("read the radio") << "btnStartRead"
                                    << "dialog:fReadRadio";
    QTest::newRow("open a file") << "btnStartOpen"
                                 << "open-dialog";
    QTest::newRow("write") << "btnStartWrite"
                           << "dialog:fWriteRadio";
}

void FirstStartTest::buttonsRunTheirCommands() {
    QFETCH(QString, button);
    QFETCH(QString, seen);
    ShellFixture f;
    // Each row starts its own fixture, so the log holds only what this one click caused. The entry
    // is "dialog:" plus a form name, or "open-dialog" for the file chooser. On failure the whole
    // log is printed, comma-joined.
    QTest::mouseClick(f.frame->startPanel()->findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY2(f.log.contains(seen), qPrintable(f.log.join(u',')));
}

void FirstStartTest::stepsStayUntilThereIsADocument_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("shown");
    QTest::newRow("a new image") << "new" << true;
    QTest::newRow("another model") << "model" << true;
    QTest::newRow("Open cancelled") << "open cancelled" << true;
    QTest::newRow("a file opened") << "open" << false;
    QTest::newRow("saved as a file") << "save" << false;
    QTest::newRow("the Hide button") << "hide" << false;
}

void FirstStartTest::stepsStayUntilThereIsADocument() {
    QFETCH(QString, what);
    QFETCH(bool, shown);
    ShellFixture f;
    const QString file = f.dir.filePath(QStringLiteral("kept.dat"));
    // Every case gets a save name up front, so any Save As in it is answered without a real
    // dialog.
    f.desktop.saveNames = {file};
    if (what == QLatin1String("open")) {
        // Saving first gives Open a real file to load. The restart must bring the panel back, so
        // it is Open itself, not the earlier save, that hides it.
        f.frame->files().saveAs();
        f.start();
        QVERIFY(f.frame->startPanel()->isVisible());
        f.desktop.openNames = {file};
        f.run(command::Open);
    } else if (what == QLatin1String("open cancelled")) {
        // An empty name from the scripted open dialog counts as a cancel, and the panel must
        // remain.
        f.desktop.openNames = {QString()};
        f.run(command::Open);
    } else if (what == QLatin1String("save")) {
        f.run(command::SaveAs);
    } else if (what == QLatin1String("new")) {
        f.run(command::New);
    } else if (what == QLatin1String("model")) {
        // changeModel returns true only when the switch took; even then the panel stays, because a
        // model alone is not a document.
        QVERIFY(f.frame->changeModel(QStringLiteral("K-904(VHF)"), QStringLiteral("134 - 174MHz")));
    } else if (what == QLatin1String("hide")) {
        QTest::mouseClick(f.frame->startPanel()->findChild<QToolButton*>("btnStartHide"),
                          Qt::LeftButton);
    }
    QCOMPARE(f.frame->startPanel()->isVisible(), shown);
}

void FirstStartTest::readWindowNamesThePortAndWhatToDo_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << "English"
                             << "The radio is read through ttyUSB7. Connect the cable, switch "
                                "the radio on and turn the volume up, then press Ok.";
    QTest::newRow("Chinese") << "Chinese"
                             << QString::fromUtf8("将通过 ttyUSB7 读取电台。请连接编程线，打开电"
                                                  "台电源并调大音量，然后按“确定”。");
}

void FirstStartTest::readWindowNamesThePortAndWhatToDo() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    ShellFixture f;
    // The window is built without the shell, from a LinkSettings that carries only the port name;
    // that name must appear inside the sentence shown.
    LinkSettings settings;
    settings.portName = QStringLiteral("ttyUSB7");
    CurrentLanguage chosen(f.programDir());
    chosen.choose({language, 1});
    ReadRadioWindow read(f.db->document, chosen, settings);
    read.show();
    auto* before = read.findChild<QLabel*>(QStringLiteral("lBefore"));
    QVERIFY(before);
    QCOMPARE(before->text(), text);
    // above the bar, and whole
    QVERIFY(before->geometry().bottom() < read.findChild<QProgressBar*>()->geometry().top());
    QVERIFY(before->heightForWidth(before->width()) <= before->height());
    // Rejecting closes the window without any attempt to read a radio.
    read.reject();
}

QTEST_MAIN(FirstStartTest)
#include "tst_firststart.moc"
