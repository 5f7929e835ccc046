#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/editorregistration.h"
#include "editors/channelcolumns.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "i18n/accelerator.h"
#include "i18n/checktexts.h"
#include "i18n/languagekeys.h"
#include "i18n/settingwords.h"
#include "model/addresses.h"
#include "model/channelops.h"
#include "model/settings.h"
#include "report/channelsheet.h"
#include "report/printfill.h"

#include <QPointer>
#include <QtTest>
#include <QtWidgets>

namespace {

// Picks an entry from the opened list by keyboard: the selector changes once, on Enter.
void choose(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    QTest::keyClick(box, Qt::Key_F4);
    QTest::keyClick(box->view(), Qt::Key_Home);
    for (int i = 0; i < target; ++i)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(box->currentText(), text);
}

QStringList entries(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Runs the model dialog: picks a model and a band and presses a button.
std::function<int(QDialog&)> pick(const QString& model, const QString& band,
                                  const QString& button) {
    return [=](QDialog& d) {
        d.show();
        choose(d.findChild<QComboBox*>(QStringLiteral("cbCopmut")), model);
        choose(d.findChild<QComboBox*>(QStringLiteral("cbPd")), band);
        QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
        return d.result();
    };
}

// Picks the second language (Chinese) in the language dialog and confirms.
int chooseSecondLanguage(QDialog& dialog) {
    dialog.show();
    dialog.findChild<QComboBox*>(QStringLiteral("cbLanguage"))->setCurrentIndex(1);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    return dialog.result();
}

// One control of a settings window, changed as a user changes it, and what that must do.
// The program starts from a new UHF image in English.
struct ControlWalk {
    const char* command; // the command that opens its window
    EditorKind window;
    const char* control;
    const char* setting;          // the settings table's row it stores
    const char* value;            // the entry chosen, the text typed, or "clear" for a check box
    int address;                  // where the bytes land (past the image: the file's spare block)
    const char* bytes;            // what they hold afterwards, in hex
    const char* step;             // the undo step: the control's label
    const char* info;             // the setting's word, as `k904-cli info` shows it
    const char* sheet;            // the channel sheet's "group|label|value"
    const char* before = nullptr; // "control=entry" chosen first, to enable the control
};

const ControlWalk kWalks[] = {
    {command::KeyFunction, EditorKind::KeyFunction, "cxKey1_S", setting::Key1, "Scan",
     addr::Key1Function, "03 04", "Side Key 1", "Scan", "Key Functions|Side Key 1|Scan"},
    {command::KeyFunction, EditorKind::KeyFunction, "cxKey2_S", setting::Key2, "Remote Alarm",
     addr::Key1Function, "02 05", "Side Key 2", "Remote Alarm",
     "Key Functions|Side Key 2|Remote Alarm"},
    {command::KeyFunction, EditorKind::KeyFunction, "cxLongTime", setting::LongPressTime, "2.5",
     addr::LongPressTime, "05", "Long Press Time [s]", "2.5",
     "Key Functions|Long Press Time [s]|2.5"},
    // the option flags of a new image are FF: every option on, 1:4, Chinese prompts
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxRate", setting::BatterySave, "1:2",
     addr::OptionFlags, "FD", "Battery Saver", "1:2", "Optional Functions|Battery Saver|1:2"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxAlt", setting::InceptAlarm, "Off",
     addr::OptionFlags, "F7", "Receive Alert", "Off", "Optional Functions|Receive Alert|Off"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxWavs", setting::Voice, "English",
     addr::OptionFlags, "DF", "Voice Prompts", "English",
     "Optional Functions|Voice Prompts|English"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxTone", setting::Tone, "Off",
     addr::OptionFlags, "BF", "Key Beep", "Off", "Optional Functions|Key Beep|Off"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxFM", setting::FmFunction,
     "Disabled", addr::OptionFlags, "7F", "FM Radio", "Disabled",
     "Optional Functions|FM Radio|Disabled"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxSQL", setting::Squelch, "9",
     addr::SquelchLevel, "09", "Squelch Level", "9", "Optional Functions|Squelch Level|9"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxTot", setting::TxTimeout, "Off",
     addr::TxTimeOut, "00", "TX Time-out [s]", "Off", "Optional Functions|TX Time-out [s]|Off"},
    {command::OptionalFunction, EditorKind::OptionalFunction, "cxTxInhibit", setting::TxInhibit,
     "Low Voltage", addr::TxInhibit, "01", "Voltage TX Inhibit", "Low Voltage",
     "Optional Functions|Voltage TX Inhibit|Low Voltage"},
    {command::VoxFunction, EditorKind::VoxFunction, "cxVox", setting::VoxGain, "5", addr::VoxGain,
     "08", "VOX Level", "5", "VOX|VOX Level|5"},
    {command::VoxFunction, EditorKind::VoxFunction, "cxVoxDely", setting::VoxDelay, "2.5",
     addr::VoxDelay, "04", "VOX Delay [s]", "2.5", "VOX|VOX Delay [s]|2.5"},
    {command::ScanInformation, EditorKind::ScanInformation, "cxScanSpeed", setting::ScanSpeed,
     "300", addr::ScanSpeed, "04", "Scan Speed [ms]", "300", "Scan Settings|Scan Speed [ms]|300"},
    {command::ScanInformation, EditorKind::ScanInformation, "cxScanDely", setting::DropoutDelay,
     "30", addr::ScanDropoutDelay, "1B", "Dwell Time [s]", "30", "Scan Settings|Dwell Time [s]|30"},
    // 25 kHz steps: 90 MHz is 3600, 100 MHz 4000
    {command::ScanInformation, EditorKind::ScanInformation, "cxFM_Min", setting::FmScanLower, "90",
     addr::FmScanLower, "10 0E", "FM Scan Range [MHz]", "90.000",
     "Scan Settings|FM Scan Range [MHz]|90.000 - 108.000"},
    {command::ScanInformation, EditorKind::ScanInformation, "cxFM_Max", setting::FmScanUpper, "100",
     addr::FmScanUpper, "A0 0F", "FM Scan Range [MHz]", "100.000",
     "Scan Settings|FM Scan Range [MHz]|88.000 - 100.000"},
    // the signalling byte of a new image is F0: Start of TX, side tone on, TX disabled on stun
    {command::Dtmf, EditorKind::Dtmf, "cxPttID", setting::PttIdMode, "Start and End",
     addr::DtmfSignalling, "32", "PTT ID", "Start and End", "DTMF|PTT ID|Start and End"},
    {command::Dtmf, EditorKind::Dtmf, "cxSideTone", setting::DtmfSideTone, "clear",
     addr::DtmfSignalling, "10", "DTMF Side Tone", "Off", "DTMF|DTMF Side Tone|Off"},
    {command::Dtmf, EditorKind::Dtmf, "cxStunType", setting::StunType, "TX and RX Disabled",
     addr::DtmfSignalling, "20", "Stun Type", "TX and RX Disabled",
     "DTMF|Stun Type|TX and RX Disabled"},
    // the length byte and the digits two to a byte; the digits after the code stay
    {command::Dtmf, EditorKind::Dtmf, "cxEnt", setting::BotCode, "7#", addr::DtmfBotLength, "02",
     "Start-of-TX Code", "7#", "DTMF|Start-of-TX Code|7#"},
    {command::Dtmf, EditorKind::Dtmf, "cxEnd", setting::EotCode, "905", addr::DtmfEotCode, "90 5F",
     "End-of-TX Code", "905", "DTMF|End-of-TX Code|905", "cxPttID=Start and End"},
    {command::Dtmf, EditorKind::Dtmf, "cxStunCode", setting::StunCode, "12", addr::DtmfStunCode,
     "12 FF", "Stun Code", "12", "DTMF|Stun Code|12"},
};

// Settings no control of a shipped program changes, each with the control that would.
struct UnwalkedSetting {
    const char* setting;
    const char* command;
    EditorKind window;
    const char* control;
};
const UnwalkedSetting kUnwalked[] = {
    // hidden unless the catalogue shows it (see the settings windows' own tests)
    {setting::VoxInhibitOnReceive, command::VoxFunction, EditorKind::VoxFunction, "cxRxDis"},
    // the DTMF window keeps its timings hidden
    {setting::DtmfSpeed, command::Dtmf, EditorKind::Dtmf, "cxSpeed"},
    {setting::FirstDigitTime, command::Dtmf, EditorKind::Dtmf, "cxFirstTime"},
    {setting::FirstDigitDelay, command::Dtmf, EditorKind::Dtmf, "cxFirstDelay"},
    // typed only in factory mode
    {setting::Serial, command::RadioInformation, EditorKind::RadioInformation, "cxSerial"},
};

// What the bytes of a walk hold in the document now.
QByteArray heldBytes(const Document& document, const ControlWalk& walk) {
    QByteArray bytes;
    const int size = int(QByteArray::fromHex(walk.bytes).size());
    for (int i = 0; i < size; ++i)
        bytes += char(dataByte(document.data(), walk.address + i));
    return bytes;
}

QStringList sheetItems(ShellFixture& f) {
    const WindowTexts& texts = f.db->language.texts();
    QStringList items;
    for (const SheetGroup& g :
         buildChannelSheet(f.document().data(), {}, texts, Catalogue::builtIn()).groups)
        for (const SheetItem& item : g.items)
            items << g.heading + u'|' + item.label + u'|' + item.value;
    return items;
}

// What a control shows, whatever the language: a selector's entry by its index.
QString controlState(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control)) return QString::number(box->currentIndex());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
    return {};
}

} // namespace

