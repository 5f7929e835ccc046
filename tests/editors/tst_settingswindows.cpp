/*
 * Tests the settings editor windows against a `TestHost` that holds the radio image and its
 * document. Each test opens a window by its form name through `openWindow`, works its controls by
 * choosing, typing, pasting or clicking, and then checks three things: the image bytes, the
 * document's undo stack and modified flag, and what a newly opened window on the same host shows.
 * Every test builds its own host, so no state is shared between tests. Windows are released
 * through `CloseFirst`, so a window is closed before it is destroyed. Several tests open a second
 * window on the host to prove that a store outlives the window that made it.
 */
#include "channelfixture.h"
#include "editorfixture.h"

#include "editors/dtmfwindow.h"
#include "editors/keyfunctionwindow.h"
#include "editors/optionalfunctionwindow.h"
#include "editors/passwordwindow.h"
#include "editors/radioinfowindow.h"
#include "editors/scanwindow.h"
#include "editors/voxwindow.h"
#include "i18n/accelerator.h"
#include "model/addresses.h"
#include "model/settings.h"
#include "model/valuecodecs.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

namespace {

// Closed before it goes, as the main window closes its editor windows: the focus leaves
// a field while the window is whole, and what leaving the field stores is stored by it.
struct CloseFirst {
    // The deleter runs when a `WindowPtr` leaves its scope, so a test can end a block to get the
    // close and its stores before it checks the host, as `longPressTimeStoresInTheFile` does.
    void operator()(QWidget* window) const {
        window->close();
        delete window;
    }
};
using WindowPtr = std::unique_ptr<SettingsWindow, CloseFirst>;

// Maps each form name to its window class, built on the host. An unknown name calls `qFatal` and
// stops the whole run, so `w` is never returned empty.
WindowPtr openWindow(TestHost& host, const QString& name) {
    WindowPtr w;
    if (name == u"fKeyFun")
        w.reset(new KeyFunctionWindow(host));
    else if (name == u"fOptFun")
        w.reset(new OptionalFunctionWindow(host));
    else if (name == u"fVoxFun")
        w.reset(new VoxWindow(host));
    else if (name == u"fScanFun")
        w.reset(new ScanWindow(host));
    else if (name == u"fDtmf")
        w.reset(new DtmfWindow(host));
    else if (name == u"fInfoMsg")
        w.reset(new RadioInfoWindow(host));
    else if (name == u"fPassWord")
        w.reset(new PasswordWindow(host));
    else
        qFatal("no window %s", qPrintable(name));
    // Shows and activates the window so that `setFocus` and the keyboard input in the tests go to
    // this window.
    w->show();
    QApplication::setActiveWindow(w.get());
    return w;
}

// Each int is cut to a `char`, so 0xFF gives byte 0xFF. A caller with a 16-bit value splits it
// into low and high bytes itself, as `fmBoundCommit` does.
QByteArray b(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes += char(v);
    return bytes;
}

// The image as it was, with `bytes` put at `address`.
QByteArray expectedImage(const QByteArray& before, int address, const QByteArray& bytes) {
    QByteArray image = before;
    // Replaces exactly `bytes.size()` bytes, so the image keeps its length. For example, one byte
    // at `addr::OptionFlags` changes only that byte.
    image.replace(address, bytes.size(), bytes);
    return image;
}

} // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newImageShows_data();
    void newImageShows();
    void choosingAnEntryStores_data();
    void choosingAnEntryStores();
    void longPressTimeStoresInTheFile();
    void undoAndRedoReloadTheWindow();
    void inhibitOnReceiveRowIsHiddenButStored();
    void dtmfCodeTyping_data();
    void dtmfCodeTyping();
    void dtmfPasteGoesThroughTheFilter_data();
    void dtmfPasteGoesThroughTheFilter();
    void pttIdModeEnablesTheCodeEdits_data();
    void pttIdModeEnablesTheCodeEdits();
    void fmBoundCommit_data();
    void fmBoundCommit();
    void codeEditsFollowTheModeWhenOpened_data();
    void codeEditsFollowTheModeWhenOpened();
    void serialNumber_data();
    void serialNumber();
    void passwordsStayOutsideTheImage();
    void newPasswordFollowsItsBox();
    void windowsTranslateThemselves();
};

