/*
 * Tests that drive the main window through a ShellFixture to check starting, exiting and switching
 * language. They cover the exit and save questions, the SysInfo.Ini file written on close,
 * retranslation of menus, tree and status bar, and fallback from out-of-range settings. They also
 * cover number text under a comma-decimal locale and the message for an unreadable language file.
 * Scripted replies in f.messages.answers and scripts in f.desktop.dialogScript act as the user,
 * and f.messages.texts records every question shown so a test can compare the exact sequence. Each
 * test builds its own fixture.
 */
#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/navtree.h"
#include "app/statuspanels.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "model/valuecodecs.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// The section of SysInfo.Ini that holds Com, DefaultLanguage, PicID and the language lists read
// back by these tests.
const QString kSection = QStringLiteral("SysInfo");

// Picks the second language in the language dialog and confirms.
int chooseSecondLanguage(QDialog& dialog) {
    dialog.show();
    dialog.findChild<QComboBox*>(QStringLiteral("cbLanguage"))->setCurrentIndex(1);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // Returning the dialog's own result hands the frame the Accepted code set by the Ok click, as
    // a modal run would return it.
    return dialog.result();
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies rows that the slot of the
// same name reads with QFETCH, once per row.
class LifecycleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeSequence_data();
    void closeSequence();
    void newcomerStartsInEnglishAndWritesTheConfiguration();
    void languageChange();
    void languageChangeBackGivesTheSameTexts();
    void languageChangeToTheSameLanguageDoesNothing();
    void startsInTheConfiguredLanguage();
    void commaDecimalRegionStillShowsPoints();
    void mixedSettingsFileSurvivesARun();
    void outOfRangeSettingsStartWithTheDefaults_data();
    void outOfRangeSettingsStartWithTheDefaults();
    void unreadableLanguageFileIsReported_data();
    void unreadableLanguageFileIsReported();
};

// Columns: whether the document is edited first, the replies in the order questions come, the name
// the save dialog returns, whether the window ends closed, the questions expected in order, and
// whether the named file must exist afterwards.
void LifecycleTest::closeSequence_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("fileWritten");
    const QString exit = QStringLiteral("Do you want to exit the program?");
    const QString save = QStringLiteral("Do you want to save your changes?");
    // One-letter aliases keep each row's reply list short enough to read at a glance.
    const Answer Y = Answer::Yes, N = Answer::No, C = Answer::Cancel;
    // A No to the exit question ends the sequence, so the save question is never reached and the
    // edits remain.
    QTest::newRow("No to exit keeps running, edits and all")
        << true << QList<Answer>{N} << "" << false << QStringList{exit} << false;
    QTest::newRow("nothing unsaved: only the exit question")
        << false << QList<Answer>{Y} << "" << true << QStringList{exit} << false;
    // Yes to exit, Yes to save, and the save dialog returns closing.dat, so the file is written
    // and the window closes.
    QTest::newRow("unsaved, saved under a chosen name")
        << true << QList<Answer>{Y, Y} << "closing.dat" << true << QStringList{exit, save} << true;
    // the user asked to keep the edits and nothing was saved: the program stays
    QTest::newRow("unsaved, Cancel in the save dialog keeps running")
        << true << QList<Answer>{Y, Y} << "" << false << QStringList{exit, save} << false;
    // Cancel to the save question keeps the program running even though a save name is ready, and
    // nothing is written.
    QTest::newRow("unsaved, Cancel to the save question keeps running")
        << true << QList<Answer>{Y, C} << "closing.dat" << false << QStringList{exit, save}
        << false;
    // No to the save question closes the window without writing the file.
    QTest::newRow("unsaved, not saved")
        << true << QList<Answer>{Y, N} << "closing.dat" << true << QStringList{exit, save} << false;
}