Q_DECLARE_METATYPE(const ControlWalk*)

class SettingsCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandsOpenTheSettingsWindows_data();
    void commandsOpenTheSettingsWindows();
    void modelDialogBandsFollowTheModel();
    void modelCommand_data();
    void modelCommand();
    void embeddedMessageKeepsNothing();
    void everyControlStores_data();
    void everyControlStores();
    void everySettingHasItsControl();
    void everyOutputNamesASettingAlike_data();
    void everyOutputNamesASettingAlike();
    void everyChannelColumnIsNamedAlike_data();
    void everyChannelColumnIsNamedAlike();
};

void SettingsCommandsTest::commandsOpenTheSettingsWindows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<EditorKind>("kind");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("key") << QString(command::KeyFunction) << EditorKind::KeyFunction << "fKeyFun"
                         << "Key Functions";
    QTest::newRow("vox") << QString(command::VoxFunction) << EditorKind::VoxFunction << "fVoxFun"
                         << "VOX";
    QTest::newRow("options") << QString(command::OptionalFunction) << EditorKind::OptionalFunction
                             << "fOptFun"
                             << "Optional Functions";
    QTest::newRow("radio info") << QString(command::RadioInformation)
                                << EditorKind::RadioInformation << "fInfoMsg"
                                << "Radio Information";
    QTest::newRow("password") << QString(command::PassWord) << EditorKind::PassWord << "fPassWord"
                              << "Password";
    QTest::newRow("dtmf") << QString(command::Dtmf) << EditorKind::Dtmf << "fDtmf"
                          << "DTMF";
    QTest::newRow("scan") << QString(command::ScanInformation) << EditorKind::ScanInformation
                          << "fScanFun"
                          << "Scan Settings";
}

