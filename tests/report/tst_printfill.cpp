/*
 * Checks fillPrintTables, which fills PrintTables with one header and the printout's body rows:
 * settings rows in group 9, then channel rows in group 8. Each body row carries its group number,
 * its heading and up to two label and value pairs, and bodyText flattens the rows to '|' text for
 * comparison. fill loads a Language from the same file it gives WindowTexts, so one file
 * translates both kinds of text. A new image gives three settings rows and the channel group's
 * opening row, then six rows for each channel in use.
 */
#include "printfixtures.h"

#include "i18n/language.h"
#include "i18n/languagefile.h"
#include "report/printfill.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One body row as text: "group|heading|A label|A value|B label|B value".
QString rowText(const PrintRow& r) {
    // Empty fields stay as empty text between the bars, so a row with no second pair ends in '||'.
    return QStringList{QString::number(r.group),
                       r.groupName,
                       r.firstLabel,
                       r.firstValue,
                       r.secondLabel,
                       r.secondValue}
        .join(u'|');
}

QStringList bodyText(const PrintTables& tables) {
    QStringList rows;
    for (const PrintRow& r : tables.rows)
        rows << rowText(r);
    return rows;
}

// An empty path skips loadMessages and gives WindowTexts no file, so every text is English.
PrintTables fill(const RadioData& data, const QString& languageFile = {}) {
    Language messages;
    if (!languageFile.isEmpty()) loadMessages(messages, languageFile);
    PrintTables tables;
    fillPrintTables(tables, data, messages, WindowTexts(languageFile));
    return tables;
}

// The first body row of a new image: KEY-1 with its function and no second pair.
const QString kSettings = QStringLiteral("9|Key Function|KEY-1|Transient Monmome||");
// The channel group's opening row carries only its heading.
const QString kOpening = QStringLiteral("8|Channel Information||||");

} // namespace

class PrintFillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void imageWithoutChannels();
    void channelRows_data();
    void channelRows();
    void channelsInTableOrder();
    void settingsAsTheWindowsShowThem_data();
    void settingsAsTheWindowsShowThem();
    void translatedTexts();
    void refillReplacesTheRows();
};

void PrintFillTest::imageWithoutChannels() {
    RadioData data;
    startNewImage(data);
    putBytes(data, addr::SerialNumber, "41 42 31 32"); // "AB12", the rest of it FF
    PrintTables tables;
    tables.rows.append(PrintRow{}); // a previous run's rows go
    Language messages;
    fillPrintTables(tables, data, messages, WindowTexts());

    // One header; the leftover row is gone from the body checked below.
    QCOMPARE(tables.headers.size(), 1);
    const PrintHeader& h = tables.headers[0];
    QCOMPARE(h.title, QStringLiteral("K-904"));
    // The serial value keeps all 16 characters, trailing spaces included, whereas the channel
    // sheet header trims them.
    QCOMPARE(QStringList({h.firstLabel, h.firstValue, h.secondLabel, h.secondValue, h.thirdLabel,
                          h.thirdValue}),
             QStringList({"Model Type", "K-904(UHF)", "Frequency[MHz]", "400 - 520MHz",
                          "Serial Number", "AB12            "}));
    QVERIFY(h.fourthLabel.isEmpty() && h.fourthValue.isEmpty());

    // the key and VOX rows form one group; the channel group holds its opening row alone
    QCOMPARE(bodyText(tables), QStringList({kSettings, "9|Vox Function|VOX Gain Level|OFF||",
                                            "9|Vox Function|VOX Delay Time[s]|1.0||", kOpening}));
}