void LifecycleTest::closeSequence() {
    QFETCH(bool, changed);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, saveName);
    QFETCH(bool, closed);
    QFETCH(QStringList, asked);
    QFETCH(bool, fileWritten);
    ShellFixture f;
    if (changed) f.edit();
    // The port is changed only in memory; the check on the settings file below expects COM7 only
    // when the window really closed, and COM1 otherwise.
    f.settings().setPortName(QStringLiteral("COM7")); // as the port dialog would leave it
    f.messages.answers.assign(answers.begin(), answers.end());
    // An empty name leaves the path empty, so the scripted save dialog returns no file, as when
    // the user cancels it.
    const QString path = saveName.isEmpty() ? QString() : f.dir.filePath(saveName);
    f.desktop.saveNames = {path};

    // Exit from the menu, as the user would
    f.frame->action(command::Exit)->trigger();

    QCOMPARE(f.frame->isVisible(), !closed);
    QCOMPARE(f.messages.texts, asked);
    // With an empty path the left side is false, so rows without a save name always expect no
    // file.
    QCOMPARE(!path.isEmpty() && QFileInfo::exists(path), fileWritten);
    const IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    QCOMPARE(config.readString(kSection, QStringLiteral("Com"), {}),
             closed ? QStringLiteral("COM7") : QStringLiteral("COM1"));
    // A window that stays open must still hold the unsaved edits.
    if (!closed) QVERIFY(f.modified());
}

// With no SysInfo.Ini present, the program starts in English at index 0, with help prefix K904 and
// port COM1, and closing creates the file.
void LifecycleTest::newcomerStartsInEnglishAndWritesTheConfiguration() {
    ShellFixture f(false);
    const QString config = f.programDir() + QStringLiteral("SysInfo.Ini");
    QVERIFY(!QFileInfo::exists(config));
    QCOMPARE(f.db->language.name(), QStringLiteral("English"));
    QCOMPARE(f.db->language.choice().index, 0);
    QCOMPARE(f.settings().helpPrefix(), QStringLiteral("K904"));
    QCOMPARE(f.settings().portName(), QStringLiteral("COM1"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904"));

    // Ctrl+X reaches the exit command; no replies are scripted, yet the window closes after the
    // single exit question.
    QTest::keyClick(f.frame.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.messages.texts, QStringList{"Do you want to exit the program?"});
    QCOMPARE(f.messages.titles, QStringList{"Question"});
    QVERIFY(!f.frame->isVisible());
    const IniFile written(config);
    // Keys are compared as a whole list, so an extra key or a different order fails the test.
    QCOMPARE(written.keys(kSection), (QStringList{"Com", "DefaultLanguage", "PicID"}));
    QCOMPARE(written.readString(kSection, QStringLiteral("Com"), {}), QStringLiteral("COM1"));
    QCOMPARE(written.readString(kSection, QStringLiteral("DefaultLanguage"), {}),
             QStringLiteral("0"));
    QCOMPARE(written.readString(kSection, QStringLiteral("PicID"), {}), QStringLiteral("0"));
}

// The key-function editor is opened and the document edited before the switch, and the log is
// cleared, so only the steps of the language change itself are compared below.
void LifecycleTest::languageChange() {
    ShellFixture f;
    f.frame->action(command::KeyFunction)->trigger();
    f.edit();
    f.log.clear();
    f.desktop.dialogScript = chooseSecondLanguage;
    f.frame->action(command::LanguageSetup)->trigger();

    QCOMPARE(f.db->language.name(), QStringLiteral("Chinese"));
    QCOMPARE(f.db->language.choice().index, 1);
    QVERIFY(f.modified()); // the edits stay, still to be saved
    QVERIFY(f.messages.texts.isEmpty());
    // message texts, menus, toolbar hints, tree and status bar follow the new language
    QCOMPARE(f.db->language.messages().confirmationTitle, QString::fromUtf8("确认"));
    QCOMPARE(f.frame->action(command::New)->text(), QString::fromUtf8("新建(&N)"));
    QCOMPARE(f.frame->findChild<QMenu*>(QStringLiteral("nFile"))->title(),
             QString::fromUtf8("文件(&F)"));
    QCOMPARE(f.frame->toolbarButton(command::ReadFromRadio)->toolTip(),
             QString::fromUtf8("从电台读取"));
    QTreeWidgetItem* root = f.frame->tree()->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("K-904"));
    QCOMPARE(root->child(1)->text(0), QString::fromUtf8("信道信息"));
    QCOMPARE(f.frame->tree()->channelNode(1)->text(0), QString::fromUtf8("信道 1"));
    QCOMPARE(f.frame->statusPanels()->panelText(3), QString::fromUtf8("端口：COM1"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904*")); // the edits are still unsaved
    // the editor windows stay open where they were, and none is made afresh
    QVERIFY(f.frame->editors().find(EditorKind::KeyFunction));
    // The log shows cell editing ended before the language dialog opened and nothing after it, so
    // no editor is rebuilt by the switch.
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "dialog:fSetLanguage"}));

    // leaving now asks the exit question and offers the edits for saving, in Chinese
    f.messages.texts.clear();
    // Yes to exit, then No to saving, so the window closes and the settings are written without
    // saving the document.
    f.messages.answers = {Answer::Yes, Answer::No};
    f.frame->close();
    QCOMPARE(f.messages.texts.size(), 2);
    QCOMPARE(f.messages.texts[0], QString::fromUtf8("确定要退出程序吗？"));
    const IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    // The chosen language is stored as its index, 1 for the second entry.
    QCOMPARE(config.readString(kSection, QStringLiteral("DefaultLanguage"), {}),
             QStringLiteral("1"));
    // the shipped lists stay in the file
    QCOMPARE(config.readString(kSection, QStringLiteral("Chinese"), {}),
             QString::fromUtf8("英文|中文"));
}