void SettingsCommandsTest::commandsOpenTheSettingsWindows() {
    QFETCH(QString, command);
    QFETCH(EditorKind, kind);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    ShellFixture f;
    registerEditorWindows(f.frame->editors());
    // the Edit menu's item, as the user chooses it
    f.run(command);
    EditorWindow* opened = f.frame->editors().find(kind);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
    QCOMPARE(opened->windowTitle(), caption);
    // near the top left of the document area, clear of the caption of a window opened before
    const QList<QMdiSubWindow*> open = f.frame->editors().windows();
    QCOMPARE(open.first()->pos(), QPoint(20, 20));
    QMdiSubWindow* frame = f.frame->editors().frameOf(kind);
    for (QMdiSubWindow* other : open)
        if (other != frame) QVERIFY(frame->x() > other->x() && frame->y() > other->y() + 20);
}

void SettingsCommandsTest::modelDialogBandsFollowTheModel() {
    ShellFixture f;
    QStringList seen;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* model = d.findChild<QComboBox*>(QStringLiteral("cbCopmut"));
        auto* band = d.findChild<QComboBox*>(QStringLiteral("cbPd"));
        seen << model->currentText() << band->currentText();
        choose(model, QStringLiteral("K-904(VHF)"));
        seen << entries(band).join(u',') << band->currentText();
        choose(band, QStringLiteral("200 - 260MHz"));
        // back to UHF shows its default band, not the one shown before
        choose(model, QStringLiteral("K-904(UHF)"));
        seen << entries(band).join(u',') << band->currentText();
        d.reject();
        return int(QDialog::Rejected);
    };
    f.frame->action(command::ModelInformation)->trigger();
    QCOMPARE(seen, (QStringList{"K-904(UHF)", "400 - 520MHz", "134 - 174MHz,200 - 260MHz",
                                "134 - 174MHz", "320 - 400MHz,400 - 520MHz", "400 - 520MHz"}));
}