// Each row gives the rows that follow the number row for a record placed at channel 3. The lambda
// builds the five pair rows in fixed order: frequencies, tones, power and bandwidth, scan add and
// compander, then scrambler and busy lock.
void PrintFillTest::channelRows_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("rows"); // after "No.3"; empty: the channel is skipped

    const auto rows = [](const char* rx, const char* tx, const char* rxTone, const char* txTone,
                         const char* power, const char* width, const char* scan,
                         const char* compander, const char* scrambler, const char* busy) {
        const auto pair = [](const char* a, const char* av, const char* b, const char* bv) {
            return QStringLiteral("8|Channel Information|%1|%2|%3|%4")
                .arg(QLatin1String(a), QLatin1String(av), QLatin1String(b), QLatin1String(bv));
        };
        return QStringList{pair("RX Frequency", rx, "TX Frequency", tx),
                           pair("RX Tone", rxTone, "TX Tone", txTone),
                           pair("Power", power, "Bandwidth", width),
                           pair("Scan Add", scan, "Compander", compander),
                           pair("Scrambler", scrambler, "Busy Lock", busy)};
    };
    // flags E7: High, busy lock off, wide, scan add on, compander and scrambler off
    QTest::newRow("tones and flags")
        << hexBytes("25 06 60 44 25 06 60 44 70 06 23 80 E7 FF FF FF")
        << rows("446.00625", "446.00625", "67.0", "D023N", "High", "Wide", "Yes", "No", "No", "No");
    // Flags 00 give Low, Wide and Yes for every yes/no item.
    QTest::newRow("every flag bit clear, inverted DCS")
        << hexBytes("00 00 50 14 00 00 50 14 54 C7 FF FF 00 FF FF FF")
        << rows("145.00000", "145.00000", "D754I", "None", "Low", "Wide", "Yes", "Yes", "Yes",
                "Yes");
    // FF TX bytes give an empty TX value here, not the '-' of the channel sheet. Flags 08 are the
    // only set bits, and they turn Wide into Narrow.
    QTest::newRow("no TX frequency, narrow")
        << hexBytes("00 00 50 14 FF FF FF FF FF FF FF FF 08 FF FF FF")
        << rows("145.00000", "", "None", "None", "Low", "Narrow", "Yes", "Yes", "Yes", "Yes");
    // A record counts only by its RX frequency: FF there, or a 5A that is not a BCD digit, drops
    // the channel whatever the other bytes hold.
    QTest::newRow("RX empty, other bytes set")
        << hexBytes("FF FF FF FF 00 00 50 14 70 06 70 06 00 FF FF FF") << QStringList();
    QTest::newRow("RX not a BCD number")
        << hexBytes("00 00 5A 14 00 00 50 14 70 06 70 06 00 FF FF FF") << QStringList();
}

void PrintFillTest::channelRows() {
    QFETCH(QByteArray, record);
    QFETCH(QStringList, rows);
    RadioData data;
    startNewImage(data);
    std::copy(record.begin(), record.end(), data.image.begin() + addr::channelRecord(3));
    QStringList expected{kOpening};
    // An empty list means only the opening row follows the settings.
    if (!rows.isEmpty()) expected << QStringLiteral("8|Channel Information|No.3|||") << rows;

    const PrintTables tables = fill(data);
    // mid(3) skips the new image's three settings rows.
    QCOMPARE(bodyText(tables).mid(3), expected);
    // a channel's number row keeps its five rows on its page
    if (!rows.isEmpty()) QCOMPARE(tables.rows[4].keepWithNext, 5);
}

void PrintFillTest::channelsInTableOrder() {
    RadioData data;
    startNewImage(data);
    fillAllChannels(data);
    // Clearing channel 7's RX frequency alone takes it out of the print and leaves the numbering
    // of the rest unchanged.
    putBytes(data, addr::channelRecord(7), "FF FF FF FF");
    const PrintTables tables = fill(data);

    QStringList numbers;
    for (const PrintRow& r : tables.rows)
        if (r.firstLabel.startsWith(QStringLiteral("No."))) numbers << r.firstLabel;
    QCOMPARE(numbers, QStringList({"No.1", "No.2", "No.3", "No.4", "No.5", "No.6", "No.8", "No.9",
                                   "No.10", "No.11", "No.12", "No.13", "No.14", "No.15", "No.16"}));
    // Three settings rows, the opening row and six rows for each of the 15 channels in use make 94
    // rows.
    QCOMPARE(tables.rows.size(), 3 + 1 + 15 * 6);
}