// The lambda gathers texts from an action, a menu, the tree and the status bar; after switching to
// Chinese and back, the whole list must equal the first English capture, so any widget not
// retranslated on the way back fails.
void LifecycleTest::languageChangeBackGivesTheSameTexts() {
    ShellFixture f;
    const auto shown = [&f] {
        return QStringList{f.frame->action(command::New)->text(),
                           f.frame->findChild<QMenu*>(QStringLiteral("nFile"))->title(),
                           f.frame->tree()->topLevelItem(0)->child(1)->text(0),
                           f.frame->tree()->channelNode(1)->text(0),
                           f.frame->statusPanels()->panelText(3)};
    };
    const QStringList english = shown();
    f.desktop.dialogScript = chooseSecondLanguage;
    f.frame->action(command::LanguageSetup)->trigger();
    QCOMPARE(shown().value(0), QString::fromUtf8("新建(&N)"));
    // Same as chooseSecondLanguage but selecting index 0, the first language.
    f.desktop.dialogScript = [](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QComboBox*>(QStringLiteral("cbLanguage"))->setCurrentIndex(0);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return dialog.result();
    };
    f.frame->action(command::LanguageSetup)->trigger();
    QCOMPARE(f.db->language.name(), QStringLiteral("English"));
    QCOMPARE(shown(), english);
    QCOMPARE(f.db->language.messages().confirmationTitle, QStringLiteral("Confirmation"));
}

// Ok is pressed without touching the combo box, so the current language is chosen again: edits
// stay, only the dialog appears in the log, and texts stay English.
void LifecycleTest::languageChangeToTheSameLanguageDoesNothing() {
    ShellFixture f;
    f.edit();
    f.desktop.dialogScript = [](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return dialog.result();
    };
    f.frame->action(command::LanguageSetup)->trigger();
    QVERIFY(f.modified());
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "dialog:fSetLanguage"}));
    QCOMPARE(f.frame->action(command::New)->text(), QStringLiteral("&New"));
}

// The settings file is written before f.start(), so the program reads DefaultLanguage 1 and the
// lower-case port name at start.
void LifecycleTest::startsInTheConfiguredLanguage() {
    ShellFixture f(false);
    IniFile config;
    config.writeString(kSection, QStringLiteral("DefaultLanguage"), QStringLiteral("1"));
    config.writeString(kSection, QStringLiteral("Language"), QStringLiteral("English|Chinese"));
    config.writeString(kSection, QStringLiteral("Com"), QStringLiteral("com3"));
    QVERIFY(config.save(f.programDir() + QStringLiteral("SysInfo.Ini")));
    f.start();
    // The stored port name com3 is read back upper-cased as COM3.
    QCOMPARE(f.settings().portName(), QStringLiteral("COM3"));
    QCOMPARE(f.frame->action(command::Open)->text(), QString::fromUtf8("打开(&O)"));
    QCOMPARE(f.frame->tree()->topLevelItem(0)->child(0)->text(0), QString::fromUtf8("电台信息"));
    QCOMPARE(f.frame->statusPanels()->panelText(3), QString::fromUtf8("端口：COM3"));
    QCOMPARE(f.db->language.messages().exitProgram, QString::fromUtf8("确定要退出程序吗？"));
}

