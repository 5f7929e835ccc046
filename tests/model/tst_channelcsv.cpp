/*
 * Exercises the channel-list CSV code end to end: the tests build a fresh radio image, write
 * channels into it through the same edit helpers the editor uses, export the channel table as CSV
 * text, and read text back with parseCsv, CsvReader, importChannelCsv or pasteChannels. An import
 * returns rows, per-channel outcomes, notices and an edit; the edit is applied to a fresh or
 * prepared image, and the channel records are decoded or compared byte for byte. Most checks are
 * data-driven: each *_data slot fills a QTest table that its paired slot reads with QFETCH. The
 * helpers in the anonymous namespaces turn imports into short lines of text, so a failing
 * comparison shows which row or channel went astray.
 */
#include "model/catalogue.h"
#include "model/channelclipboard.h"
#include "model/channelcsv.h"
#include "model/channelflags.h"
#include "model/channelops.h"
#include "model/csvtext.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"
#include "model/typedtext.h"

#include "listfixtures.h"

#include <QtTest>

namespace {

// Band edges in tens of hertz: 40000000 × 10 Hz is 400 MHz and 52000000 × 10 Hz is 520 MHz, the
// range the skip texts quote as "400.00000 to 520.00000 MHz".
const BandLimits kUhf{40000000, 52000000};

// What a channel holds, in the terms the tests set and compare.
struct Ch {
    QString rx;
    QString tx; // empty: no TX
    // A CTCSS tone such as "67.0", a DCS code with its polarity such as "D754N" or "D754I", or
    // empty for no tone.
    QString rxTone;
    QString txTone;
    // The flags default to a wide, scanned, High channel, which is what most table rows expect.
    bool narrow = false;
    // True leaves the channel out of the scan; the export writes it as Skip "S".
    bool scanAddOff = false;
    bool high = true;
};

// Builds the image from the first model of the built-in catalogue with a fixed date and time, so
// every call starts from the same input and channel records from separate images can be compared.
Image newImage() {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    return data.image;
}

// Each setter is handed the image as the previous edit left it, so each edit is applied before the
// next one is built. The RX frequency has to come first because it is what starts the channel.
void store(Image& image, int n, const Ch& c) {
    applyEdit(image, startChannel(image, n, parseFrequencyText(c.rx).tenHz).edit());
    applyEdit(image, setTxFrequency(image, n, c.tx, kUhf).edit());
    applyEdit(image, setTone(image, n, FieldRxTone, c.rxTone).edit());
    // A TX tone is set only when the channel transmits; the receive-only channels in the tables
    // leave txTone empty.
    if (!c.tx.isEmpty()) applyEdit(image, setTone(image, n, FieldTxTone, c.txTone).edit());
    applyEdit(image, setFlag(image, n, FieldNarrow, c.narrow).edit());
    applyEdit(image, setFlag(image, n, FieldScanAdd, c.scanAddOff).edit());
    applyEdit(image, setFlag(image, n, FieldPower, c.high).edit());
}

// Decodes channel n from the bytes of its record alone, at addr::channelRecord(n) and
// ChannelRecordSize bytes long.
Channel decoded(const Image& image, int n) {
    Channel ch;
    decodeChannel(std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize), ch);
    return ch;
}

// Compares in Ch's text terms, so a TX that frequencyText shows as empty matches the "no TX" form
// of Ch.
void compareChannel(const Channel& got, const Ch& want) {
    QCOMPARE(frequencyText(got.rxFrequency), want.rx);
    QCOMPARE(frequencyText(got.txFrequency), want.tx);
    QCOMPARE(got.rxTone, want.rxTone);
    QCOMPARE(got.txTone, want.txTone);
    QCOMPARE(channelFlagOf(got, FieldNarrow), want.narrow);
    QCOMPARE(channelFlagOf(got, FieldScanAdd), want.scanAddOff);
    QCOMPARE(channelFlagOf(got, FieldPower), want.high);
}

// The columns from Duplex to Power, as the export writes them after the frequency (Name
// and the other columns it leaves empty are not compared).
const QStringList kMapped{"Duplex",   "Offset",       "Tone",       "rToneFreq", "cToneFreq",
                          "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",
                          "TStep",    "Skip",         "Power"};

// Puts a frequency in the export's six-decimal form: "446.00625" becomes "446.006250".
QString sixDecimals(const QString& mhz) {
    return QString::number(mhz.toDouble(), 'f', 6);
}

// A two-line file: a header of Location, Frequency and the mapped columns, then one row at
// location 1. The caller supplies the frequency cell followed by the mapped cells.
QByteArray rowFile(const QString& mappedRow) {
    return ("Location,Frequency," + kMapped.join(u',') + "\n1," + mappedRow + "\n").toUtf8();
}

} // namespace

// Lets Ch serve as a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Ch)

class ChannelCsvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapping_data();
    void exportRow();
    // Export and import read the same mapping table, so each row is checked in both directions.
    void exportRow_data() { mapping_data(); }
    void importRow();
    void importRow_data() { mapping_data(); }
    void headerAndOwnColumns();
    void importForms_data();
    void importForms();
    void skipReasons_data();
    void skipReasons();
    void snapsWithANote();
    void rowsChangeOnlyTheirChannels();
    void replaceKeepsOnlyTheList_data();
    void replaceKeepsOnlyTheList();
    void notAChannelList_data();
    void notAChannelList();
    void roundTrip();
    void quotedFieldsSurviveTheWriter();
    void readerKeepsRowsApart_data();
    void readerKeepsRowsApart();
    void listFixtures_data();
    void listFixtures();
    void longListKeepsTheRowsThatDecide();
    void fileOrder_data();
    void fileOrder();
    void suggestedPlacement_data();
    void suggestedPlacement();
    void dealerLists_data();
    void dealerLists();
    void missingColumnsReadAsEmptyCells_data();
    void missingColumnsReadAsEmptyCells();
    void exportImportTable_data();
    void exportImportTable();
    void spreadsheetText_data();
    void spreadsheetText();
};