// Each row names a window and a control, and gives the text that control shows when opened on a
// new host. The row is named "window control".
void SettingsWindowsTest::newImageShows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* window, const char* control, const QString& text) {
        QTest::addRow("%s %s", window, control) << window << control << text;
    };
    // erased bytes normalised: KEY-1 2 and KEY-2 4
    row("fKeyFun", "cxKey1_S", "Transient Monmome");
    row("fKeyFun", "cxKey2_S", "Warm-Local");
    row("fKeyFun", "cxLongTime", "2.0");
    row("fOptFun", "cxRate", "1:4");
    row("fOptFun", "cxAlt", "On");
    row("fOptFun", "cxWavs", "China");
    row("fOptFun", "cxTone", "On");
    row("fOptFun", "cxFM", "Turn on");
    row("fOptFun", "cxSQL", "5");
    row("fOptFun", "cxTot", "180");
    row("fOptFun", "cxTxInhibit", "Both");
    row("fVoxFun", "cxVox", "OFF");
    row("fVoxFun", "cxVoxDely", "1.0");
    row("fVoxFun", "cxRxDis", "Yes");
    row("fScanFun", "cxScanSpeed", "100");
    row("fScanFun", "cxScanDely", "15");
    row("fScanFun", "cxFM_Min", "88.000");
    row("fScanFun", "cxFM_Max", "108.000");
    row("fDtmf", "cxPttID", "BOT");
    row("fDtmf", "cxSideTone", "ticked");
    row("fDtmf", "cxStunType", "Tx Inhibit");
    row("fDtmf", "cxEnt", "123456");
    row("fDtmf", "cxEnd", "");
    row("fDtmf", "cxStunCode", "");
    row("fDtmf", "cxSpeed", "6");
    row("fDtmf", "cxFirstTime", "0");
    row("fDtmf", "cxFirstDelay", "100");
    row("fInfoMsg", "cxModel", "K-904(UHF)");
    row("fInfoMsg", "cxFreq", "400 - 520MHz");
    // The erased serial number shows as sixteen spaces, the same text `serialNumber` expects after
    // a reload outside factory mode.
    row("fInfoMsg", "cxSerial", QString(16, u' '));
    row("fInfoMsg", "cxRadioTime", "2024-05-01 12:30:00");
    row("fInfoMsg", "cxLeaveTime", "");
}

// `shown` gives the visible text of any control kind; the check box row expects "ticked".
void SettingsWindowsTest::newImageShows() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    TestHost host;
    auto w = openWindow(host, window);
    QCOMPARE(shown(part(w.get(), qPrintable(control))), text);
}