void SettingsCommandsTest::modelCommand_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("band"); // afterwards
    QTest::addColumn<bool>("editKept");

    const QString clear = QStringLiteral("Do you want to clear the data?");
    const QString save = QStringLiteral("Do you want to save your changes?");
    QTest::newRow("no edits: applied at once")
        << false << "btnOk" << QList<Answer>{} << QStringList{} << "200 - 260MHz" << false;
    QTest::newRow("edits cleared and given up")
        << true << "btnOk" << QList<Answer>{Answer::Yes, Answer::No} << QStringList{clear, save}
        << "200 - 260MHz" << false;
    QTest::newRow("edits kept: No to clearing") << true << "btnOk" << QList<Answer>{Answer::No}
                                                << QStringList{clear} << "400 - 520MHz" << true;
    QTest::newRow("cancel asks nothing")
        << true << "btnCancel" << QList<Answer>{} << QStringList{} << "400 - 520MHz" << true;
}

void SettingsCommandsTest::modelCommand() {
    QFETCH(bool, edited);
    QFETCH(QString, button);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, band);
    QFETCH(bool, editKept);
    ShellFixture f;
    if (edited) f.frame->document().write(addr::SquelchLevel, QByteArray(1, char(2)), "Squelch");
    const quint8 squelch = f.document().image()[addr::SquelchLevel];
    f.messages.answers.assign(answers.begin(), answers.end());
    f.desktop.dialogScript =
        pick(QStringLiteral("K-904(VHF)"), QStringLiteral("200 - 260MHz"), button);
    f.frame->action(command::ModelInformation)->trigger();

    QCOMPARE(f.messages.texts, questions);
    QCOMPARE(f.model().bandText, band);
    const bool applied = band != QLatin1String("400 - 520MHz");
    QCOMPARE(f.model().name, applied ? QStringLiteral("K-904(VHF)") : QStringLiteral("K-904(UHF)"));
    QCOMPARE(f.document().image()[addr::BandCode], applied ? quint8(0xF1) : quint8(0xF3));
    QCOMPARE(f.document().image()[addr::SquelchLevel] == squelch, editKept || !edited);
    QCOMPARE(f.frame->document().isModified(), editKept && edited);
}

void SettingsCommandsTest::embeddedMessageKeepsNothing() {
    ShellFixture f;
    QString typed;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* line = d.findChild<QLineEdit*>(QStringLiteral("edEMA"));
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("Hi, there. 42!"));
        typed = line->text();
        QTest::keyClicks(line, QString(40, u'x'));
        typed += u'|' + QString::number(line->text().size());
        d.accept();
        return int(QDialog::Accepted);
    };
    const QByteArray image(reinterpret_cast<const char*>(f.document().image().data()),
                           addr::ImageSize);
    f.frame->action(command::EmbeddedMessage)->trigger();
    QVERIFY(f.log.contains(QStringLiteral("dialog:fEmbeddedMessage")));
    QCOMPARE(typed, QStringLiteral("Hi there 42|32"));
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(f.document().image().data()), addr::ImageSize),
        image);
    QVERIFY(!f.frame->document().isModified());
}