// One row per mapping: the channel, and the row the export writes for it and the import
// reads back into the same channel.
void ChannelCsvTest::mapping_data() {
    // The row holds only the mapped cells; the frequency is taken from the channel and compared
    // separately.
    QTest::addColumn<Ch>("channel");
    QTest::addColumn<QString>("row");
    // Shorthand for a channel with the default flags: wide, scanned and High.
    const auto c = [](const char* rx, const char* tx, const char* rxTone, const char* txTone) {
        return Ch{rx, tx, rxTone, txTone};
    };
    // Columns whose mode does not use them still carry fillers: 88.5 in both tone columns, 023 for
    // both codes, NN for polarity and Tone->Tone for CrossMode.
    QTest::newRow("simplex, no tone") << c("446.00000", "446.00000", "", "")
                                      << ",0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High";
    // 446.00625 sits only on the 6.25 kHz raster, so TStep is 6.25. Narrow writes NFM, scanAddOff
    // writes Skip S, and low power writes Low.
    QTest::newRow("6.25 kHz raster, narrow, low, not scanned")
        << Ch{"446.00625", "446.00625", "", "", true, true, false}
        << ",0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,Low";
    // 446.025 MHz is 89205 steps of 5 kHz and also 71364 steps of 6.25 kHz; with both rasters
    // possible the export writes 5.00.
    QTest::newRow("on both rasters: 5 kHz step")
        << c("446.02500", "446.02500", "", "")
        << ",0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High";
    // A TX above RX writes Duplex "+" and the distance between them as the offset: 445.1 − 440.1 =
    // 5.000000.
    QTest::newRow("TX above") << c("440.10000", "445.10000", "", "")
                              << "+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High";
    QTest::newRow("TX below") << c("445.10000", "440.10000", "", "")
                              << "-,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High";
    // A channel that does not transmit writes Duplex "off" with a zero offset.
    QTest::newRow("no TX") << c("430.00000", "", "", "")
                           << "off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High";
    // A CTCSS tone on TX alone is Tone mode, and the tone goes into rToneFreq.
    QTest::newRow("TX CTCSS only: Tone")
        << c("446.00000", "446.00000", "", "67.0")
        << ",0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High";
    // The same CTCSS tone both ways is TSQL, and the tone goes into cToneFreq while rToneFreq
    // keeps its filler.
    QTest::newRow("same CTCSS both ways: TSQL")
        << c("446.00000", "446.00000", "100.0", "100.0")
        << ",0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,High";
    // RxDtcsCode holds the code as well: some readers take the receive code from it
    QTest::newRow("same DCS code: DTCS, TX then RX polarity")
        << c("446.00000", "446.00000", "D754N", "D754I")
        << ",0.000000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,FM,5.00,,High";
    // Two different CTCSS tones give Cross: TX 67.0 goes into rToneFreq and RX 100.0 into
    // cToneFreq.
    QTest::newRow("two CTCSS: Tone->Tone")
        << c("446.00000", "446.00000", "100.0", "67.0")
        << ",0.000000,Cross,67.0,100.0,023,NN,023,Tone->Tone,FM,5.00,,High";
    // TX tone 67.0 goes into rToneFreq, and the RX code 754 goes into RxDtcsCode. The polarity NR
    // gives TX normal first and then RX inverted.
    QTest::newRow("Tone->DTCS") << c("446.00000", "446.00000", "D754I", "67.0")
                                << ",0.000000,Cross,67.0,88.5,023,NR,754,Tone->DTCS,FM,5.00,,High";
    // The TX code 025 goes into DtcsCode with polarity R first, and RX tone 71.9 goes into
    // cToneFreq.
    QTest::newRow("DTCS->Tone") << c("446.00000", "446.00000", "71.9", "D025I")
                                << ",0.000000,Cross,88.5,71.9,025,RN,023,DTCS->Tone,FM,5.00,,High";
    // The RX side alone has a tone, so the TX side of CrossMode is left empty.
    QTest::newRow("->Tone") << c("446.00000", "446.00000", "71.9", "")
                            << ",0.000000,Cross,88.5,71.9,023,NN,023,->Tone,FM,5.00,,High";
    QTest::newRow("->DTCS") << c("446.00000", "446.00000", "D131N", "")
                            << ",0.000000,Cross,88.5,88.5,023,NN,131,->DTCS,FM,5.00,,High";
    QTest::newRow("DTCS->") << c("446.00000", "446.00000", "", "D131N")
                            << ",0.000000,Cross,88.5,88.5,131,NN,023,DTCS->,FM,5.00,,High";
    QTest::newRow("two DCS codes: DTCS->DTCS")
        << c("446.00000", "446.00000", "D754I", "D023N")
        << ",0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,FM,5.00,,High";
    // On a receive-only channel an RX tone is written as Cross ->Tone, not TSQL.
    QTest::newRow("RX tone on a channel without TX")
        << c("430.00000", "", "67.0", "")
        << "off,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,5.00,,High";
}

// Only channel 1 is in use, so the export holds the header and a single row.
void ChannelCsvTest::exportRow() {
    QFETCH(Ch, channel);
    QFETCH(QString, row);
    Image image = newImage();
    store(image, 1, channel);
    const QList<CsvRecord> records = parseCsv(exportChannelCsv(image, 16).toUtf8());
    QCOMPARE(records.size(), 2);
    const QStringList header = records[0].fields;
    // Columns are looked up by their header name, so the check does not depend on where each
    // column sits.
    QCOMPARE(records[1].fields.value(header.indexOf(u"Frequency")), sixDecimals(channel.rx));
    QStringList mapped;
    for (const QString& column : kMapped)
        mapped << records[1].fields.value(header.indexOf(column), QStringLiteral("<missing>"));
    QCOMPARE(mapped.join(u','), row);
}

// The import is built against one fresh image and its edit is applied to another, identical one.
void ChannelCsvTest::importRow() {
    QFETCH(Ch, channel);
    QFETCH(QString, row);
    const CsvImport import = importChannelCsv(
        newImage(), rowFile(sixDecimals(channel.rx) + u',' + row), kUhf, 16, false);
    QVERIFY(import.ok());
    QCOMPARE(import.rows.size(), 1);
    // On failure the row's skip reason is printed.
    QVERIFY2(import.rows[0].kind == CsvRow::Imported, qPrintable(import.rows[0].skipText()));
    Image image = newImage();
    applyEdit(image, import.edit);
    compareChannel(decoded(image, 1), channel);
}

void ChannelCsvTest::headerAndOwnColumns() {
    Image image = newImage();
    store(image, 5, Ch{"446.00000", "446.00000", "", ""});
    // busy lock on (clear bit), PTT ID on, epilogue off, compander on, scrambler off
    applyEdit(image, setFlag(image, 5, FieldBusyLock, false).edit());
    applyEdit(image, setFlag(image, 5, FieldPttId, false).edit());
    applyEdit(image, setFlag(image, 5, FieldEpilogue, false).edit());
    applyEdit(image, setFlag(image, 5, FieldCompander, false).edit());
    applyEdit(image, setFlag(image, 5, FieldScrambler, true).edit());
    // Splitting with SkipEmptyParts drops the trailing newline, so the list holds only lines with
    // text.
    const QStringList lines = exportChannelCsv(image, 16).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2); // only channels in use
    QCOMPARE(lines[0],
             QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                            "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                            "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE,BusyLock,PttId,Epilogue,"
                            "Compander,Scrambler"));
    // The Name cell is empty, and the frequency comes in six decimals.
    QVERIFY2(lines[1].startsWith(u"5,,446.000000,"), qPrintable(lines[1]));
    // The five columns after Comment are left empty, and each of the file's own columns uses its
    // own words: Yes/No, On, OFF.
    QVERIFY2(lines[1].endsWith(u",,,,,,Yes,On,OFF,Yes,No"), qPrintable(lines[1]));

    // and they come back
    Image other = newImage();
    // The lines are joined again because the split removed their line breaks.
    applyEdit(other, importChannelCsv(other, lines.join(u'\n').toUtf8(), kUhf, 16, false).edit);
    // Compares the 16 bytes at channel 5's record in both images, so every flag, the file's own
    // columns included, has to come back.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(other.data()) + addr::channelRecord(5), 16),
             QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(5), 16));
}

// Files as other programs and spreadsheets write them.
void ChannelCsvTest::importForms_data() {
    // Each file is imported into channel 1 and must yield the channel given beside it.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Ch>("channel");
    // Header of an 18-column list: it has no RxDtcsCode, CrossMode or Power column.
    const QByteArray short18 =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";
    // With no CrossMode column, Cross is read as Tone->Tone: rToneFreq 67.0 is the TX tone and
    // cToneFreq 71.9 the RX tone.
    QTest::newRow("18 columns, cross means Tone->Tone")
        << short18 + "1,,446.000000,,0.000000,Cross,67.0,71.9,023,NN,FM,5.00,,,,,,\n"
        << Ch{"446.00000", "446.00000", "71.9", "67.0"};
    // Polarity NR is TX normal and RX inverted, so RX is D754I and TX is D754N. NFM makes the
    // channel narrow and S leaves it out of the scan.
    QTest::newRow("18 columns, DTCS")
        << short18 + "1,,446.000000,,0.000000,DTCS,88.5,88.5,754,NR,NFM,5.00,S,,,,,\n"
        << Ch{"446.00000", "446.00000", "D754I", "D754N", true, true};
    // Headers are matched by name whatever their case or order. The unknown "extra" column is
    // ignored, "low" clears High, and Tone mode with rToneFreq 88.5 sets only the TX tone.
    QTest::newRow("columns in another order, unknown columns, lower-case header")
        << QByteArray("mode,extra,frequency,location,power,tone,rtonefreq\n"
                      "NFM,whatever,440.000000,1,low,Tone,88.5\n")
        << Ch{"440.00000", "440.00000", "", "88.5", true, false, false};
    // The byte-order mark is dropped, CR LF ends lines, and the comma inside the quoted name stays
    // in that field.
    QTest::newRow("byte-order mark, CR LF, quoted fields")
        << QByteArray("\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset\r\n"
                      "\"1\",\"Repeater, north\",\"440.100000\",\"+\",\"5.000000\"\r\n")
        << Ch{"440.10000", "445.10000", "", ""};
    // For Duplex "split" the Offset cell is the TX frequency itself, not a distance.
    QTest::newRow("split: Offset is the TX frequency")
        << QByteArray("Location,Frequency,Duplex,Offset\n1,440.000000,split,460.000000\n")
        << Ch{"440.00000", "460.00000", "", ""};
    // A wattage below 2 W reads as Low: 1.9W gives high false.
    QTest::newRow("watts below 2 are Low")
        << QByteArray("Location,Frequency,Power\n1,440.000000,1.9W\n")
        << Ch{"440.00000", "440.00000", "", "", false, false, false};
    // 2.0W reaches the threshold and reads as High.
    QTest::newRow("2 watts and more are High")
        << QByteArray("Location,Frequency,Power\n1,440.000000,2.0W\n")
        << Ch{"440.00000", "440.00000", "", ""};
    QTest::newRow("power word in capitals")
        << QByteArray("Location,Frequency,Power\n1,440.000000,LOW\n")
        << Ch{"440.00000", "440.00000", "", "", false, false, false};
    // Skip "P" (priority) keeps the channel in the scan.
    QTest::newRow("priority channel is scanned")
        << QByteArray("Location,Frequency,Skip\n1,440.000000,P\n")
        << Ch{"440.00000", "440.00000", "", ""};
    // The code "23" is read as 023, with the same code and the normal polarity both ways.
    QTest::newRow("DCS code without leading zero")
        << QByteArray("Location,Frequency,Tone,DtcsCode,DtcsPolarity\n1,440.000000,DTCS,23,NN\n")
        << Ch{"440.00000", "440.00000", "D023N", "D023N"};
}