// Each row seeds `before` at `address`, expects `shownBefore`, then chooses `choice` and expects
// `after` at the same address with the rest of the image unchanged. `step` is the expected undo
// text.
void SettingsWindowsTest::choosingAnEntryStores_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("address"); // what the image holds first, where the store lands
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("step");

    // bits 5-4 of the option flags: 11 China, 01 English; "Off" clears bit 4 alone
    QTest::newRow("voice off after China keeps bit 5")
        << "fOptFun"
        << "cxWavs" << addr::OptionFlags << b({0xFF}) << "China"
        << "Off" << b({0xEF}) << "Voice";
    // 0xDF has bits 5-4 = 01, which shows English. Choosing Off clears bit 4, giving 0xCF with
    // bits 5-4 = 00.
    QTest::newRow("voice off after English")
        << "fOptFun"
        << "cxWavs" << addr::OptionFlags << b({0xDF}) << "English"
        << "Off" << b({0xCF}) << "Voice";
    // 0xFD has bit 2 set and bits 1-0 = 01, which shows 1:2. Choosing OFF clears bit 2 only,
    // giving 0xF9, and the 01 stays.
    QTest::newRow("battery save off keeps the ratio")
        << "fOptFun"
        << "cxRate" << addr::OptionFlags << b({0xFD}) << "1:2"
        << "OFF" << b({0xF9}) << "Battery Save";
    // 0xF9 shows OFF. Choosing 1:3 sets bit 2 and writes 10 into bits 1-0, giving 0xFE.
    QTest::newRow("battery save on overwrites the ratio")
        << "fOptFun"
        << "cxRate" << addr::OptionFlags << b({0xF9}) << "OFF"
        << "1:3" << b({0xFE}) << "Battery Save";
    // 0xFF shows Both. Choosing Low Inhibit writes 01 into bits 1-0, giving 0xFD.
    QTest::newRow("tx inhibit keeps bits 2-7")
        << "fOptFun"
        << "cxTxInhibit" << addr::TxInhibit << b({0xFF}) << "Both"
        << "Low Inhibit" << b({0xFD}) << "Vol Inhibit Tx";
    // The byte counts steps of 15 seconds: 12 shows 180, and 450 stores 30.
    QTest::newRow("tx time-out, the longest the radio keeps")
        << "fOptFun"
        << "cxTot" << addr::TxTimeOut << b({12}) << "180"
        << "450" << b({30}) << "TX Time Out";
    // By these rows, bit 0 set means OFF and the bits above it hold the level less one. Byte 4 (2
    // << 1) shows level 3, and OFF sets bit 0, giving 5.
    QTest::newRow("vox off on level byte 4 sets bit 0") << "fVoxFun"
                                                        << "cxVox" << addr::VoxGain << b({4}) << "3"
                                                        << "OFF" << b({5}) << "VOX Gain Level";
    // 17 has bit 0 set, so it shows OFF. Level 9 stores 8 << 1 = 16, which clears bit 0.
    QTest::newRow("vox level 9 from byte 17") << "fVoxFun"
                                              << "cxVox" << addr::VoxGain << b({17}) << "OFF"
                                              << "9" << b({16}) << "VOX Gain Level";
    // The byte counts half seconds above 0.5: 1 shows 1.0, and 3.0 stores 5.
    QTest::newRow("vox delay") << "fVoxFun"
                               << "cxVoxDely" << addr::VoxDelay << b({1}) << "1.0"
                               << "3.0" << b({5}) << "VOX Delay Time[s]";
    // a key byte no function has shows "Off" and is rewritten as 0 with the other key
    QTest::newRow("key byte beyond the list")
        << "fKeyFun"
        << "cxKey2_S" << addr::Key1Function << b({9, 4}) << "Warm-Local"
        << "Scan" << b({0, 3}) << "KEY-2";
    // The byte counts steps of 50 ms above 100: 0 shows 100, and 250 stores 3.
    QTest::newRow("scan speed") << "fScanFun"
                                << "cxScanSpeed" << addr::ScanSpeed << b({0}) << "100"
                                << "250" << b({3}) << "Scan Speed[ms]";
    // every store of the signalling byte clears bits 6 and 7
    QTest::newRow("ptt id both clears bits 6-7")
        << "fDtmf"
        << "cxPttID" << addr::DtmfSignalling << b({0xF0}) << "BOT"
        << "BOTH" << b({0x32}) << "PTT ID";
    // Bit 4 set shows Tx Inhibit (0x31), and Tx/Rx clears it, giving 0x21. In the row above, 0xF0
    // loses bits 6-7 to become 0x30, and BOTH adds 2 to make 0x32.
    QTest::newRow("stun type tx/rx clears bit 4")
        << "fDtmf"
        << "cxStunType" << addr::DtmfSignalling << b({0x31}) << "Tx Inhibit"
        << "Tx/Rx Inhibit" << b({0x21}) << "Stun Type";
}

void SettingsWindowsTest::choosingAnEntryStores() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, address);
    QFETCH(QByteArray, before);
    QFETCH(QString, shownBefore);
    QFETCH(QString, choice);
    QFETCH(QByteArray, after);
    QFETCH(QString, step);
    TestHost host;
    // The seed goes in before the snapshot, so `image` already holds it and the window opens on
    // it.
    host.poke(address, before);
    const QByteArray image = host.bytes(0, addr::ImageSize);
    auto w = openWindow(host, window);
    auto* box = part<QComboBox>(w.get(), qPrintable(control));
    QCOMPARE(box->currentText(), shownBefore);

    choose(box, choice);
    // The whole image is compared, so a write to any other byte fails the row.
    QCOMPARE(host.bytes(0, addr::ImageSize), expectedImage(image, address, after));
    // one undo step named after the label, and the edit is offered for saving
    QCOMPARE(host.document().undoText(), step);
    QVERIFY(host.document().isModified());
    // One undo must leave nothing to undo. This proves the choice was a single step and that
    // `poke` put nothing on the stack.
    host.document().undo();
    QVERIFY(!host.document().canUndo());
    QCOMPARE(host.bytes(0, addr::ImageSize), image);
}