// Sets a German default locale, whose decimal separator the next line proves to be a comma, then
// checks that program text and number fields still use a point.
void LifecycleTest::commaDecimalRegionStillShowsPoints() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));
    {
        ShellFixture f;
        // The stored integer 44600625, divided by 100000, is shown as 446.00625 MHz.
        QCOMPARE(frequencyText(44600625), QStringLiteral("446.00625"));
        // Inside the fixture's lifetime the default locale formats and parses with a point, as
        // these two checks show.
        QCOMPARE(QLocale().toString(446.00625, 'f', 5), QStringLiteral("446.00625"));
        bool ok = false;
        QCOMPARE(QLocale().toDouble(QStringLiteral("446.00625"), &ok), 446.00625);
        QVERIFY(ok);
        // what an editor window's number field shows and reads back
        QDoubleSpinBox field;
        field.setDecimals(5);
        field.setRange(400.0, 520.0);
        field.setValue(446.00625);
        QCOMPARE(field.text(), QStringLiteral("446.00625"));
        QCOMPARE(f.frame->statusPanels()->panelText(5), QStringLiteral("400 - 520MHz"));
    }
    // Restores the locale captured at the start so the remaining tests do not run under German
    // formatting.
    QLocale::setDefault(before);
}

void LifecycleTest::mixedSettingsFileSurvivesARun() {
    // hand-edited: a Latin-1 byte in a comment, the display names in UTF-8, an old line
    // in GB18030
    const QByteArray before("; edited by Jos\xe9\r\n[SysInfo]\r\nCom=COM1\r\nDefaultLanguage=0\r\n"
                            "PicID=0\r\nLanguage=English|Chinese\r\nEnglish=English|Chinese\r\n"
                            "Chinese=\xe8\x8b\xb1\xe6\x96\x87|\xe4\xb8\xad\xe6\x96\x87\r\n"
                            "Old=\xd3\xa2\xce\xc4\r\n");
    // After the run the Com line holds ttyUSB0, the port name passed to the fixture here.
    ShellFixture f(false, {QStringLiteral("ttyUSB0")});
    const QString path = f.programDir() + QStringLiteral("SysInfo.Ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    f.start();

    QStringList names, files;
    f.db->sysInfo.languageLists(QStringLiteral("Chinese"), names, files);
    QCOMPARE(names, (QStringList{QString::fromUtf8("英文"), QString::fromUtf8("中文")}));
    f.frame->close();
    QVERIFY(!f.frame->isVisible());

    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected file is the input byte for byte except the Com line, so the writer must keep
    // the comment, CRLF endings, foreign bytes and the unknown Old key.
    QByteArray expected = before;
    expected.replace("Com=COM1", "Com=ttyUSB0");
    QCOMPARE(file.readAll(), expected);
}

// Columns: lines added after the base section, the expected language index, and the expected
// picture number, which is PicID plus one (PicID 41 gives 42, a missing PicID gives 1).
void LifecycleTest::outOfRangeSettingsStartWithTheDefaults_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("picture");
    const QByteArray list("Language=English|Chinese\n");
    QTest::newRow("picture number past the largest int") << "PicID=2147483647\n" + list << 0 << 1;
    QTest::newRow("negative picture number") << "PicID=-5\n" + list << 0 << 1;
    QTest::newRow("picture number beyond 64 bits")
        << "PicID=99999999999999999999\n" + list << 0 << 1;
    QTest::newRow("language index past the largest int")
        << "DefaultLanguage=2147483647\n" + list << 0 << 1;
    // The list has two entries, indices 0 and 1, so 2 is past its end and the default 0 is used.
    QTest::newRow("language index past the list") << "DefaultLanguage=2\n" + list << 0 << 1;
    QTest::newRow("negative language index") << "DefaultLanguage=-1\n" + list << 0 << 1;
    QTest::newRow("in range values stay") << "DefaultLanguage=1\nPicID=41\n" + list << 1 << 42;
}