void ChannelCsvTest::importForms() {
    QFETCH(QByteArray, file);
    QFETCH(Ch, channel);
    const CsvImport import = importChannelCsv(newImage(), file, kUhf, 16, false);
    QVERIFY(import.ok());
    QCOMPARE(import.rows.size(), 1);
    QVERIFY2(import.rows[0].kind == CsvRow::Imported, qPrintable(import.rows[0].skipText()));
    Image image = newImage();
    applyEdit(image, import.edit);
    compareChannel(decoded(image, 1), channel);
}

void ChannelCsvTest::skipReasons_data() {
    // Each case gives one or more data rows, the skip kind expected for the last of them, and the
    // start of its reason text.
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("text");
    // The skip kind is stored as an int, so the table column needs no metatype for CsvSkip.
    const auto s = [](CsvSkip k) { return int(k); };
    // With 16 channels, locations must be whole numbers from 1 to 16.
    QTest::newRow("location 0") << QByteArray("0,440.0,,0,,FM") << s(CsvSkip::Location)
                                << "location \"0\" is not a channel from 1 to 16";
    QTest::newRow("location 17") << QByteArray("17,440.0,,0,,FM") << s(CsvSkip::Location)
                                 << "location \"17\" is not a channel from 1 to 16";
    QTest::newRow("location not a number")
        << QByteArray("A1,440.0,,0,,FM") << s(CsvSkip::Location) << "location \"A1\"";
    QTest::newRow("same channel twice")
        << QByteArray("3,440.0,,0,,FM\n3,441.0,,0,,FM") << s(CsvSkip::Duplicate)
        << "the channel is already given in line 2";
    // a number outside the band is no typo of a number
    QTest::newRow("RX below the band")
        << QByteArray("1,145.500000,,0,,FM") << s(CsvSkip::RxFrequency)
        << "frequency \"145.500000\" is outside the band, 400.00000 to 520.00000 MHz";
    // Only the start of the reason is compared, so the band part of the text is not checked here.
    QTest::newRow("RX far outside the band")
        << QByteArray("1,125.000000,,0,,FM") << s(CsvSkip::RxFrequency)
        << "frequency \"125.000000\" is outside the band";
    QTest::newRow("RX not a number") << QByteArray("1,abc,,0,,FM") << s(CsvSkip::RxNotFrequency)
                                     << "frequency \"abc\" is not a frequency in MHz";
    // The TX frequency is RX plus the offset: 518 + 5 = 523 MHz, above the 520 MHz edge. The
    // reason spells out that sum.
    QTest::newRow("TX above the band through the offset")
        << QByteArray("1,518.000000,+,5.000000,,FM") << s(CsvSkip::TxFrequency)
        << "TX frequency 523.000000 (518.000000 + 5.000000) is outside the band, 400.00000 to "
           "520.00000 MHz";
    // Split gives the TX frequency directly, here 600 MHz.
    QTest::newRow("split TX outside the band")
        << QByteArray("1,440.000000,split,600.000000,,FM") << s(CsvSkip::TxFrequency)
        << "TX frequency 600.000000 is outside the band";
    QTest::newRow("split TX not a number")
        << QByteArray("1,440.000000,split,x,,FM") << s(CsvSkip::TxNotFrequency)
        << "TX frequency \"x\" (the Offset of a split row) is not a frequency in MHz";
    // an offset is a distance: the Duplex column gives its direction
    QTest::newRow("offset not a number")
        << QByteArray("1,440.0,+,five,,FM") << s(CsvSkip::Offset)
        << "offset \"five\" is not a positive number of MHz to go with Duplex \"+\"";
    // A negative offset is rejected even with Duplex "-".
    QTest::newRow("negative offset with Duplex -")
        << QByteArray("1,440.0,-,-7.6,,FM") << s(CsvSkip::Offset)
        << "offset \"-7.6\" is not a positive number of MHz to go with Duplex \"-\"";
    QTest::newRow("unknown duplex")
        << QByteArray("1,440.0,x,0,,FM") << s(CsvSkip::Duplex) << "duplex \"x\"";
    QTest::newRow("mode AM") << QByteArray("1,440.0,,0,,AM") << s(CsvSkip::Mode)
                             << "mode \"AM\" is not FM or NFM";
    QTest::newRow("mode DV") << QByteArray("1,440.0,,0,,DV") << s(CsvSkip::Mode) << "mode \"DV\"";
    QTest::newRow("unknown tone mode") << QByteArray("1,440.0,,0,DTCS-R,FM") << s(CsvSkip::Tone)
                                       << "tone \"DTCS-R\" cannot be stored";
    QTest::newRow("CTCSS not a number")
        << QByteArray("1,440.0,,0,Tone,FM,abc") << s(CsvSkip::Tone) << "tone \"abc\"";
    QTest::newRow("CTCSS out of range")
        << QByteArray("1,440.0,,0,Tone,FM,300.0") << s(CsvSkip::Tone) << "tone \"300.0\"";
    QTest::newRow("DCS code not octal")
        << QByteArray("1,440.0,,0,DTCS,FM,,,089,NN") << s(CsvSkip::Tone) << "tone \"089 NN\"";
    QTest::newRow("DCS polarity not N or R")
        << QByteArray("1,440.0,,0,DTCS,FM,,,023,NX") << s(CsvSkip::Tone) << "tone \"023 NX\"";
    QTest::newRow("unknown cross mode") << QByteArray("1,440.0,,0,Cross,FM,,,,,,DTCS->Foo")
                                        << s(CsvSkip::Tone) << "tone \"DTCS->Foo\"";
    // Duplex "off" with a Tone-mode TX tone is refused, since the channel does not transmit.
    QTest::newRow("TX tone without TX")
        << QByteArray("1,440.0,off,0,Tone,FM,67.0") << s(CsvSkip::TxToneNoTx)
        << "TX tone 67.0 on a channel that does not transmit";
    // "maybe" lands in BusyLock, the 14th of the 15 header columns.
    QTest::newRow("unknown flag word")
        << QByteArray("1,440.0,,0,,FM,,,,,,,,maybe") << s(CsvSkip::Flag) << "BusyLock \"maybe\"";
    QTest::newRow("unknown skip word")
        << QByteArray("1,440.0,,0,,FM,,,,,,,,,X") << s(CsvSkip::Flag) << "Skip \"X\"";
    // what the file holds is shown, but a control character never acts on the screen
    QTest::newRow("escape sequence in a mode")
        << QByteArray("1,440.0,,0,,\x1b[2J\x07"
                      "FM")
        << s(CsvSkip::Mode) << "mode \"\\x1B[2J\\x07FM\" is not FM or NFM";
    // The quoted location holds a tab, a CR and DEL; the reason shows them as escapes.
    QTest::newRow("tab, carriage return and DEL in a location")
        << QByteArray("\"1\t\r2\x7f\",440.0,,0,,FM") << s(CsvSkip::Location)
        << "location \"1\\t\\r2\\x7F\" is not a channel";
    QTest::newRow("text turned around in a mode") << QByteArray("1,440.0,,0,,\xe2\x80\xae"
                                                                "FM")
                                                  << s(CsvSkip::Mode) << "mode \"\\u202EFM\"";
}

