/*
 * Checks buildChannelSheet, which turns a radio image into a sheet of channel rows, setting items
 * grouped by window, a header and a title. Each test starts from a new image of the catalogue's
 * first model through startNewImage. It then writes bytes straight into the image or through
 * applyEdit, and builds the sheet either with no language file or with kLanguage, which is written
 * once into the test object's temporary folder. Untranslated rows expect the built-in English
 * words; translated ones expect kLanguage's words where the sheet looks a text up, and plain
 * numbers where it does not.
 */
#include "printfixtures.h"

#include "model/catalogue.h"
#include "model/imageedit.h"
#include "report/channelsheet.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Words a translator changed, to show which texts the sheet takes from the language file
// and which it leaves as numbers.
const char* kLanguage = R"([fKeyFun]
fKeyFun.Caption=按键功能
LKey2.Caption=按键2
List_Long.3=扫描
LLongTime.Caption=长按时间[秒]
[fOptFun]
LSQL.Caption=静噪等级
cxSQL.5=五
LTot.Caption=发射限时
cxTot.0=关
cxTot.12=十二
[fVoxFun]
cxVox.0=关
cxVox.3=三
[fDtmf]
cxSideTone.Caption=按键侧音
[fChannelSheet]
fChannelSheet.Caption=信道一览表
LFile.Caption=文件
lUnsaved.Caption=（未保存）
lTicked.Caption=开
lNotTicked.Caption=关
[fInfoMsg]
LSerial.Caption=序列号
[fChInfo]
BColText.11=PTT识别
cxRxDcts.0=无
cxTxDcts.0=无
cxPower.0=低
cxPower.1=高
cxWn.0=宽带
cxHave.0=是
cxHave.1=否
cxOnOff.0=开
cxDcs.1=有
)";

// Gives the same path on every call and writes the file only when it is absent, so every
// translated data row of every test reads the one copy kept in dir_.
QString languageFile(QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Sheet.Ini"));
    if (!QFile::exists(path)) writeText(path, kLanguage);
    return path;
}

// Every item as "heading|label|value".
QStringList settingItems(const ChannelSheet& sheet) {
    QStringList items;
    // Flattening keeps group order and item order, so a test can find one item with contains
    // wherever the item sits.
    for (const SheetGroup& g : sheet.groups)
        for (const SheetItem& item : g.items)
            items << g.heading + u'|' + item.label + u'|' + item.value;
    return items;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// with the same name.
class ChannelSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channelRows_data();
    void channelRows();
    void onlyChannelsInUse();
    void settingsInWords_data();
    void settingsInWords();
    void everyWindowInMenuOrder();
    void receiveInhibitFollowsTheCatalogue();
    void header_data();
    void header();

private:
    // Holds the language file for the whole run, since it lives as long as the test object.
    QTemporaryDir dir_;
};

// Each row is one 16-byte record written over channel 1, with the whole sheet row expected for it:
// number, RX and TX frequency, RX and TX tone, power, bandwidth, scan add, busy lock, PTT ID and
// the last flag column. TX bytes of FF show as '-'.
void ChannelSheetTest::channelRows_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("row");
    // flags byte FF: High, Narrow, no scan add, no busy lock, PTT ID off, epilogue on
    QTest::newRow("receive only, no tones")
        << hexBytes("00 00 60 44 FF FF FF FF FF FF FF FF FF FF FF FF") << false
        << "1|446.00000|-|None|None|High|Narrow|No|No|Off|ON";
    // flags byte 00: every choice the other way
    QTest::newRow("tones and the other flags")
        << hexBytes("50 12 60 44 00 00 50 44 70 06 23 80 00 FF FF FF") << false
        << "1|446.01250|445.00000|67.0|D023N|Low|Wide|Yes|Yes|On|OFF";
    // With the language file, None, Low, Wide, Yes and On come from cxRxDcts, cxTxDcts, cxPower,
    // cxWn, cxHave and cxOnOff, while the last column still reads OFF.
    QTest::newRow("words from the language file")
        << hexBytes("00 00 60 44 00 00 60 44 FF FF FF FF 00 FF FF FF") << true
        << "1|446.00000|446.00000|无|无|低|宽带|是|是|开|OFF";
    // Only the RX tone bytes are set, so the TX tone stays None; the code ends in I, where the
    // normal code of the second row ends in N.
    QTest::newRow("DCS inverted and a tone only on receive")
        << hexBytes("00 00 60 44 00 00 60 44 54 C7 FF FF FF FF FF FF") << false
        << "1|446.00000|446.00000|D754I|None|High|Narrow|No|No|Off|ON";
}