void LifecycleTest::outOfRangeSettingsStartWithTheDefaults() {
    QFETCH(QByteArray, settings);
    QFETCH(int, index);
    QFETCH(int, picture);
    ShellFixture f(false);
    QFile file(f.programDir() + QStringLiteral("SysInfo.Ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The base section holds only the header and Com; each row supplies the rest.
    file.write("[SysInfo]\nCom=COM1\n" + settings);
    file.close();
    f.start();
    QVERIFY(f.frame->isVisible());
    QCOMPARE(f.db->language.choice().index, index);
    QCOMPARE(f.db->language.name(),
             index == 0 ? QStringLiteral("English") : QStringLiteral("Chinese"));
    QCOMPARE(f.settings().pictureNumber(), picture);
    QCOMPARE(f.frame->action(command::Open)->text(),
             index == 0 ? QStringLiteral("&Open") : QString::fromUtf8("打开(&O)"));
    // what the program writes back is in range, so the next start is a plain one
    f.frame->close();
    // Reading back shows DefaultLanguage as the index in use and PicID as picture minus one, for
    // example 42 written back as 41.
    const IniFile written(file.fileName());
    QCOMPARE(written.readString(kSection, QStringLiteral("DefaultLanguage"), {}),
             QString::number(index));
    QCOMPARE(written.readString(kSection, QStringLiteral("PicID"), {}),
             QString::number(picture - 1));
}

// Columns: how the language file is spoiled, and a fragment the error message must contain.
void LifecycleTest::unreadableLanguageFileIsReported_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in its place") << "folder"
                                           << "Not a file: it is a folder.";
    QTest::newRow("far too large") << "large"
                                   << "Too large: it holds";
#ifdef Q_OS_WIN
    // the system's own words for ERROR_FILE_NOT_FOUND
    QTest::newRow("missing") << "missing" << qt_error_string(2);
#else
    // Outside Windows the expected fragment is the start of the system's text for a missing file.
    QTest::newRow("missing") << "missing"
                             << "No such file";
#endif
}

void LifecycleTest::unreadableLanguageFileIsReported() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    ShellFixture f(false);
    IniFile config;
    config.writeString(kSection, QStringLiteral("DefaultLanguage"), QStringLiteral("1"));
    config.writeString(kSection, QStringLiteral("Language"), QStringLiteral("English|Chinese"));
    QVERIFY(config.save(f.programDir() + QStringLiteral("SysInfo.Ini")));
    const QString chinese = f.programDir() + QStringLiteral("Chinese.Ini");
    // The fixture provides a Chinese.Ini, which must be removable; the missing row leaves it
    // absent.
    QVERIFY(QFile::remove(chinese));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(chinese));
    if (kind == QLatin1String("large")) {
        QFile big(chinese);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte past IniFile::MaxFileSize is enough to make the file too large.
        QVERIFY(big.resize(IniFile::MaxFileSize + 1));
    }
    f.start();
    // The report is asked for explicitly and must produce exactly one message.
    f.frame->reportLanguageFile();
    QCOMPARE(f.messages.texts.size(), 1);
    const QString& text = f.messages.texts[0];
    // The message starts with the file's path in native separators, contains the reason, and ends
    // with the English fallback sentence; the Open text staying English confirms that fallback.
    QVERIFY2(text.startsWith(QStringLiteral("The language file %1 cannot be read (")
                                 .arg(QDir::toNativeSeparators(chinese))),
             qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("the texts are shown in English.")), qPrintable(text));
    QCOMPARE(f.frame->action(command::Open)->text(), QStringLiteral("&Open"));
}

// Creates the application object and runs every private slot of LifecycleTest in declaration
// order.
QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