void ChannelCsvTest::skipReasons() {
    QFETCH(QByteArray, rows);
    QFETCH(int, skip);
    QFETCH(QString, text);
    // every row as wide as the header: a shorter one is cut short
    QByteArray file = "Location,Frequency,Duplex,Offset,Tone,Mode,rToneFreq,cToneFreq,"
                      "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Power,BusyLock,Skip\n";
    for (QByteArray line : rows.split('\n'))
        file += line.append(QByteArray(14 - line.count(','), ',')) + '\n';
    Image image = newImage();
    // Channel 3 is already in use before the import.
    store(image, 3, Ch{"450.00000", "450.00000", "", ""});
    const CsvImport import = importChannelCsv(image, file, kUhf, 16, false);
    QVERIFY(import.ok());
    // Only the last row is checked, because in the two-row case the first row imports.
    const CsvRow& last = import.rows.constLast();
    QCOMPARE(last.kind, CsvRow::Skipped);
    QCOMPARE(int(last.skip), skip);
    QVERIFY2(last.skipText().startsWith(text), qPrintable(last.skipText()));
    QCOMPARE(last.line, int(rows.count('\n')) + 2);
    // a skipped row leaves its channel alone: only the earlier row of a pair may change
    QCOMPARE(import.edit.size(), size_t(import.count(CsvRow::Imported)));
}

void ChannelCsvTest::snapsWithANote() {
    // RX 446.0062 MHz with a + offset of 0.003 MHz gives TX 446.0092 MHz. Neither lies on a
    // raster, so both are moved and each move is noted.
    const CsvImport import = importChannelCsv(
        newImage(), "Location,Frequency,Duplex,Offset\n1,446.006200,+,0.003000\n", kUhf, 16, false);
    QCOMPARE(import.rows.size(), 1);
    QCOMPARE(import.rows[0].kind, CsvRow::Imported);
    // The notes come in the order RX, then TX, each as "asked -> stored".
    QCOMPARE(import.rows[0].notes,
             QStringList({"446.006200 -> 446.00500", "446.009200 -> 446.00625"}));
    QCOMPARE(frequencyText(import.rows[0].channel.txFrequency), QStringLiteral("446.00625"));
}

void ChannelCsvTest::rowsChangeOnlyTheirChannels() {
    Image image = newImage();
    // Channel 2 is filled only so that the import has a neighbour to leave alone.
    store(image, 2, Ch{"450.00000", "455.00000", "67.0", "67.0"});
    store(image, 4, Ch{"460.00000", "460.00000", "", ""});
    applyEdit(image, setFlag(image, 4, FieldCompander, false).edit()); // compander on
    const QByteArray file = "Location,Frequency,Mode\n4,461.000000,NFM\n";
    const CsvImport import = importChannelCsv(image, file, kUhf, 16, false);
    // The one edit entry is channel 4's record, so channel 2 does not change.
    QCOMPARE(import.edit.size(), size_t(1));
    QCOMPARE(import.edit[0].address, addr::channelRecord(4));
    Image after = image;
    applyEdit(after, import.edit);
    const Channel ch = decoded(after, 4);
    QCOMPARE(frequencyText(ch.rxFrequency), QStringLiteral("461.00000"));
    QVERIFY(channelFlagOf(ch, FieldNarrow));
    // columns the file does not have keep what the channel had
    QVERIFY(!channelFlagOf(ch, FieldCompander));
    // High came from store's default, and the file has no Power column to change it.
    QVERIFY(channelFlagOf(ch, FieldPower));
}

void ChannelCsvTest::notAChannelList_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // Each case must fail as a whole, with the error text given beside it.
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    // A line holding only a space and a comma counts as blank, just like an empty line.
    QTest::newRow("blank lines only") << QByteArray("\r\n\n ,\n") << "the file is empty";
    QTest::newRow("no Location column")
        << QByteArray("Name,Frequency\nA,440.0\n") << "the first line names no Location column";
    QTest::newRow("no Frequency column")
        << QByteArray("Location,Name\n1,A\n") << "the first line names no Frequency column";
    // the rest of the file would end up in one field
    QTest::newRow("a quote never closed")
        << QByteArray("Location,Frequency\n1,440.0\n2,\"441.0\n3,442.0\n4,443.0\n")
        << "line 3 opens a quote that is never closed";
    QTest::newRow("a quote never closed in the header")
        << QByteArray("Location,\"Frequency\n1,440.0\n")
        << "line 1 opens a quote that is never closed";
    // The header "Location,Frequency\n" is 19 bytes, so the file is MaxChannelCsvSize + 19 bytes,
    // which is over the limit.
    QTest::newRow("larger than a channel list may be")
        << QByteArray("Location,Frequency\n").append(MaxChannelCsvSize, '\n')
        << QStringLiteral("the file holds %1 bytes, more than a channel list may (%2)")
               .arg(MaxChannelCsvSize + 19)
               .arg(MaxChannelCsvSize);
}

void ChannelCsvTest::notAChannelList() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    // Replace is on, yet a file that fails leaves no rows and no edit.
    const CsvImport import = importChannelCsv(newImage(), file, kUhf, 16, true);
    QCOMPARE(import.error, error);
    QVERIFY(import.rows.isEmpty());
    QVERIFY(import.edit.empty());
}

void ChannelCsvTest::roundTrip() {
    // The channels cover the band edges (400 and 520 MHz), a 6.25 kHz frequency, a receive-only
    // channel, and cleared flags on channel 7.
    Image image = newImage();
    store(image, 1, Ch{"446.00625", "446.00625", "D023N", "D023I", true, false, false});
    store(image, 2, Ch{"440.10000", "445.10000", "", "67.0"});
    store(image, 5, Ch{"430.00000", "", "D754N", ""});
    store(image, 7, Ch{"519.99375", "400.00000", "254.1", "D731I", false, true, true});
    store(image, 16, Ch{"400.00000", "520.00000", "100.0", "100.0"});
    applyEdit(image, setFlag(image, 7, FieldBusyLock, false).edit());
    applyEdit(image, setFlag(image, 7, FieldEpilogue, false).edit());

    const CsvImport import =
        importChannelCsv(newImage(), exportChannelCsv(image, 16).toUtf8(), kUhf, 16, true);
    QCOMPARE(import.count(CsvRow::Imported), 5);
    QCOMPARE(import.count(CsvRow::Skipped), 0);
    Image back = newImage();
    applyEdit(back, import.edit);
    // All 16 records are compared, so channels the list lacks have to stay as empty as they are in
    // a fresh image.
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(back.data()) + addr::channelRecord(n), 16),
            QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(n), 16));
}

void ChannelCsvTest::quotedFieldsSurviveTheWriter() {
    // These fields need quoting: a comma, quotes that must be doubled, and a line break. The empty
    // last field has to survive as well.
    const QStringList fields{"plain", "with, comma", "with \"quotes\"", "two\nlines", ""};
    // Writes two records with csvLine and parses them back as one text.
    const QList<CsvRecord> records = parseCsv((csvLine(fields) + csvLine({"x"})).toUtf8());
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].fields, fields);
    QCOMPARE(records[1].line, 3); // the quoted line break counts
}