void ChannelSheetTest::channelRows() {
    QFETCH(QByteArray, record);
    QFETCH(bool, translated);
    QFETCH(QString, row);
    RadioData data;
    startNewImage(data);
    // The copy overwrites the whole record, flags included, so the row depends only on the data
    // row's bytes.
    std::copy(record.begin(), record.end(), data.image.begin() + addr::channelRecord(1));
    // An empty path gives WindowTexts no file, so the English defaults appear.
    const WindowTexts texts(translated ? languageFile(dir_) : QString());
    const ChannelSheet sheet = buildChannelSheet(data, {}, texts, Catalogue::builtIn());
    QCOMPARE(sheet.channels.size(), 1);
    QCOMPARE(sheet.channels.first().join(u'|'), row);
    // Titles and cells must pair one to one; a column dropped on only one side fails here.
    QCOMPARE(sheet.columnTitles.size(), sheet.channels.first().size());
    // compander and scrambler, which the channel table hides, are left out
    QVERIFY(!sheet.columnTitles.contains(QStringLiteral("Compander")));
    // The sheet's column 9 takes its title from BColText.11, so sheet columns and the table's
    // title keys are not numbered alike.
    if (translated) QCOMPARE(sheet.columnTitles.value(9), QStringLiteral("PTT识别"));
}

void ChannelSheetTest::onlyChannelsInUse() {
    RadioData data;
    startNewImage(data);
    // A new image has no channel in use, so the sheet has no rows at all.
    QVERIFY(buildChannelSheet(data, {}, {}, Catalogue::builtIn()).channels.isEmpty());
    // Only the first four bytes are written; the rest of the record stays as the new image left
    // it, and that is enough for the channel to count.
    putBytes(data, addr::channelRecord(2), "00 00 60 44");
    putBytes(data, addr::channelRecord(16), "00 00 70 44");
    // a record with no RX frequency is unused, whatever else it holds
    putBytes(data, addr::channelRecord(5), "FF FF FF FF 00 00 60 44 70 06 70 06 00");
    const ChannelSheet sheet = buildChannelSheet(data, {}, {}, Catalogue::builtIn());
    QCOMPARE(sheet.channels.size(), 2);
    // Rows carry the table's channel number, not their position, and come in channel order: 2 at
    // 446 MHz, then 16 at 447 MHz.
    QCOMPARE(sheet.channels[0].mid(0, 2), QStringList({"2", "446.00000"}));
    QCOMPARE(sheet.channels[1].mid(0, 2), QStringList({"16", "447.00000"}));
}

// Each row writes bytes at one address through applyEdit and expects one 'heading|label|value'
// item somewhere in the sheet.
void ChannelSheetTest::settingsInWords_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("item");
    QTest::newRow("KEY-1 from the short press list")
        << addr::Key1Function << hexBytes("03") << false << "Key Function|KEY-1|Scan";
    // Two bytes from Key1Function set KEY-1 to 00 and KEY-2 to 03. KEY-2 looks its word up in the
    // long-press list, where 3 is 扫描 in kLanguage, while KEY-1's 03 read Scan from the short-press
    // list.
    QTest::newRow("KEY-2 from the long press list, translated")
        << addr::Key1Function << hexBytes("00 03") << true << "按键功能|按键2|扫描";
    QTest::newRow("long-press time, kept in the file")
        << addr::LongPressTime << hexBytes("02") << true << "按键功能|长按时间[秒]|1.0";
    // A zero byte does not give zero seconds: it shows 2.0, where 02 shows 1.0.
    QTest::newRow("long-press time never set")
        << addr::LongPressTime << hexBytes("00") << false << "Key Function|Long Press Time[s]|2.0";
    // 09 names no entry in the long-press list, so KEY-2 falls back to the list's first word
    // instead of showing nothing.
    QTest::newRow("a key byte that names no function shows the first")
        << addr::Key1Function << hexBytes("00 09") << false << "Key Function|KEY-2|Off";
    QTest::newRow("voice English")
        << addr::OptionFlags << hexBytes("10") << false << "Optional Function|Voice|English";
    // kLanguage has cxSQL.5, yet squelch stays the digit 5, because the sheet never looks that
    // list up.
    QTest::newRow("squelch is a number in every language")
        << addr::SquelchLevel << hexBytes("05") << true << "Optional Function|静噪等级|5";
    QTest::newRow("time-out off is a word")
        << addr::TxTimeOut << hexBytes("00") << true << "Optional Function|发射限时|关";
    // Byte 0C shows 180 seconds, although kLanguage has cxTot.12; only the off value is looked up
    // as a word.
    QTest::newRow("time-out in seconds is a number")
        << addr::TxTimeOut << hexBytes("0C") << true << "Optional Function|发射限时|180";
    // 04 shows level 3 rather than cxVox.3's word, and 05 shows off through cxVox.0.
    QTest::newRow("VOX gain level")
        << addr::VoxGain << hexBytes("04") << true << "Vox Function|VOX Gain Level|3";
    QTest::newRow("VOX gain off") << addr::VoxGain << hexBytes("05") << true
                                  << "Vox Function|VOX Gain Level|关";
    // Four bytes set both bounds, lower then upper, and the sheet joins them into one item with '
    // - '.
    QTest::newRow("FM scan range in one row")
        << addr::FmScanLower << hexBytes("C0 0D E0 10") << false
        << "Scan Information|FM Scan bound[MHz]|88.000 - 108.000";
    // Only the length is written; the digits 123 come from what startNewImage leaves in the code
    // bytes. A length of 0 shows '-'.
    QTest::newRow("begin code as typed")
        << addr::DtmfBotLength << hexBytes("03") << false << "DTMF|Begin of Tx|123";
    QTest::newRow("an empty code")
        << addr::DtmfEotLength << hexBytes("00") << false << "DTMF|End of Tx|-";
    // Side tone is a check box, so kLanguage's lNotTicked gives 关 for off. The same 00 byte shows
    // Stun Type as Tx/Rx Inhibit, because that choice is on when its bit is clear.
    QTest::newRow("side tone, a check box, off")
        << addr::DtmfSignalling << hexBytes("00") << true << "DTMF|按键侧音|关";
    QTest::newRow("side tone on") << addr::DtmfSignalling << hexBytes("20") << false
                                  << "DTMF|DTMF Side Tone|On";
    QTest::newRow("stun type from the inverted bit")
        << addr::DtmfSignalling << hexBytes("00") << false << "DTMF|Stun Type|Tx/Rx Inhibit";
}