void PrintFillTest::settingsAsTheWindowsShowThem_data() {
    QTest::addColumn<QByteArray>("bytes"); // 0x123 VOX gain, 0x124 VOX delay, 0x128 KEY-1
    QTest::addColumn<QStringList>("values");
    QTest::newRow("levels") << hexBytes("10 05 05") << QStringList{"9", "3.0", "Warm-Long"};
    QTest::newRow("gain odd is off") << hexBytes("05 00 00") << QStringList{"OFF", "0.5", "Off"};
    // bytes the normalisation has not seen: a key shows its first function, as its
    // window does; a delay that names no entry shows nothing
    QTest::newRow("out of range") << hexBytes("14 09 09") << QStringList{"", "", "Off"};
}

void PrintFillTest::settingsAsTheWindowsShowThem() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, values);
    RadioData data;
    startNewImage(data);
    // The bytes go straight into the image, with no edit in between, so values that editing would
    // not store reach fillPrintTables.
    data.image[addr::VoxGain] = quint8(bytes[0]);
    data.image[addr::VoxDelay] = quint8(bytes[1]);
    data.image[addr::Key1Function] = quint8(bytes[2]);
    const PrintTables tables = fill(data);
    // rows[0] is KEY-1, rows[1] the VOX gain and rows[2] the VOX delay; they are listed in the
    // data column's order: gain, delay, key.
    QCOMPARE(QStringList(
                 {tables.rows[1].firstValue, tables.rows[2].firstValue, tables.rows[0].firstValue}),
             values);
}

void PrintFillTest::translatedTexts() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Chinese.Ini"));
    QVERIFY(writeText(file, kChineseTexts));
    RadioData data;
    startNewImage(data);
    data.image[addr::VoxGain] = 0; // level 1: a number, never translated
    putBytes(data, addr::channelRecord(2), "00 00 60 44 FF FF FF FF FF FF FF FF FF FF FF FF");
    const PrintTables tables = fill(data, file);

    const PrintHeader& h = tables.headers[0];
    // The header labels come from the fInfoMsg section.
    QCOMPARE(QStringList({h.firstLabel, h.secondLabel, h.thirdLabel}),
             QStringList({"机型", "频率[MHz]", "序列号"}));
    // the item texts change with the language, the indices they stand for do not
    QCOMPARE(bodyText(tables),
             QStringList(
                 {"9|按键功能|按键1|短暂监听||", "9|声控功能|声控等级|1||",
                  "9|声控功能|声控延时[s]|1.0秒||", "8|信道信息||||", "8|信道信息|信道2|||",
                  "8|信道信息|接收频率|446.00000|TX Frequency|", "8|信道信息|RX Tone|无|TX Tone|无",
                  "8|信道信息|发射功率|高|Bandwidth|窄带", "8|信道信息|Scan Add|否|Compander|否",
                  "8|信道信息|Scrambler|否|繁忙锁定|否"}));
}

void PrintFillTest::refillReplacesTheRows() {
    RadioData data;
    startNewImage(data);
    fillAllChannels(data);
    PrintTables tables;
    Language messages;
    fillPrintTables(tables, data, messages, WindowTexts());
    const QStringList first = bodyText(tables);
    // A second fill of the same tables gives one header and the same rows, not doubled ones.
    fillPrintTables(tables, data, messages, WindowTexts());
    QCOMPARE(tables.headers.size(), 1);
    QCOMPARE(bodyText(tables), first);
}

QTEST_GUILESS_MAIN(PrintFillTest)
#include "tst_printfill.moc"