// Records as spreadsheets read them: a quote opens a quoted field only as a cell's first
// character, and any line end ends a line.
void ChannelCsvTest::readerKeepsRowsApart_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("records"); // "line: field|field"
    QTest::addColumn<int>("openQuoteLine");
    // A quote in the middle of an unquoted cell is plain text, so the two rows stay apart.
    QTest::newRow("quote inside an unquoted cell")
        << QByteArray("1,5\" whip,446.0125\n2,7\" whip,446.025\n")
        << QStringList{"1: 1|5\" whip|446.0125", "2: 2|7\" whip|446.025"} << 0;
    // After the closing quote the rest of the cell is read as text: "a" then b"c gives ab"c.
    QTest::newRow("quote after a quoted part")
        << QByteArray("\"a\"b\"c,d\n") << QStringList{"1: ab\"c|d"} << 0;
    // A leading space makes the quote plain text, so the comma splits the cell into ' "a' and
    // 'b"'.
    QTest::newRow("quote after a space")
        << QByteArray(" \"a,b\"\n") << QStringList{"1:  \"a|b\""} << 0;
    QTest::newRow("doubled quotes in a quoted cell")
        << QByteArray("\"say \"\"hi\"\"\",x") << QStringList{"1: say \"hi\"|x"} << 0;
    // A lone CR ends a line.
    QTest::newRow("CR only") << QByteArray("a,b\rc,d\r") << QStringList{"1: a|b", "2: c|d"} << 0;
    QTest::newRow("CR LF, LF and CR mixed")
        << QByteArray("a\r\nb\nc\rd") << QStringList{"1: a", "2: b", "3: c", "4: d"} << 0;
    QTest::newRow("CR LF in a quoted cell is one line")
        << QByteArray("\"x\r\ny\",1\r\nz\r\n") << QStringList{"1: x\r\ny|1", "3: z"} << 0;
    QTest::newRow("empty lines are no records")
        << QByteArray("\n\r\n\ra\n\n") << QStringList{"4: a"} << 0;
    // Two quotes and nothing else make a record with one empty field.
    QTest::newRow("empty quoted cell is a record")
        << QByteArray("\"\"\n") << QStringList{"1: "} << 0;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a,b")
                                     << QStringList{"1: a|b"} << 0;
    QTest::newRow("a quote never closed takes the rest")
        << QByteArray("a\n\"b,c\rd\n") << QStringList{"1: a", "2: b,c\rd\n"} << 2;
}

void ChannelCsvTest::readerKeepsRowsApart() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, records);
    // Zero means no quote was left open.
    QFETCH(int, openQuoteLine);
    CsvReader reader(text);
    QStringList got;
    CsvRecord record;
    while (reader.next(record))
        got << QStringLiteral("%1: %2").arg(record.line).arg(record.fields.join(u'|'));
    QCOMPARE(got, records);
    QCOMPARE(reader.openQuoteLine(), openQuoteLine);
}

namespace {

// What each row did, with its line: "2 ch1 446.01250", "3 ch2 removed", "4 skipped: ..".
QStringList rowReport(const CsvImport& import) {
    QStringList out;
    for (const CsvRow& row : import.rows) {
        // row.location is the channel the row reports, or 0 when it has none.
        const QString where = QStringLiteral("%1 ch%2 ").arg(row.line).arg(row.location);
        switch (row.kind) {
        case CsvRow::Imported:
            out << where + frequencyText(row.channel.rxFrequency);
            break;
        case CsvRow::Removed:
            out << where + QStringLiteral("removed");
            break;
        case CsvRow::Skipped:
            out << where + QStringLiteral("skipped: ") + row.skipText();
            break;
        }
    }
    return out;
}

} // namespace

// Lists as they come from other programs and from files cut off: each imports as a
// spreadsheet reads it, or names the line that cannot be read.
void ChannelCsvTest::listFixtures_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("error");
    const QByteArray header = "Location,Name,Frequency,Mode";
    const QStringList two{"2 ch1 446.01250", "3 ch2 446.02500"};
    QTest::newRow("quote inside a name")
        << header + "\n1,5\" whip,446.0125,FM\n2,7\" whip,446.025,FM\n"
        << two << QString();
    // Doubled quotes and a comma inside the quoted name stay in the Name field; the last row has
    // no closing line end.
    QTest::newRow("quoted name with comma and quotes")
        << header + "\n1,\"5\"\" whip, mag\",446.0125,FM\n2,x,446.025,FM" << two << QString();
    QTest::newRow("CR only") << header + "\r1,a,446.0125,FM\r2,b,446.025,FM\r" << two << QString();
    QTest::newRow("mixed line ends") << header + "\r\n1,a,446.0125,FM\r2,b,446.025,FM\n"
                                     << two << QString();
    // Row "2,b" still yields its location, so the reason is reported against channel 2.
    QTest::newRow("last row cut off before its frequency")
        << header + "\n1,a,446.0125,FM\n2,b"
        << QStringList{"2 ch1 446.01250", "3 ch2 skipped: the row has 2 of 4 fields: it ends "
                                          "before its Frequency column"}
        << QString();
    // Location is the second column, so "b" alone ends before it and the row reports channel 0.
    QTest::newRow("row cut off before its location")
        << QByteArray("Name,Location,Frequency\na,1,446.0125\nb\n")
        << QStringList{"2 ch1 446.01250", "3 ch0 skipped: the row has 1 of 3 fields: it ends "
                                          "before its Location column"}
        << QString();
    // An empty Frequency cell removes the channel rather than skipping the row.
    QTest::newRow("an empty frequency still empties its channel")
        << header + "\n1,a,,FM\n"
        << QStringList{"2 ch1 removed"} << QString();
    QTest::newRow("a quote never closed")
        << header + "\n1,a,446.0125,FM\n2,\"b,446.025,FM\n3,c,446.0375,FM\n"
        << QStringList{} << "line 3 opens a quote that is never closed";
}

void ChannelCsvTest::listFixtures() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QFETCH(QString, error);
    Image image = newImage();
    // Channel 1 is in use before the import, so the removal case has something to remove.
    store(image, 1, Ch{"450.00000", "450.00000", "", ""});
    const CsvImport import = importChannelCsv(image, file, kUhf, 16, false);
    QCOMPARE(import.error, error);
    QCOMPARE(rowReport(import), rows);
    // a row that is not read leaves its channel as it was
    if (!error.isEmpty()) QVERIFY(import.edit.empty());
}

namespace {

// What each row did, as "ch3 441.00000", "ch3 removed" or "skipped: <reason>".
QStringList rowOutcomes(const CsvImport& import) {
    QStringList out;
    for (const CsvRow& row : import.rows) {
        // A skipped row prints no channel, because in file order it takes none.
        const QString ch = QStringLiteral("ch%1 ").arg(row.location);
        switch (row.kind) {
        case CsvRow::Imported:
            out << ch + frequencyText(row.channel.rxFrequency);
            break;
        case CsvRow::Removed:
            out << ch + QStringLiteral("removed");
            break;
        case CsvRow::Skipped:
            out << QStringLiteral("skipped: ") + row.skipText();
            break;
        }
    }
    return out;
}

// The channels in use, as "3 441.00000".
QStringList channelsInUse(const Image& image) {
    QStringList out;
    // Decodes only the channels that channelInUse reports, from 1 to 16.
    for (int n = 1; n <= 16; ++n)
        if (channelInUse(image, n))
            out << QStringLiteral("%1 %2").arg(n).arg(frequencyText(decoded(image, n).rxFrequency));
    return out;
}

} // namespace