// The radio's memory has no byte for the long-press time: the file's spare block keeps it,
// and the image the radio gets stays as it was.
void SettingsWindowsTest::longPressTimeStoresInTheFile() {
    // Unlike the other settings, this one is checked in the document's data apart from the image.
    TestHost host;
    const QByteArray image = host.bytes(0, addr::ImageSize);
    {
        // The window lives only in this block, so it is closed and gone before the checks below.
        auto w = openWindow(host, QStringLiteral("fKeyFun"));
        choose(part<QComboBox>(w.get(), "cxLongTime"), QStringLiteral("0.5"));
    }
    QCOMPARE(host.bytes(0, addr::ImageSize), image);
    // 0.5 s is stored as 0x01 in the file's data, read by `dataByte` rather than from the image.
    QCOMPARE(dataByte(host.document().data(), addr::LongPressTime), quint8(0x01));
    QVERIFY(host.document().isModified());
    QCOMPARE(host.document().undoText(), QStringLiteral("Long Press Time[s]"));
    // A new window reads the value back from the file's data.
    auto w = openWindow(host, QStringLiteral("fKeyFun"));
    auto* box = part<QComboBox>(w.get(), "cxLongTime");
    QCOMPARE(box->currentText(), QStringLiteral("0.5"));
    // an undo reloads the open window
    host.document().undo();
    // The undo puts back the new-image value 2.0 in the open box and clears the modified flag.
    QCOMPARE(box->currentText(), QStringLiteral("2.0"));
    QVERIFY(!host.document().isModified());
}

// Opens two windows on one host, so each undo and redo must reload the window that owns the
// setting and leave the other window alone.
void SettingsWindowsTest::undoAndRedoReloadTheWindow() {
    TestHost host;
    auto vox = openWindow(host, QStringLiteral("fVoxFun"));
    auto dtmf = openWindow(host, QStringLiteral("fDtmf"));
    auto* gain = part<QComboBox>(vox.get(), "cxVox");
    choose(gain, QStringLiteral("4"));
    auto* bot = part<QLineEdit>(dtmf.get(), "cxEnt");
    // Focus and End put the cursor after "123456", so the 7 is appended. The length byte is
    // already 7 with no Enter or focus change, so each keystroke stores at once.
    bot->setFocus();
    QTest::keyClick(bot, Qt::Key_End);
    QTest::keyClick(bot, Qt::Key_7);
    QCOMPARE(host.byte(addr::DtmfBotLength), quint8(7));

    // The first undo takes back only the latest step, the typing, and leaves the gain at 4.
    host.document().undo();
    QCOMPARE(bot->text(), QStringLiteral("123456"));
    QCOMPARE(gain->currentText(), QStringLiteral("4"));
    // The second undo reaches the gain choice and brings the document back to unmodified.
    host.document().undo();
    QCOMPARE(gain->currentText(), QStringLiteral("OFF"));
    QVERIFY(!host.document().isModified());
    // Two redos replay both steps in their first order.
    host.document().redo();
    host.document().redo();
    QCOMPARE(gain->currentText(), QStringLiteral("4"));
    QCOMPARE(bot->text(), QStringLiteral("1234567"));
    // reloading stores nothing of its own
    QVERIFY(!host.document().canRedo());
    QCOMPARE(host.document().undoText(), QStringLiteral("Begin of Tx"));
}

// The receive-inhibit row is built but hidden when the catalogue says so, and the hidden box still
// stores.
void SettingsWindowsTest::inhibitOnReceiveRowIsHiddenButStored() {
    TestHost host;
    QVERIFY(!host.catalogue().receiveInhibitShown()); // as the program ships
    auto w = openWindow(host, QStringLiteral("fVoxFun"));
    auto* box = part<QComboBox>(w.get(), "cxRxDis");
    QVERIFY(!box->isVisible());
    QVERIFY(!part(w.get(), "LRxDis")->isVisible());
    QCOMPARE(box->currentText(), QStringLiteral("Yes"));
    // Index 0 clears bit 7 and keeps the low seven bits at 0x7F. A window opened later shows this
    // as "No".
    box->setCurrentIndex(0);
    QVERIFY(!bitIsSet(host.byte(addr::VoxInhibitOnRx), 7));
    QCOMPARE(host.byte(addr::VoxInhibitOnRx) & 0x7F, 0x7F);

    // The first window stays open. A window opened after the catalogue change shows the row and
    // reads the stored value.
    host.useCatalogue(Catalogue({.receiveInhibitShown = true}));
    auto shownRow = openWindow(host, QStringLiteral("fVoxFun"));
    QVERIFY(part(shownRow.get(), "cxRxDis")->isVisible());
    QCOMPARE(shown(part(shownRow.get(), "cxRxDis")), QStringLiteral("No"));
}