void ChannelSheetTest::settingsInWords() {
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, translated);
    QFETCH(QString, item);
    RadioData data;
    startNewImage(data);
    applyEdit(data, {{address, bytes}});
    const WindowTexts texts(translated ? languageFile(dir_) : QString());
    const QStringList items =
        settingItems(buildChannelSheet(data, {}, texts, Catalogue::builtIn()));
    // On failure the message lists every item, so a renamed label or a changed value shows at
    // once.
    QVERIFY2(items.contains(item), qPrintable(items.join(u'\n')));
}

void ChannelSheetTest::everyWindowInMenuOrder() {
    RadioData data;
    startNewImage(data);
    const ChannelSheet sheet = buildChannelSheet(data, {}, {}, Catalogue::builtIn());
    // Headings in order with their item counts; adding or dropping an item in any window changes
    // this list.
    QStringList shown;
    for (const SheetGroup& g : sheet.groups)
        shown << g.heading + u':' + QString::number(g.items.size());
    // the DTMF timings stay out, as the DTMF window keeps them hidden
    QCOMPARE(shown, QStringList({"Key Function:3", "Optional Function:8", "Vox Function:2",
                                 "Scan Information:3", "DTMF:6"}));
}

void ChannelSheetTest::receiveInhibitFollowsTheCatalogue() {
    RadioData data;
    startNewImage(data);
    // A catalogue built with receiveInhibitShown set adds Vox Inhibit on Receive to the VOX group,
    // which reads Yes on a new image.
    CatalogueSwitches switches;
    switches.receiveInhibitShown = true;
    const Catalogue shown(switches);
    const QStringList items = settingItems(buildChannelSheet(data, {}, {}, shown));
    QVERIFY(items.contains(QStringLiteral("Vox Function|Vox Inhibit on Receive|Yes")));
}

// The serial is written as 16 bytes: trailing spaces are trimmed, and an all-space serial shows
// '-'. An empty file name shows lUnsaved. Model and frequency labels stay English even when
// translated, because kLanguage has no text for them.
void ChannelSheetTest::header_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("header");
    QTest::newRow("saved file") << "repeater.dat" << QByteArray("AB12            ") << false
                                << QStringList{"File|repeater.dat", "Model Type|K-904(UHF)",
                                               "Frequency[MHz]|400 - 520MHz", "Serial Number|AB12"};
    QTest::newRow("not saved, translated")
        << "" << QByteArray(16, ' ') << true
        << QStringList{"文件|（未保存）", "Model Type|K-904(UHF)", "Frequency[MHz]|400 - 520MHz",
                       "序列号|-"};
}

void ChannelSheetTest::header() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, serial);
    QFETCH(bool, translated);
    QFETCH(QStringList, header);
    RadioData data;
    startNewImage(data);
    std::copy(serial.begin(), serial.end(), data.image.begin() + addr::SerialNumber);
    const WindowTexts texts(translated ? languageFile(dir_) : QString());
    const ChannelSheet sheet = buildChannelSheet(data, fileName, texts, Catalogue::builtIn());
    QStringList shown;
    for (const SheetItem& item : sheet.header)
        shown << item.label + u'|' + item.value;
    QCOMPARE(shown, header);
    // The title is the model name, ' - ', then the fChannelSheet caption, which is English by
    // default.
    QCOMPARE(sheet.title, translated ? QStringLiteral("K-904 - 信道一览表")
                                     : QStringLiteral("K-904 - Channel Sheet"));
}

QTEST_GUILESS_MAIN(ChannelSheetTest)
#include "tst_channelsheet.moc"