// Rows taken one after the other, whatever their locations say. The image starts with
// channels 2 (450 MHz) and 5 (455 MHz) in use.
void ChannelCsvTest::fileOrder_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QStringList>("channels");
    // Locations 0, 1 and 2 are ignored. The rows fill channels 1 to 3 in turn, overwriting channel
    // 2's 450 MHz; channel 5 is not reached.
    QTest::newRow("list numbered from 0")
        << QByteArray("Location,Frequency\n0,440.0\n1,441.0\n2,442.0\n") << 1 << false
        << QStringList{"ch1 440.00000", "ch2 441.00000", "ch3 442.00000"}
        << QStringList{"1 440.00000", "2 441.00000", "3 442.00000", "5 455.00000"};
    // Without a Location column the rows still go in order from the first channel.
    QTest::newRow("no location column") << QByteArray("Frequency,Mode\n440.0,FM\n441.0,NFM\n") << 1
                                        << false << QStringList{"ch1 440.00000", "ch2 441.00000"}
                                        << QStringList{"1 440.00000", "2 441.00000", "5 455.00000"};
    QTest::newRow("locations repeated or out of range are not looked at")
        << QByteArray("Location,Frequency\n9,440.0\n9,441.0\n99,442.0\n") << 1 << false
        << QStringList{"ch1 440.00000", "ch2 441.00000", "ch3 442.00000"}
        << QStringList{"1 440.00000", "2 441.00000", "3 442.00000", "5 455.00000"};
    // Starting at 15 leaves room for two rows. The third and fourth would be channels 17 and 18,
    // so they are skipped with that number.
    QTest::newRow("from channel 15, rows past 16 skipped")
        << QByteArray("Frequency\n440.0\n441.0\n442.0\n443.0\n") << 15 << false
        << QStringList{"ch15 440.00000", "ch16 441.00000",
                       "skipped: channel 17 would come after the last channel, 16",
                       "skipped: channel 18 would come after the last channel, 16"}
        << QStringList{"2 450.00000", "5 455.00000", "15 440.00000", "16 441.00000"};
    // a list of several bands fills the channels with the rows of the radio's band
    QTest::newRow("a skipped row takes no channel")
        << QByteArray("Frequency,Mode\n440.0,FM\n441.0,AM\n145.5,FM\n442.0,FM\n") << 1 << false
        << QStringList{"ch1 440.00000", "skipped: mode \"AM\" is not FM or NFM",
                       "skipped: frequency \"145.5\" is outside the band, 400.00000 to "
                       "520.00000 MHz",
                       "ch2 442.00000"}
        << QStringList{"1 440.00000", "2 442.00000", "5 455.00000"};
    // Skipped rows use up no number: 440 goes to 15, 145.5 is skipped, 441 goes to 16, 442 would
    // be 17, 146.5 is skipped by band, and 443 would be 18.
    QTest::newRow("rows past the last channel after skipped rows")
        << QByteArray("Frequency\n440.0\n145.5\n441.0\n442.0\n146.5\n443.0\n") << 15 << false
        << QStringList{"ch15 440.00000",
                       "skipped: frequency \"145.5\" is outside the band, 400.00000 to "
                       "520.00000 MHz",
                       "ch16 441.00000",
                       "skipped: channel 17 would come after the last channel, 16",
                       "skipped: frequency \"146.5\" is outside the band, 400.00000 to "
                       "520.00000 MHz",
                       "skipped: channel 18 would come after the last channel, 16"}
        << QStringList{"2 450.00000", "5 455.00000", "15 440.00000", "16 441.00000"};
    // The second row takes channel 2 and, with no frequency, removes the 450 MHz channel there.
    QTest::newRow("a row without frequency empties its channel")
        << QByteArray("Name,Frequency\na,440.0\nb,\n") << 1 << false
        << QStringList{"ch1 440.00000", "ch2 removed"} << QStringList{"1 440.00000", "5 455.00000"};
    // With replace on and a start of 3, the rows fill 3 and 4. Channels 2 and 5, which were in use
    // and not reached, are emptied, and their removals are listed after the rows.
    QTest::newRow("replace empties the channels the rows do not reach")
        << QByteArray("Location,Frequency\n0,440.0\n1,441.0\n") << 3 << true
        << QStringList{"ch3 440.00000", "ch4 441.00000", "ch2 removed", "ch5 removed"}
        << QStringList{"3 440.00000", "4 441.00000"};
}

void ChannelCsvTest::fileOrder() {
    QFETCH(QByteArray, file);
    QFETCH(int, first);
    QFETCH(bool, replace);
    QFETCH(QStringList, outcomes);
    QFETCH(QStringList, channels);
    Image image = newImage();
    store(image, 2, Ch{"450.00000", "450.00000", "", ""});
    store(image, 5, Ch{"455.00000", "455.00000", "", ""});
    // The last argument places the rows in file order from the given channel.
    const CsvImport import = importChannelCsv(image, file, kUhf, 16, replace, {true, first});
    QVERIFY2(import.ok(), qPrintable(import.error));
    QCOMPARE(rowOutcomes(import), outcomes);
    applyEdit(image, import.edit);
    QCOMPARE(channelsInUse(image), channels);
}

// Each channel as the preview shows it: "ch7 emptied, line 3 skipped"; channels neither
// in use nor named are left out.
QStringList channelOutcomes(const CsvImport& import) {
    QStringList out;
    for (const CsvChannel& c : import.channels) {
        // Leaves out channels that no row names, that stay as they were, and that are not in use.
        if (c.row < 0 && c.outcome == CsvChannel::Kept && !c.inUse) continue;
        // Indexed by the outcome value, so the words must follow the order of CsvChannel's
        // outcomes: kept, imported, emptied.
        static const char* const kWords[] = {"kept", "imported", "emptied"};
        QString text = QStringLiteral("ch%1 %2").arg(c.number).arg(kWords[c.outcome]);
        // inUse describes the channel as the import leaves it: an emptied channel shows no
        // frequency.
        if (c.inUse) text += u' ' + frequencyText(c.channel.rxFrequency);
        if (c.row >= 0) {
            // c.row indexes import.rows, the row that decided this channel.
            const CsvRow& row = import.rows[c.row];
            text += QStringLiteral(", line %1").arg(row.line);
            if (row.kind == CsvRow::Skipped) text += QStringLiteral(" skipped");
        }
        out << text;
    }
    return out;
}

// By location, on an image with channels 2 (450 MHz), 4 (460 MHz), 7, 8 and 9 (470-472
// MHz) in use. Lines 3-5 of the list cannot be taken: AM, 600 MHz and "446.1.2".
void ChannelCsvTest::replaceKeepsOnlyTheList_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("inUse");
    const QByteArray skippedRows = "Location,Frequency,Mode\n4,461.000000,FM\n7,446.000000,AM\n"
                                   "8,600.000000,FM\n9,446.1.2,FM\n";
    // With replace off, nothing is removed and channels 7 to 9 keep their old frequencies.
    QTest::newRow("without replace, skipped rows keep their channels")
        << skippedRows << false
        << QStringList{"ch2 kept 450.00000", "ch4 imported 461.00000, line 2",
                       "ch7 kept 470.00000, line 3 skipped", "ch8 kept 471.00000, line 4 skipped",
                       "ch9 kept 472.00000, line 5 skipped"}
        << 0 << QStringList{"2 450.00000", "4 461.00000", "7 470.00000", "8 471.00000",
                            "9 472.00000"};
    // With replace on, channels 2, 7, 8 and 9 are emptied, which makes the four removals.
    QTest::newRow("replace empties the channels of skipped rows too")
        << skippedRows << true
        << QStringList{"ch2 emptied", "ch4 imported 461.00000, line 2",
                       "ch7 emptied, line 3 skipped", "ch8 emptied, line 4 skipped",
                       "ch9 emptied, line 5 skipped"}
        << 4 << QStringList{"4 461.00000"};
    // Channel 5 was empty, so its skipped row removes nothing. The four removals are channels 2,
    // 7, 8 and 9.
    QTest::newRow("a skipped row for an empty channel removes nothing")
        << QByteArray("Location,Frequency\n4,461.0\n5,600.0\n") << true
        << QStringList{"ch2 emptied", "ch4 imported 461.00000, line 2", "ch5 kept, line 3 skipped",
                       "ch7 emptied", "ch8 emptied", "ch9 emptied"}
        << 4 << QStringList{"4 461.00000"};
    // the first row that names a channel decides it; a later one is a duplicate
    QTest::newRow("a duplicate after an import keeps the import")
        << QByteArray("Location,Frequency,Mode\n7,462.0,FM\n7,463.0,AM\n") << true
        << QStringList{"ch2 emptied", "ch4 emptied", "ch7 imported 462.00000, line 2",
                       "ch8 emptied", "ch9 emptied"}
        << 4 << QStringList{"7 462.00000"};
    QTest::newRow("a row without frequency empties its channel once")
        << QByteArray("Location,Frequency\n8,\n9,473.0\n") << true
        << QStringList{"ch2 emptied", "ch4 emptied", "ch7 emptied", "ch8 emptied, line 2",
                       "ch9 imported 473.00000, line 3"}
        << 4 << QStringList{"9 473.00000"};
}