// `digitsBefore` is what the new image holds at `digitsAddress` before the test types.
void SettingsWindowsTest::dtmfCodeTyping_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys"); // typed after the old code is deleted; "<" = Backspace
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lengthAddress");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("digitsAddress");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QByteArray>("digitsBefore");

    // Two digits go in each byte, high nibble first, with # as E and * as F. So 12, #* and AD give
    // 0x12, 0xEF and 0xAD, and the length byte counts 6 digits.
    QTest::newRow("dtmf characters, lower case raised")
        << "cxEnt"
        << "12#*ad"
        << "12#*AD" << addr::DtmfBotLength << 6 << addr::DtmfBotCode << b({0x12, 0xEF, 0xAD})
        << b({0x12, 0x34, 0x56});
    // x, space, -, e and . are refused. 123 packs as 0x12 and 0x3F, and the low nibble keeps the F
    // of the old 0xFF.
    QTest::newRow("other keys are dropped")
        << "cxEnd"
        << "1x2 -e.3"
        << "123" << addr::DtmfEotLength << 3 << addr::DtmfEotCode << b({0x12, 0x3F})
        << b({0xFF, 0xFF});
    // Two Backspaces leave "12" with length 2. The old 0x34 stays, so only the length byte marks
    // where the code ends.
    QTest::newRow("shortening keeps the bytes after the code")
        << "cxStunCode"
        << "1234<<"
        << "12" << addr::DtmfStunLength << 2 << addr::DtmfStunCode << b({0x12, 0x34})
        << b({0xFF, 0xFF});
    // Digit 0 is stored as nibble 0 in the high half. The low half keeps the F it had.
    QTest::newRow("zero is digit 0")
        << "cxStunCode"
        << "0"
        << "0" << addr::DtmfStunLength << 1 << addr::DtmfStunCode << b({0x0F}) << b({0xFF});
    // The capacity is ten digits, five bytes, so the last four keys are refused.
    QTest::newRow("no more than the capacity")
        << "cxStunCode"
        << "12345678901234"
        << "1234567890" << addr::DtmfStunLength << 10 << addr::DtmfStunCode
        << b({0x12, 0x34, 0x56, 0x78, 0x90}) << b({0xFF});
}

void SettingsWindowsTest::dtmfCodeTyping() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, lengthAddress);
    QFETCH(int, length);
    QFETCH(int, digitsAddress);
    QFETCH(QByteArray, digits);
    QFETCH(QByteArray, digitsBefore);
    TestHost host;
    QCOMPARE(host.bytes(digitsAddress, digitsBefore.size()), digitsBefore);
    auto w = openWindow(host, QStringLiteral("fDtmf"));
    // BOTH enables both the begin and end code edits, as `pttIdModeEnablesTheCodeEdits` shows.
    choose(part<QComboBox>(w.get(), "cxPttID"), QStringLiteral("BOTH"));
    auto* edit = part<QLineEdit>(w.get(), qPrintable(control));
    // An empty `retype` deletes the old code, so the keys start from an empty field.
    retype(edit, {});
    for (QChar key : keys) {
        if (key == u'<')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(key));
    }
    QCOMPARE(edit->text(), text);
    // The length byte and the packed digits sit at separate addresses and are checked one by one.
    QCOMPARE(int(host.byte(lengthAddress)), length);
    QCOMPARE(host.bytes(digitsAddress, digits.size()), digits);
    QVERIFY(host.document().isModified());

    // A new window must decode the stored bytes back to the same text.
    auto again = openWindow(host, QStringLiteral("fDtmf"));
    QCOMPARE(part<QLineEdit>(again.get(), qPrintable(control))->text(), text);
}

// The stun code is first set to eight digits, which leaves two places before the capacity of ten.
void SettingsWindowsTest::dtmfPasteGoesThroughTheFilter_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    // The filter turns "9-8 7.a" into 987A, and only 98 fits in the two free places.
    QTest::newRow("punctuation dropped") << "9-8 7.a"
                                         << "1234567898";
    QTest::newRow("cut to the capacity") << "999999"
                                         << "1234567899";
    // No character in "xyz" passes the filter, so the eight digits stay as they were.
    QTest::newRow("nothing usable") << "xyz"
                                    << "12345678";
}

void SettingsWindowsTest::dtmfPasteGoesThroughTheFilter() {
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    TestHost host;
    auto w = openWindow(host, QStringLiteral("fDtmf"));
    auto* stun = part<QLineEdit>(w.get(), "cxStunCode");
    // The pasted text ends up after the eight digits typed here.
    retype(stun, QStringLiteral("12345678"));
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(stun, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(stun->text(), text);
    // The text is decoded from the document's image, so the paste was stored and not only shown.
    QCOMPARE(settingText(host.document().image(), *findSetting(setting::StunCode)), text);
}

void SettingsWindowsTest::pttIdModeEnablesTheCodeEdits_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("begin");
    QTest::addColumn<bool>("end");
    QTest::newRow("BOT") << "BOT" << true << false;
    QTest::newRow("EOT") << "EOT" << false << true;
    QTest::newRow("BOTH") << "BOTH" << true << true;
}