void SettingsCommandsTest::everyControlStores_data() {
    QTest::addColumn<const ControlWalk*>("walk");
    for (const ControlWalk& walk : kWalks)
        QTest::addRow("%s %s", walk.control, walk.setting) << &walk;
}

// Changing a control stores it through the document, as the user sees it everywhere: the
// bytes, one undo step named after the label, the unsaved mark, the command-line tool's
// words, the channel sheet, and a language switch, after which the window shows it again.
void SettingsCommandsTest::everyControlStores() {
    QFETCH(const ControlWalk*, walk);
    ShellFixture f;
    registerEditorWindows(f.frame->editors());
    const QByteArray expected = QByteArray::fromHex(walk->bytes);
    const QByteArray before = heldBytes(f.document(), *walk);
    QVERIFY2(before != expected, "the walk must change the bytes");
    const Setting& s = *findSetting(QLatin1String(walk->setting));
    QVERIFY(SettingWords::english().text(f.document().data(), s) != QLatin1String(walk->info));

    f.run(walk->command);
    QWidget* window = f.frame->editors().find(walk->window);
    QVERIFY(window);
    if (walk->before) {
        const QStringList first = QString::fromLatin1(walk->before).split(u'=');
        choose(window->findChild<QComboBox*>(first[0]), first[1]);
    }
    QWidget* control = window->findChild<QWidget*>(QLatin1String(walk->control));
    QVERIFY(control);
    QVERIFY(control->isVisible());
    const QString value = QString::fromUtf8(walk->value);
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        choose(box, value);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QCOMPARE(check->isChecked(), value == u"clear");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    } else {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, value);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QCOMPARE(heldBytes(f.document(), *walk).toHex(' '), expected.toHex(' '));
    QCOMPARE(f.document().undoText(), QLatin1String(walk->step));
    QVERIFY(f.modified());
    QVERIFY(f.frame->windowTitle().endsWith(u'*'));
    QCOMPARE(SettingWords::english().text(f.document().data(), s), QLatin1String(walk->info));
    const QStringList sheet = sheetItems(f);
    QVERIFY2(sheet.contains(QLatin1String(walk->sheet)), qPrintable(sheet.join(u'\n')));

    // the language switch keeps the window open, and it still shows the choice
    const QString shownBefore = controlState(control);
    const bool typed = qobject_cast<QLineEdit*>(control);
    const QPointer<QWidget> open = window;
    f.desktop.dialogScript = chooseSecondLanguage;
    f.run(command::LanguageSetup);
    QCOMPARE(f.db->language.name(), QStringLiteral("Chinese"));
    QCOMPARE(heldBytes(f.document(), *walk).toHex(' '), expected.toHex(' '));
    QVERIFY(open);
    QCOMPARE(static_cast<QWidget*>(f.frame->editors().find(walk->window)), open.data());
    QCOMPARE(controlState(open->findChild<QWidget*>(QLatin1String(walk->control))), shownBefore);

    // a choice is one step, and undoing it gives the bytes back (typing stores each key)
    if (!typed && !walk->before) {
        f.document().undo();
        QCOMPARE(heldBytes(f.document(), *walk).toHex(' '), before.toHex(' '));
    }
}

// Every setting of the table has a walk above, or a control no user of the shipped program
// can change.
void SettingsCommandsTest::everySettingHasItsControl() {
    ShellFixture f;
    registerEditorWindows(f.frame->editors());
    for (const Setting& s : settings()) {
        const auto walked = std::find_if(std::begin(kWalks), std::end(kWalks),
                                         [&](const ControlWalk& w) { return s.name == w.setting; });
        if (walked != std::end(kWalks)) continue;
        const auto unwalked =
            std::find_if(std::begin(kUnwalked), std::end(kUnwalked),
                         [&](const UnwalkedSetting& u) { return s.name == u.setting; });
        QVERIFY2(unwalked != std::end(kUnwalked), qPrintable(s.name));
        f.run(unwalked->command);
        QWidget* window = f.frame->editors().find(unwalked->window);
        QVERIFY(window);
        QWidget* control = window->findChild<QWidget*>(QLatin1String(unwalked->control));
        QVERIFY2(control, unwalked->control);
        const auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY2(!control->isVisible() || (edit && edit->isReadOnly()), unwalked->control);
    }
}