void ChannelCsvTest::replaceKeepsOnlyTheList() {
    QFETCH(QByteArray, file);
    QFETCH(bool, replace);
    QFETCH(QStringList, channels);
    QFETCH(int, removed);
    QFETCH(QStringList, inUse);
    Image image = newImage();
    store(image, 2, Ch{"450.00000", "450.00000", "", ""});
    store(image, 4, Ch{"460.00000", "460.00000", "", ""});
    for (int n = 7; n <= 9; ++n)
        store(image, n, Ch{frequencyText(Frequency(47000000 + (n - 7) * 100000)), "", "", ""});
    const CsvImport import = importChannelCsv(image, file, kUhf, 16, replace);
    QVERIFY2(import.ok(), qPrintable(import.error));
    // The import has one outcome for each of the 16 channels.
    QCOMPARE(import.channels.size(), 16);
    QCOMPARE(channelOutcomes(import), channels);
    QCOMPARE(import.count(CsvRow::Removed), removed);
    applyEdit(image, import.edit);
    QCOMPARE(channelsInUse(image), inUse);
}

void ChannelCsvTest::suggestedPlacement_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("inOrder");
    // In order when the first data row is at location 0 or the file has no Location column,
    // otherwise not.
    QTest::newRow("first row at location 0") << QByteArray("Location,Frequency\n0,440.0\n") << true;
    QTest::newRow("blank lines before the row at 0")
        << QByteArray("Location,Frequency\n\n,\n 0 ,440.0\n") << true;
    QTest::newRow("no location column") << QByteArray("Frequency\n440.0\n") << true;
    QTest::newRow("first row at location 1")
        << QByteArray("Location,Frequency\n1,440.0\n0,441.0\n") << false;
    QTest::newRow("location that is no number")
        << QByteArray("Location,Frequency\nA,440.0\n") << false;
    // A header with no data rows is not taken as in order.
    QTest::newRow("header alone") << QByteArray("Location,Frequency\n") << false;
    QTest::newRow("no frequency column either") << QByteArray("a,b\n1,2\n") << false;
    // Files that cannot be read as a list suggest placement by location.
    QTest::newRow("not a list") << QByteArray("\"open quote\n") << false;
    QTest::newRow("a quote never closed further down")
        << QByteArray("Frequency\n440.0\n\"441.0\n") << false;
}

void ChannelCsvTest::suggestedPlacement() {
    QFETCH(QByteArray, file);
    QFETCH(bool, inOrder);
    const CsvPlacement placement = suggestedCsvPlacement(file);
    QCOMPARE(placement.inOrder, inOrder);
    // Every case here suggests channel 1 as the first channel.
    QCOMPARE(placement.first, 1);
}

// A list of thousands of rows keeps the first rows for the report and, after them, only
// those that decide a channel; every row is counted.
void ChannelCsvTest::longListKeepsTheRowsThatDecide() {
    QByteArray file = "Location,Frequency\n1,446.0\n";
    // The 3000 duplicate rows of channel 1 push the deciding rows far past the listed ones.
    const int duplicates = 3000;
    for (int i = 0; i < duplicates; ++i)
        file += "1,446.1\n";
    // The last line, "3", has no Frequency field.
    file += "2,446.2\n3\n";
    const int decidingLine = duplicates + 3;
    const CsvImport import = importChannelCsv(newImage(), file, kUhf, 16, false);
    QVERIFY(import.ok());
    // The first MaxListedCsvRows rows are listed, plus the two later rows that decide channels 2
    // and 3.
    QCOMPARE(import.rows.size(), MaxListedCsvRows + 2);
    // 3003 rows in all, less the MaxListedCsvRows + 2 listed, leaves duplicates + 1 −
    // MaxListedCsvRows unlisted.
    QCOMPARE(import.unlisted, duplicates + 1 - MaxListedCsvRows);
    QCOMPARE(import.count(CsvRow::Imported), 2);
    // The 3000 duplicates and the short last row are skipped, and every one of them is counted.
    QCOMPARE(import.count(CsvRow::Skipped), duplicates + 1);
    QCOMPARE(
        rowReport(import).mid(MaxListedCsvRows),
        QStringList({QStringLiteral("%1 ch2 446.20000").arg(decidingLine),
                     QStringLiteral("%1 ch3 skipped: the row has 1 of 2 fields: it ends before its "
                                    "Frequency column")
                         .arg(decidingLine + 1)}));
    // Each channel's outcome still points to the row that decided it, even past the listed range.
    QCOMPARE(channelOutcomes(import).mid(0, 3),
             QStringList({"ch1 imported 446.00000, line 2",
                          QStringLiteral("ch2 imported 446.20000, line %1").arg(decidingLine),
                          QStringLiteral("ch3 kept, line %1 skipped").arg(decidingLine + 1)}));
}

// Lists as dealers get them (listfixtures.h): each row lands where the table says, with its
// note or its reason, and the list's notes are said once.
void ChannelCsvTest::dealerLists_data() {
    QTest::addColumn<int>("fixture");
    const QList<ListFixture> fixtures = dealerListFixtures();
    // Each table row is named after its fixture and carries only the fixture's index.
    for (int i = 0; i < fixtures.size(); ++i)
        QTest::newRow(fixtures[i].name) << i;
}

namespace {

// Each row of an import as "line chN rx power scanned note" or "line chN skipped: reason".
QStringList rowLines(const CsvImport& import) {
    QStringList lines;
    for (const CsvRow& row : import.rows) {
        QString text = QStringLiteral("%1 ch%2 ").arg(row.line).arg(row.location);
        if (row.kind == CsvRow::Skipped)
            text += QStringLiteral("skipped: ") + row.skipText();
        else
            text += QStringLiteral("%1 %2 %3 %4")
                        .arg(frequencyText(row.channel.rxFrequency),
                             channelFlagWord(*channelFlagOfField(FieldPower),
                                             channelFlagOf(row.channel, FieldPower)),
                             channelFlagOf(row.channel, FieldScanAdd) ? "unscanned" : "scanned",
                             row.power.isEmpty() ? QString() : row.powerNote());
        // Trimming removes the trailing space left when there is no note.
        lines << text.trimmed();
    }
    return lines;
}

// What the fixture says of its rows, in the same words. Pasted, the rows go one after the
// other from channel 1 whatever their locations say, so a skipped row takes no channel.
QStringList fixtureLines(const ListFixture& list, bool pasted) {
    QStringList lines;
    for (const ListFixtureRow& row : list.rows) {
        // Pasted, a skipped row reports channel 0, since it takes no channel.
        const int channel = pasted && row.skipped ? 0 : row.channel;
        QString text = QStringLiteral("%1 ch%2 ").arg(row.line).arg(channel);
        if (row.skipped)
            text += QStringLiteral("skipped: ") + row.text;
        else
            text += QStringLiteral("%1 %2 %3 %4")
                        .arg(row.rx, row.power, row.scanned ? "scanned" : "unscanned", row.text);
        lines << text.trimmed();
    }
    return lines;
}

QStringList noticeTexts(const CsvImport& import) {
    QStringList notices;
    // Notices are compared in the order the import gives them.
    for (const CsvNotice& notice : import.notices)
        notices << notice.text();
    return notices;
}

} // namespace

void ChannelCsvTest::dealerLists() {
    QFETCH(int, fixture);
    const ListFixture list = dealerListFixtures().at(fixture);
    const CsvImport import =
        importChannelCsv(newImage(), list.bytes, kUhf, 16, false, {list.inOrder, 1});
    QCOMPARE(import.error, list.error);
    // The placement the file suggests has to agree with the fixture's.
    QCOMPARE(suggestedCsvPlacement(list.bytes).inOrder, list.inOrder);
    QCOMPARE(rowLines(import), fixtureLines(list, false));
    QCOMPARE(noticeTexts(import), list.notices);

    // the same list pasted into the channel table at channel 1, as a spreadsheet's copy
    const CsvImport paste = pasteChannels(newImage(), list.bytes, kUhf, 16, 1);
    QCOMPARE(paste.error, list.error);
    QCOMPARE(rowLines(paste), fixtureLines(list, true));
    QCOMPARE(noticeTexts(paste), list.notices);
}