void SettingsWindowsTest::pttIdModeEnablesTheCodeEdits() {
    QFETCH(QString, mode);
    QFETCH(bool, begin);
    QFETCH(bool, end);
    TestHost host;
    auto w = openWindow(host, QStringLiteral("fDtmf"));
    // Each row starts from BOTH, with both edits enabled, and then sets its own mode.
    choose(part<QComboBox>(w.get(), "cxPttID"), QStringLiteral("BOTH"));
    choose(part<QComboBox>(w.get(), "cxPttID"), mode);
    QCOMPARE(part(w.get(), "cxEnt")->isEnabled(), begin);
    QCOMPARE(part(w.get(), "cxEnd")->isEnabled(), end);
    // a code not sent stays in the radio
    QCOMPARE(settingText(host.document().image(), *findSetting(setting::BotCode)), "123456");
    QCOMPARE(part<QLineEdit>(w.get(), "cxEnt")->text(), QStringLiteral("123456"));
}

// One count is 25 kHz: 3040 is 76.000 MHz, 3520 is 88.000, 4000 is 100.000, 4320 is 108.000, 4400
// is 110.000 and 4480 is 112.000.
void SettingsWindowsTest::fmBoundCommit_data() {
    QTest::addColumn<int>("lowerBefore"); // counts of 25 kHz
    QTest::addColumn<int>("upperBefore");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab"); // leaving the edit rather than Enter
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("message");
    const QString order =
        QStringLiteral("Warning:The lower FM scan bound must be below the upper one; %1 MHz kept.");
    const QString notNumber = QStringLiteral("Warning:“%1” is not a frequency; %2 MHz kept.");

    // 65 is below 70, so it becomes 88.000 (3520), and the upper bound stays at 4320.
    QTest::newRow("lower below 70 becomes 88") << 3040 << 4320 << "cxFM_Min"
                                               << "65" << false << "88.000" << 3520 << 4320 << "";
    // 120 is above 114, so it becomes 108.000 (4320), which is still above the lower 3040.
    QTest::newRow("upper above 114 becomes 108")
        << 3040 << 4400 << "cxFM_Max"
        << "120" << false << "108.000" << 3040 << 4320 << "";
    // 100.03 is rounded down to 100.000, which is 4000 counts.
    QTest::newRow("rounded down to 50 kHz") << 3520 << 4320 << "cxFM_Min"
                                            << "100.03" << false << "100.000" << 4000 << 4320 << "";
    // 100.075 is rounded down to 100.050 (4002), not up to 100.100. This row commits by Tab.
    QTest::newRow("rounded down, not to nearest")
        << 3520 << 4320 << "cxFM_Min"
        << "100.075" << true << "100.050" << 4002 << 4320 << "";
    // equal bounds are no range: the next open would reset both, so the bound is kept
    QTest::newRow("upper above 114 would meet lower 110")
        << 4400 << 4480 << "cxFM_Max"
        << "120" << false << "112.000" << 4400 << 4480 << order.arg("112.000");
    // 109 is above the upper 108, so the lower bound keeps 88.000 and the warning names the kept
    // value.
    QTest::newRow("lower above upper would meet it")
        << 3520 << 4320 << "cxFM_Min"
        << "109" << false << "88.000" << 3520 << 4320 << order.arg("88.000");
    // 80 is below the lower 88. Committed by Tab, the upper bound keeps 108.000.
    QTest::newRow("upper below lower would meet it")
        << 3520 << 4320 << "cxFM_Max"
        << "80" << true << "108.000" << 3520 << 4320 << order.arg("108.000");
    // An empty field is not a number, so the warning quotes the empty text and the image value
    // comes back.
    QTest::newRow("empty goes back to the image")
        << 3520 << 4320 << "cxFM_Min"
        << "" << false << "88.000" << 3520 << 4320 << notNumber.arg("", "88.000");
    // A lone point is not a number either, so it gets the same warning as the empty field.
    QTest::newRow("a lone point goes back to the image")
        << 3520 << 4320 << "cxFM_Max"
        << "." << true << "108.000" << 3520 << 4320 << notNumber.arg(".", "108.000");
    // The o is refused as it is typed, so only 15 reaches the edit. It is below the lower bound,
    // so the order warning follows instead of the not-a-number one.
    QTest::newRow("letters cannot be typed")
        << 3520 << 4320 << "cxFM_Max"
        << "1o5" << false << "108.000" << 3520 << 4320 << order.arg("108.000");
}