void SettingsCommandsTest::everyOutputNamesASettingAlike_data() {
    QTest::addColumn<QString>("name");
    for (const Setting& s : settings())
        QTest::newRow(qPrintable(s.name)) << s.name;
}

// A setting goes by the same words wherever the program names it: the label of its window,
// the channel sheet, the check panel and the command-line tool, which speaks the built-in
// English (the program here runs in English). A sentence of the check leaves the unit out;
// the FM scan bounds share one row of their window and of the sheet, and elsewhere each
// goes by its own name.
void SettingsCommandsTest::everyOutputNamesASettingAlike() {
    QFETCH(QString, name);
    const Setting& s = *findSetting(name);
    ShellFixture f;
    registerEditorWindows(f.frame->editors());
    const SettingWords cli = SettingWords::english(); // `info`, `set` and `diff`
    const QString label = cli.label(s);
    const QString rowLabel = cli.rowLabel(s);
    QVERIFY(!label.isEmpty());
    QVERIFY2(label != s.name, "every setting has a label of its own");
    if (!s.shown.rowLabel) QCOMPARE(rowLabel, label);

    static const struct {
        const char* section;
        const char* command;
        EditorKind kind;
    } kWindows[] = {
        {settingwindow::KeyFunctions, command::KeyFunction, EditorKind::KeyFunction},
        {settingwindow::OptionalFunctions, command::OptionalFunction, EditorKind::OptionalFunction},
        {settingwindow::Vox, command::VoxFunction, EditorKind::VoxFunction},
        {settingwindow::Scan, command::ScanInformation, EditorKind::ScanInformation},
        {settingwindow::Dtmf, command::Dtmf, EditorKind::Dtmf},
        {settingwindow::RadioInformation, command::RadioInformation, EditorKind::RadioInformation},
    };
    const auto window = std::find_if(std::begin(kWindows), std::end(kWindows), [&](const auto& w) {
        return qstrcmp(w.section, s.shown.window) == 0;
    });
    QVERIFY2(window != std::end(kWindows), s.shown.window);
    f.run(window->command);
    QWidget* opened = f.frame->editors().find(window->kind);
    QVERIFY(opened);
    QWidget* shown = opened->findChild<QWidget*>(settingLabelName(s));
    QVERIFY2(shown, qPrintable(settingLabelName(s)));
    QString windowLabel;
    if (auto* text = qobject_cast<QLabel*>(shown))
        windowLabel = text->text();
    else if (auto* box = qobject_cast<QAbstractButton*>(shown))
        windowLabel = box->text();
    QCOMPARE(windowLabel.remove(u'&'), rowLabel);

    if (s.shown.onSheet && !s.shown.whenReceiveInhibitShown) {
        const QString caption = cli.windowCaption(QLatin1String(s.shown.window));
        const QStringList sheet = sheetItems(f);
        QVERIFY2(std::any_of(sheet.begin(), sheet.end(),
                             [&](const QString& item) {
                                 return item.startsWith(caption + u'|' + rowLabel + u'|');
                             }),
                 qPrintable(sheet.join(u'\n')));
    }

    if (s.shown.onPrintout) {
        PrintTables tables;
        fillPrintTables(tables, f.document().data(), f.db->language.messages(),
                        f.db->language.texts());
        QStringList printed;
        for (const PrintRow& row : tables.rows)
            if (row.group == printgroup::Settings) printed << row.firstLabel;
        QVERIFY2(printed.contains(rowLabel), qPrintable(printed.join(u'|')));
    }

    // the check panel names it as the sentence of its finding does
    CheckFinding finding;
    finding.rule = CheckRule::SettingReset;
    finding.setting = s.name;
    const WindowTexts& panel = f.db->language.texts();
    const QString target = findingTarget(finding, panel);
    QVERIFY2(label.startsWith(target) && !target.isEmpty(), qPrintable(target));
    QVERIFY2(label == target || label.mid(target.size()).trimmed().startsWith(u'['),
             qPrintable(label + u'|' + target));
    QVERIFY(findingText(finding, panel).startsWith(target));
}