// A column the list lacks changes a channel in use as an empty cell would: channel 1 is
// narrow, Low, left out of the scan and has tones before the import.
void ChannelCsvTest::missingColumnsReadAsEmptyCells_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Ch>("channel");
    // This matches the channel's state before the import, with only the frequency changed from 450
    // to 446 MHz.
    const Ch asBefore{"446.00000", "446.00000", "67.0", "67.0", true, true, false};
    QTest::newRow("every column there")
        << QByteArray("Location,Frequency,Tone,cToneFreq,Mode,Skip,Power\n1,446.0,TSQL,67.0,NFM,S,"
                      "Low\n")
        << asBefore;
    // Empty cells reset the channel to wide, scanned and High, with no tones.
    QTest::newRow("the same columns empty")
        << QByteArray("Location,Frequency,Tone,cToneFreq,Mode,Skip,Power\n1,446.0,,,,,\n")
        << Ch{"446.00000", "446.00000", "", ""};
    // Columns that are missing entirely have the same effect as empty cells.
    QTest::newRow("the columns left out")
        << QByteArray("Location,Frequency\n1,446.0\n") << Ch{"446.00000", "446.00000", "", ""};
}

void ChannelCsvTest::missingColumnsReadAsEmptyCells() {
    QFETCH(QByteArray, file);
    QFETCH(Ch, channel);
    Image image = newImage();
    // Channel 1 starts at 450 MHz with TSQL 67.0, narrow, left out of the scan and Low.
    store(image, 1, Ch{"450.00000", "450.00000", "67.0", "67.0", true, true, false});
    const CsvImport import = importChannelCsv(image, file, kUhf, 16, false);
    // On failure the first row's skip reason is printed.
    QVERIFY2(import.count(CsvRow::Imported) == 1, qPrintable(import.rows.value(0).skipText()));
    applyEdit(image, import.edit);
    compareChannel(decoded(image, 1), channel);
}

// Every kind of channel goes out and comes back as the same 16 bytes, each alone in a list.
void ChannelCsvTest::exportImportTable_data() {
    QTest::addColumn<Ch>("channel");
    // Each case stores one channel in channel 3 and exports it as the only row.
    QTest::newRow("simplex") << Ch{"446.00625", "446.00625", "", ""};
    QTest::newRow("repeater, Tone") << Ch{"440.10000", "445.10000", "", "67.0"};
    QTest::newRow("TSQL, narrow, Low")
        << Ch{"446.10000", "446.10000", "100.0", "100.0", true, false, false};
    QTest::newRow("DTCS, code and polarities") << Ch{"446.20000", "446.20000", "D754I", "D754N"};
    QTest::newRow("DTCS, inverted both ways") << Ch{"446.20000", "446.20000", "D023I", "D023I"};
    QTest::newRow("Cross DTCS->DTCS, two codes") << Ch{"446.30000", "446.30000", "D131N", "D754I"};
    QTest::newRow("Cross Tone->DTCS") << Ch{"446.40000", "446.40000", "D754I", "67.0"};
    QTest::newRow("Cross DTCS->Tone") << Ch{"446.50000", "446.50000", "71.9", "D025I"};
    QTest::newRow("Cross Tone->Tone") << Ch{"446.60000", "446.60000", "100.0", "67.0"};
    // Receive only, with a DCS code on RX, left out of the scan and High.
    QTest::newRow("Cross ->DTCS, receive only")
        << Ch{"430.00000", "", "D754N", "", false, true, true};
    // TX at the band's lower edge sits below RX near the upper edge, with only a TX code.
    QTest::newRow("Cross DTCS->, TX below RX") << Ch{"519.99375", "400.00000", "", "D731I"};
}

void ChannelCsvTest::exportImportTable() {
    QFETCH(Ch, channel);
    Image image = newImage();
    store(image, 3, channel);
    const QString list = exportChannelCsv(image, 16);
    // Replace is on, so every channel the list lacks is emptied in the result.
    const CsvImport import = importChannelCsv(newImage(), list.toUtf8(), kUhf, 16, true);
    QCOMPARE(import.count(CsvRow::Skipped), 0);
    // No notices: a channel that came from the export must need no snapping.
    QVERIFY(import.notices.isEmpty());
    Image back = newImage();
    applyEdit(back, import.edit);
    // Compared as hex text, so a failure shows the differing bytes.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(back.data()) + addr::channelRecord(3), 16)
                 .toHex(' '),
             QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(3), 16)
                 .toHex(' '));
}

// Texts as spreadsheets save them and put them on the clipboard: the encoding, the separator
// the header holds most of, and the quote that is not closed where its field ends.
void ChannelCsvTest::spreadsheetText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records"); // "line: field|field"
    QTest::addColumn<int>("openQuoteLine");
    QTest::addColumn<int>("strayQuoteEndLine");
    // The header has more semicolons than commas, so semicolon is the separator and "1,5" stays
    // one cell.
    QTest::newRow("semicolons, decimal commas kept")
        << QByteArray("a;b\n1,5;\"x;y\"\n") << QStringList{"1: a|b", "2: 1,5|x;y"} << 0 << 0;
    // Tabs outnumber commas in the header, so tab is the separator and "b,c" stays one cell.
    QTest::newRow("tabs, commas in a cell")
        << QByteArray("a\tb,c\td\n1\t2\n") << QStringList{"1: a|b,c|d", "2: 1|2"} << 0 << 0;
    // One comma and one semicolon: on a tie, comma is the separator.
    QTest::newRow("commas win a tie with semicolons")
        << QByteArray("a,b;c\n") << QStringList{"1: a|b;c"} << 0 << 0;
    // Separators inside quotes are not counted: the header then has one comma and no semicolons.
    QTest::newRow("separators inside quotes do not count")
        << QByteArray("\"a;b;c\",d\n") << QStringList{"1: a;b;c|d"} << 0 << 0;
    QTest::newRow("blank lines before the header")
        << QByteArray("\n\r\na;b\n") << QStringList{"3: a|b"} << 0 << 0;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a;\xC3\xA9\n")
                                         << QStringList{"1: a|\u00e9"} << 0 << 0;
    // Text with a UTF-16 mark, little endian here and big endian next, is turned into UTF-8 before
    // it is read.
    QTest::newRow("UTF-16 little endian")
        << utf16WithMark(QStringLiteral("a\tb\r\n\u00e9\t1\r\n"), false)
        << QStringList{"1: a|b", "2: \u00e9|1"} << 0 << 0;
    QTest::newRow("UTF-16 big endian") << utf16WithMark(QStringLiteral("a,\u4e2d\n"), true)
                                       << QStringList{"1: a|\u4e2d"} << 0 << 0;
    QTest::newRow("a quote never closed is named where it opens")
        << QByteArray("a,b\n1,\"x\n2,y\n") << QStringList{"1: a|b", "2: 1|x\n2,y\n"} << 2 << 0;
    QTest::newRow("a quote closed by the next field's quote, lines down")
        << QByteArray("a,b\n1,\"x\n2,y\n3,\"z\",w\n")
        << QStringList{"1: a|b", "2: 1|x\n2,y\n3,z\"|w"} << 2 << 4;
    QTest::newRow("a quoted line break that closes where its field ends")
        << QByteArray("a,b\n1,\"x\ny\"\n2,z\n") << QStringList{"1: a|b", "2: 1|x\ny", "4: 2|z"} << 0
        << 0;
}

void ChannelCsvTest::spreadsheetText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    QFETCH(int, openQuoteLine);
    QFETCH(int, strayQuoteEndLine);
    // Converts the bytes to UTF-8 text first. The separator is sniffed from that text, and the
    // reader is built with it.
    const QByteArray utf8 = csvUtf8(bytes);
    CsvReader reader(utf8, sniffCsvSeparator(utf8));
    QStringList got;
    CsvRecord record;
    while (reader.next(record))
        got << QStringLiteral("%1: %2").arg(record.line).arg(record.fields.join(u'|'));
    QCOMPARE(got, records);
    QCOMPARE(reader.openQuoteLine(), openQuoteLine);
    QCOMPARE(reader.strayQuoteEndLine(), strayQuoteEndLine);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(ChannelCsvTest)
#include "tst_channelcsv.moc"