void SettingsWindowsTest::fmBoundCommit() {
    QFETCH(int, lowerBefore);
    QFETCH(int, upperBefore);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(bool, byTab);
    QFETCH(QString, text);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, message);
    TestHost host;
    // `messages` holds the warnings raised while it is alive, and they are compared at the end.
    NotedMessages messages;
    // Each bound is poked low byte first.
    host.poke(addr::FmScanLower, b({lowerBefore & 0xFF, lowerBefore >> 8}));
    host.poke(addr::FmScanUpper, b({upperBefore & 0xFF, upperBefore >> 8}));
    auto w = openWindow(host, QStringLiteral("fScanFun"));
    auto* edit = part<QLineEdit>(w.get(), qPrintable(control));
    retype(edit, typed);
    QTest::keyClick(edit, byTab ? Qt::Key_Tab : Qt::Key_Return);
    QCOMPARE(edit->text(), text);
    // Four bytes from `FmScanLower` hold the lower bound and then the upper one.
    QCOMPARE(host.bytes(addr::FmScanLower, 4),
             b({lower & 0xFF, lower >> 8, upper & 0xFF, upper >> 8}));
    // The document is modified only when a bound changed. Rows that keep both bounds expect no
    // undo step.
    const bool stored = lower != lowerBefore || upper != upperBefore;
    QCOMPARE(host.document().isModified(), stored);
    if (stored) QCOMPARE(host.document().undoText(), QStringLiteral("FM Scan bound[MHz]"));
    // Each row expects exactly one warning, or none when `message` is empty.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
}

// Reuses the BOT, EOT and BOTH rows, this time checked as the window opens.
void SettingsWindowsTest::codeEditsFollowTheModeWhenOpened_data() {
    pttIdModeEnablesTheCodeEdits_data();
}

void SettingsWindowsTest::codeEditsFollowTheModeWhenOpened() {
    QFETCH(QString, mode);
    QFETCH(bool, begin);
    QFETCH(bool, end);
    TestHost host;
    // The mode's list index is poked as the whole signalling byte, so all other bits are zero.
    const int index = findSetting(setting::PttIdMode)->items.indexOf(mode);
    host.poke(addr::DtmfSignalling, b({index}));
    auto w = openWindow(host, QStringLiteral("fDtmf"));
    QCOMPARE(part<QComboBox>(w.get(), "cxPttID")->currentText(), mode);
    QCOMPARE(part(w.get(), "cxEnt")->isEnabled(), begin);
    QCOMPARE(part(w.get(), "cxEnd")->isEnabled(), end);
}

void SettingsWindowsTest::serialNumber_data() {
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("reloaded");
    // Outside factory mode the edit is read-only, so the typed keys are lost and the bytes stay
    // 0xFF.
    QTest::newRow("outside factory mode nothing changes")
        << false << "ab12" << QByteArray(16, char(0xFF)) << QString(16, u' ');
    // In factory mode the letters are raised to upper case and the value is padded with spaces to
    // 16 bytes.
    QTest::newRow("factory mode raises and pads")
        << true << "ab12" << QByteArray("AB12            ") << "AB12            ";
    // The '-' is stored as typed but shows as a space on reload.
    QTest::newRow("punctuation stored, shown as space")
        << true << "a-b" << QByteArray("A-B             ") << "A B             ";
}

void SettingsWindowsTest::serialNumber() {
    QFETCH(bool, factory);
    QFETCH(QString, keys);
    QFETCH(QByteArray, stored);
    QFETCH(QString, reloaded);
    TestHost host;
    host.useCatalogue(Catalogue({.factoryMode = factory}));
    auto w = openWindow(host, QStringLiteral("fInfoMsg"));
    auto* serial = part<QLineEdit>(w.get(), "cxSerial");
    // The read-only state follows the catalogue's factory mode.
    QCOMPARE(serial->isReadOnly(), !factory);
    retype(serial, keys);
    QCOMPARE(host.bytes(addr::SerialNumber, 16), stored);
    // Only a factory-mode edit marks the document modified.
    QCOMPARE(host.document().isModified(), factory);
    auto again = openWindow(host, QStringLiteral("fInfoMsg"));
    QCOMPARE(part<QLineEdit>(again.get(), "cxSerial")->text(), reloaded);
}