void SettingsCommandsTest::everyChannelColumnIsNamedAlike_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editLabel"); // the edit window's label or check box
    const QList<QPair<int, const char*>> columns = {
        {chcol::RxFreq, "LeRx"},     {chcol::TxFreq, "LeTX"},      {chcol::RxTone, "LRxDcts"},
        {chcol::TxTone, "LTxDcts"},  {chcol::Power, "LPower"},     {chcol::WideNarrow, "LWn"},
        {chcol::ScanAdd, "cxScan"},  {chcol::Compander, "cxComp"}, {chcol::Scrambler, "cxScrm"},
        {chcol::BusyLock, "cxBclo"}, {chcol::PttId, "LPttID"},     {chcol::Epilogue, "LRevTx"},
    };
    for (const char* language : {"English", "Chinese"})
        for (const auto& [column, label] : columns)
            QTest::addRow("%s %s", language, channelColumnTitle(column))
                << QString::fromLatin1(language) << column << QString::fromLatin1(label);
}

// A channel setting goes by one name in the channel table, the edit window (which may add
// the unit in brackets), the channel sheet and the printout, in either language; in
// English it is also the built-in title, the one the command-line tool prints.
void SettingsCommandsTest::everyChannelColumnIsNamedAlike() {
    QFETCH(QString, language);
    QFETCH(int, column);
    QFETCH(QString, editLabel);
    ShellFixture f;
    f.useLanguage(language, language == u"Chinese" ? 1 : 0);
    registerEditorWindows(f.frame->editors());
    // the table the program opened at start is the fixture's stand-in
    f.frame->editors().destroyAll();

    f.run(command::ChannelInformation);
    auto* table =
        qobject_cast<ChannelTableWindow*>(f.frame->editors().find(EditorKind::ChannelTable));
    QVERIFY(table && table->model());
    const QString title =
        table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QVERIFY(!title.isEmpty());
    if (language == u"English") QCOMPARE(title, QLatin1String(channelColumnTitle(column)));

    f.run(command::ChannelEdit);
    auto* edit = f.frame->editors().find(EditorKind::ChannelEdit);
    QVERIFY(edit);
    QWidget* shown = edit->findChild<QWidget*>(editLabel);
    QVERIFY2(shown, qPrintable(editLabel));
    QString words;
    if (auto* text = qobject_cast<QLabel*>(shown))
        words = text->text();
    else if (auto* box = qobject_cast<QAbstractButton*>(shown))
        words = box->text();
    words = withoutAccelerator(words);
    words.remove(QRegularExpression(QStringLiteral("\\s*\\[MHz\\]$")));
    QCOMPARE(words, title);

    const ChannelSheet sheet =
        buildChannelSheet(f.document().data(), {}, f.db->language.texts(), Catalogue::builtIn());
    const bool onSheet = column != chcol::Compander && column != chcol::Scrambler;
    QCOMPARE(sheet.columnTitles.contains(title), onSheet);

    // the printout leaves out PTT ID and tail elimination
    f.document().apply(startChannel(f.document().image(), 1, 44600625).edit(),
                       QStringLiteral("start"));
    PrintTables tables;
    fillPrintTables(tables, f.document().data(), f.db->language.messages(), f.db->language.texts());
    QStringList printed;
    for (const PrintRow& row : tables.rows)
        if (row.group == printgroup::Channels) printed << row.firstLabel << row.secondLabel;
    QCOMPARE(printed.contains(title), column < chcol::PttId);
}

QTEST_MAIN(SettingsCommandsTest)
#include "tst_settingscommands.moc"