void SettingsWindowsTest::passwordsStayOutsideTheImage() {
    TestHost host;
    const QByteArray image = host.bytes(0, addr::ImageSize);
    auto w = openWindow(host, QStringLiteral("fPassWord"));
    auto* password = part<QLineEdit>(w.get(), "cxoPasd");
    // The leading space is dropped and the rest is padded with spaces to eight bytes: a, b, 1 and
    // five spaces.
    retype(password, QStringLiteral(" ab1  "));
    const std::array<quint8, 8> expected{'a', 'b', '1', ' ', ' ', ' ', ' ', ' '};
    QCOMPARE(host.document().passwords().password, expected);
    // The edit takes at most eight characters, so the ninth is cut.
    retype(password, QStringLiteral("123456789"));
    QCOMPARE(password->text(), QStringLiteral("12345678"));
    // Passwords live in the document's passwords and not in the image, so they add no modified
    // flag and no undo step.
    QCOMPARE(host.bytes(0, addr::ImageSize), image);
    QVERIFY(!host.document().isModified());
    QVERIFY(!host.document().canUndo());

    // A new window reads the password from the document.
    auto again = openWindow(host, QStringLiteral("fPassWord"));
    QCOMPARE(part<QLineEdit>(again.get(), "cxoPasd")->text(), QStringLiteral("12345678"));
}

void SettingsWindowsTest::newPasswordFollowsItsBox() {
    TestHost host;
    auto w = openWindow(host, QStringLiteral("fPassWord"));
    auto* box = part<QCheckBox>(w.get(), "cbNps");
    auto* newPassword = part<QLineEdit>(w.get(), "cxnPasd");
    QVERIFY(!newPassword->isEnabled());

    // A real mouse click at the box's centre ticks it. Later, `click()` clears it the same way.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    QVERIFY(newPassword->isEnabled());
    QVERIFY(host.document().passwords().newPasswordInUse);
    retype(newPassword, QStringLiteral("xy"));
    const std::array<quint8, 8> xy{'x', 'y', ' ', ' ', ' ', ' ', ' ', ' '};
    QCOMPARE(host.document().passwords().newPassword, xy);

    box->click();
    QVERIFY(!newPassword->isEnabled());
    QVERIFY(!host.document().passwords().newPasswordInUse);
    // with the box clear the field is neither shown nor written
    retype(part<QLineEdit>(w.get(), "cxoPasd"), QStringLiteral("abc"));
    // Typing into the old-password field leaves the stored new password at "xy".
    QCOMPARE(host.document().passwords().newPassword, xy);
    auto again = openWindow(host, QStringLiteral("fPassWord"));
    // With the box clear, a new window shows an empty field even though the document still holds
    // "xy".
    QCOMPARE(part<QLineEdit>(again.get(), "cxnPasd")->text(), QString());
}

void SettingsWindowsTest::windowsTranslateThemselves() {
    TestHost host;
    host.useLanguage(QStringLiteral("Chinese"));
    auto keys = openWindow(host, QStringLiteral("fKeyFun"));
    auto* key1 = part<QComboBox>(keys.get(), "cxKey1_S");
    // the function names come from the translated hidden list; the index stays
    QCOMPARE(key1->currentIndex(), 2);
    QVERIFY(key1->currentText() != QStringLiteral("Transient Monmome"));
    // The numeric long-press values are not translated, so item 3 stays "2.0".
    QCOMPARE(part<QComboBox>(keys.get(), "cxLongTime")->itemText(3), QStringLiteral("2.0"));

    auto vox = openWindow(host, QStringLiteral("fVoxFun"));
    auto* gain = part<QComboBox>(vox.get(), "cxVox");
    // Only the OFF entry is translated. Numbers such as item 9 stay as digits.
    QVERIFY(gain->itemText(0) != QStringLiteral("OFF"));
    QCOMPARE(gain->itemText(9), QStringLiteral("9"));
    QCOMPARE(gain->currentIndex(), 0);
    // A translated window stores the same byte as an English one: level 2 stores 2.
    choose(gain, QStringLiteral("2"));
    QCOMPARE(host.byte(addr::VoxGain), quint8(2));
    // the undo step is named in the language the window shows
    // without the label's accelerator
    QCOMPARE(host.document().undoText() + QStringLiteral("(&A)"),
             part<QLabel>(vox.get(), "LVox")->text());
    // The undo text is the translated label, not the English one.
    QVERIFY(host.document().undoText() != QStringLiteral("VOX Gain Level"));
}

QTEST_MAIN(SettingsWindowsTest)
#include "tst_settingswindows.moc"
