/*
 * Tests the channel record codec. decodeChannel reads a 16-byte record into a Channel, and
 * putChannelFrequency, putChannelTone and putChannelFlag each write one field of a channel into an
 * Image. A record holds two frequencies as four little-endian BCD bytes in 10 Hz units, then two
 * 2-byte tones, a flags byte and three spare bytes. Tone text moves through parseToneText,
 * normaliseToneText, toneToText and toneToBytes, and the tests check that each direction agrees
 * with the other. The CTCSS and DCS tables and toneChoiceList are checked for counts, order and
 * where each tone is offered.
 */
#include "bytes.h"
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/typedtext.h"

#include <QtTest>

namespace {
// Channel 1 of the worked example: 446.00625 both ways, 67.0 / D023N, High, Wide,
// scan add on, busy lock, compander and scrambler off, PTT ID off, epilogue on.
const char* const kWorkedRecord = "25 06 60 44 25 06 60 44 70 06 23 80 E7 FF FF FF";

// Copies channel n's whole record out of the image so it can be compared with hexBytes; the slice
// starts at addr::channelRecord(n) and is addr::ChannelRecordSize bytes long.
QByteArray channelBytes(const Image& image, int n) {
    return toBytes(std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize));
}

// All 0xFF bytes make every other channel read as unused, so only channel 1, overwritten with the
// given record, is in use.
Image imageWithChannel1(const char* record) {
    Image image;
    image.fill(0xFF);
    const QByteArray bytes = hexBytes(record);
    std::copy(bytes.begin(), bytes.end(), image.begin() + addr::channelRecord(1));
    return image;
}
} // namespace

// Each slot ending in _data fills the table that QtTest then runs, one row at a time, through the
// slot of the same name without the suffix.
class ChannelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode_workedRecord();
    void decode_data();
    void decode();
    void decode_unusedKeepsPreviousFields();
    void toneToText_data();
    void toneToText();
    void encode_buildsWorkedRecord();
    void encode_emptyRxEmptiesChannel();
    void encode_emptyTxDropsTxTone();
    void encode_frequencyDigits_data();
    void encode_frequencyDigits();
    void encode_refusesUnstorableFrequency_data();
    void encode_refusesUnstorableFrequency();
    void encode_typedTones_data();
    void encode_typedTones();
    void encode_flagBits_data();
    void encode_flagBits();
    void encode_dcsAsStoredRoundTrips();
    void normaliseToneText_data();
    void normaliseToneText();
    void toneChoiceList();
    void toneTable_everyToneRoundTrips();
    void toneTable_whereEachIsOffered();
};

// channelFlagOf reports the stored bit, so compander, scrambler and PTT ID read true and scan add
// reads false here, because those four bits are set when the feature is off.
void ChannelTest::decode_workedRecord() {
    Channel ch;
    // 25 06 60 44 is read with the lowest pair first: 44 60 06 25 gives 44600625 tens of hertz,
    // 446.00625 MHz.
    QVERIFY(decodeChannel(asSpan(hexBytes(kWorkedRecord)), ch));
    QCOMPARE(ch.rxFrequency, Frequency(44600625));
    QCOMPARE(ch.txFrequency, Frequency(44600625));
    // 70 06 reads as 0670, 67.0 Hz; 23 80 has 0x80 in its second byte, marking DCS code 023 with
    // normal polarity.
    QCOMPARE(ch.rxTone, QStringLiteral("67.0"));
    QCOMPARE(ch.txTone, QStringLiteral("D023N"));
    QVERIFY(channelFlagOf(ch, FieldPower));
    QVERIFY(channelFlagOf(ch, FieldEpilogue));
    QVERIFY(channelFlagOf(ch, FieldBusyLock));
    QVERIFY(!channelFlagOf(ch, FieldNarrow));
    QVERIFY(!channelFlagOf(ch, FieldScanAdd));
    QVERIFY(channelFlagOf(ch, FieldCompander));
    QVERIFY(channelFlagOf(ch, FieldScrambler));
    QVERIFY(channelFlagOf(ch, FieldPttId));
}

// RX bytes that are not all BCD digits make the whole record unused, while bad or all-FF TX bytes
// only leave the TX frequency absent.
void ChannelTest::decode_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<Frequency>("rx");
    QTest::addColumn<Frequency>("tx");
    const Frequency none;
    QTest::newRow("all FF is not in use") << QByteArray(16, '\xFF') << false << none << none;
    QTest::newRow("non-BCD RX nibble is not in use")
        << hexBytes("25 06 6A 44 25 06 60 44 FF FF FF FF FF FF FF FF") << false << none << none;
    QTest::newRow("non-BCD low nibble of the low pair is not in use")
        << hexBytes("2A 06 60 44 25 06 60 44 FF FF FF FF FF FF FF FF") << false << none << none;
    QTest::newRow("TX absent, channel in use")
        << hexBytes("00 00 50 13 FF FF FF FF FF FF FF FF FF FF FF FF") << true
        << Frequency(13500000) << none;
    QTest::newRow("non-BCD TX nibble reads absent")
        << hexBytes("00 00 50 13 00 00 B0 13 FF FF FF FF FF FF FF FF") << true
        << Frequency(13500000) << none;
    QTest::newRow("split frequencies")
        << hexBytes("00 25 01 46 75 93 01 46 FF FF FF FF FF FF FF FF") << true
        << Frequency(46012500) << Frequency(46019375);
    // All-zero TX bytes are a real frequency of 0, unlike FF FF FF FF, which reads as absent.
    QTest::newRow("largest the field holds")
        << hexBytes("99 99 99 99 00 00 00 00 FF FF FF FF FF FF FF FF") << true
        << Frequency(99999999) << Frequency(0);
}

void ChannelTest::decode() {
    QFETCH(QByteArray, record);
    QFETCH(bool, inUse);
    QFETCH(Frequency, rx);
    QFETCH(Frequency, tx);
    Channel ch;
    QCOMPARE(decodeChannel(asSpan(record), ch), inUse);
    QCOMPARE(ch.rxFrequency, rx);
    // TX is compared only for records in use, since an unused record makes no promise about it.
    if (inUse) QCOMPARE(ch.txFrequency, tx);
}

// A record that reads as unused clears rxFrequency but keeps the tones from the previous decode,
// so a reused Channel's other fields mean nothing after a false return.
void ChannelTest::decode_unusedKeepsPreviousFields() {
    Channel ch;
    QVERIFY(decodeChannel(asSpan(hexBytes(kWorkedRecord)), ch));
    QVERIFY(!decodeChannel(asSpan(QByteArray(16, '\xFF')), ch));
    QVERIFY(!ch.rxFrequency);
    QCOMPARE(ch.rxTone, QStringLiteral("67.0"));
}

// The second byte's high nibble picks the kind: 8 is DCS normal, C is DCS inverted, and anything
// else is CTCSS BCD in tenths of a hertz. For example, 41 25 gives 2541, which is 254.1.
void ChannelTest::toneToText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ctcss 67.0") << hexBytes("70 06") << "67.0";
    QTest::newRow("ctcss 254.1") << hexBytes("41 25") << "254.1";
    QTest::newRow("dcs normal") << hexBytes("23 80") << "D023N";
    QTest::newRow("dcs inverted") << hexBytes("54 C7") << "D754I";
    QTest::newRow("dcs 754 normal") << hexBytes("54 87") << "D754N";
    // A non-octal DCS digit is shown as stored rather than rejected.
    QTest::newRow("dcs non-octal shown as stored") << hexBytes("2A 87") << "D72AN";
    QTest::newRow("none") << hexBytes("FF FF") << "";
    // A non-BCD CTCSS nibble or a single FF byte gives empty text, the same as no tone.
    QTest::newRow("non-bcd ctcss") << hexBytes("3A 12") << "";
    QTest::newRow("half FF") << hexBytes("12 FF") << "";
}

void ChannelTest::toneToText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The global function is named with :: because the slot of the same name hides it inside the
    // class.
    QCOMPARE(::toneToText(quint8(bytes[0]), quint8(bytes[1])), text);
}

// Writes each field in turn into an all-FF image; matching the worked record means no field write
// disturbs bytes it does not own.
void ChannelTest::encode_buildsWorkedRecord() {
    Image image;
    image.fill(0xFF);
    QVERIFY(putChannelFrequency(image, 1, FieldRxFreq, 44600625));
    // 44600625 comes out as 25 06 60 44, with the two lowest digits in the first byte.
    QCOMPARE(channelBytes(image, 1).left(4), hexBytes("25 06 60 44"));
    QVERIFY(putChannelFrequency(image, 1, FieldTxFreq, 44600625));
    putChannelTone(image, 1, FieldRxTone, Tone::ctcss(670));
    // 0x023 is written in hex so the three octal digits land as nibbles, giving 23 80.
    putChannelTone(image, 1, FieldTxTone, Tone::dcs(0x023, false));
    // from FF: scan add on (0), PTT ID off (1), busy lock, compander, scrambler off (1)
    putChannelFlag(image, 1, FieldScanAdd, false);
    putChannelFlag(image, 1, FieldNarrow, false);
    QCOMPARE(channelBytes(image, 1), hexBytes(kWorkedRecord));
}

// Clearing the RX frequency erases all 16 bytes to FF, tones and flags included, because a missing
// RX frequency is what marks a channel unused.
void ChannelTest::encode_emptyRxEmptiesChannel() {
    Image image = imageWithChannel1(kWorkedRecord);
    QVERIFY(putChannelFrequency(image, 1, FieldRxFreq, std::nullopt));
    QCOMPARE(channelBytes(image, 1), QByteArray(16, '\xFF'));
}

// Clearing only TX blanks the TX frequency and TX tone and keeps the RX tone, the flags and the
// spare bytes, which are set to 01 02 03 so that a stray overwrite would show.
void ChannelTest::encode_emptyTxDropsTxTone() {
    Image image = imageWithChannel1("25 06 60 44 25 06 60 44 70 06 23 80 E7 01 02 03");
    QVERIFY(putChannelFrequency(image, 1, FieldTxFreq, std::nullopt));
    QCOMPARE(channelBytes(image, 1), hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7 01 02 03"));
}

void ChannelTest::encode_frequencyDigits_data() {
    QTest::addColumn<qint64>("tenHz");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("worked example") << qint64(44600625) << hexBytes("25 06 60 44");
    QTest::newRow("every digit differs") << qint64(12345678) << hexBytes("78 56 34 12");
    QTest::newRow("zero") << qint64(0) << hexBytes("00 00 00 00");
    QTest::newRow("largest") << qint64(99999999) << hexBytes("99 99 99 99");
}

void ChannelTest::encode_frequencyDigits() {
    QFETCH(qint64, tenHz);
    QFETCH(QByteArray, bytes);
    // frequencyToBcd returns an optional four-byte array; each row is then decoded back from a
    // record padded with FF to 16 bytes, so both directions must agree.
    const auto bcd = frequencyToBcd(tenHz);
    QVERIFY(bcd.has_value());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bcd->data()), 4), bytes);
    Channel ch;
    QVERIFY(decodeChannel(asSpan(bytes + QByteArray(12, '\xFF')), ch));
    QCOMPARE(ch.rxFrequency, Frequency(tenHz));
}

// 100000000 needs nine digits and -1 has no BCD form, so both lie outside the 0 to 99999999 range
// that four bytes hold.
void ChannelTest::encode_refusesUnstorableFrequency_data() {
    QTest::addColumn<qint64>("tenHz");
    QTest::newRow("1000 MHz") << qint64(100000000);
    QTest::newRow("negative") << qint64(-1);
}

void ChannelTest::encode_refusesUnstorableFrequency() {
    QFETCH(qint64, tenHz);
    Image image = imageWithChannel1(kWorkedRecord);
    const Image before = image;
    QVERIFY(!putChannelFrequency(image, 1, FieldRxFreq, tenHz));
    QVERIFY(!putChannelFrequency(image, 1, FieldTxFreq, tenHz));
    // A refused write must leave the image unchanged, byte for byte.
    QVERIFY(image == before);
    QVERIFY(!frequencyToBcd(tenHz).has_value());
}

// Typed text is read once; the bytes come from the tone read.
void ChannelTest::encode_typedTones_data() {
    // A comma is taken as the decimal point and a small n or i as the polarity letter; empty text
    // means no tone, stored as FF FF.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("67.0") << "67.0" << hexBytes("70 06");
    QTest::newRow("comma") << "88,5" << hexBytes("85 08");
    QTest::newRow("D023N") << "D023N" << hexBytes("23 80");
    QTest::newRow("small n") << "D023n" << hexBytes("23 80");
    QTest::newRow("D023I") << "D023I" << hexBytes("23 C0");
    QTest::newRow("small i") << "D023i" << hexBytes("23 C0");
    QTest::newRow("D754N") << "D754N" << hexBytes("54 87");
    QTest::newRow("none") << "" << hexBytes("FF FF");
}

void ChannelTest::encode_typedTones() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    Image image = imageWithChannel1(kWorkedRecord);
    const TypedTone typed = parseToneText(text);
    // Only the Invalid kind is ruled out; the same tone goes into both tone fields, record bytes 8
    // to 11.
    QVERIFY(typed.kind != TypedTone::Invalid);
    putChannelTone(image, 1, FieldRxTone, typed.tone);
    putChannelTone(image, 1, FieldTxTone, typed.tone);
    QCOMPARE(channelBytes(image, 1).mid(8, 4), bytes + bytes);
}

// Each row writes one field's bit into the worked flags byte E7: clearing busy lock clears 0x04,
// giving E3, and setting scan add sets 0x10, giving F7.
void ChannelTest::encode_flagBits_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("bit");
    QTest::addColumn<int>("flags");
    // the worked record's flags byte is E7
    QTest::newRow("busy lock set") << int(FieldBusyLock) << true << 0xE7;
    QTest::newRow("busy lock cleared") << int(FieldBusyLock) << false << 0xE3;
    QTest::newRow("narrow set") << int(FieldNarrow) << true << 0xEF;
    QTest::newRow("power cleared") << int(FieldPower) << false << 0xE6;
    QTest::newRow("scan add off") << int(FieldScanAdd) << true << 0xF7;
    QTest::newRow("compander on") << int(FieldCompander) << false << 0xC7;
    QTest::newRow("scrambler on") << int(FieldScrambler) << false << 0xA7;
    QTest::newRow("ptt id on") << int(FieldPttId) << false << 0x67;
    QTest::newRow("epilogue off") << int(FieldEpilogue) << false << 0xE5;
    // A tone field and FieldNone are not flags, so the byte stays E7.
    QTest::newRow("a tone field is no flag") << int(FieldRxTone) << false << 0xE7;
    QTest::newRow("code 5 does nothing") << int(FieldNone) << false << 0xE7;
}

void ChannelTest::encode_flagBits() {
    QFETCH(int, field);
    QFETCH(bool, bit);
    QFETCH(int, flags);
    Image image = imageWithChannel1(kWorkedRecord);
    putChannelFlag(image, 1, ChannelField(field), bit);
    const QByteArray record = channelBytes(image, 1);
    QCOMPARE(int(quint8(record[chrec::Flags])), flags);
    // The first 12 bytes, frequencies and tones, must not change when a flag is written.
    QCOMPARE(record.left(12), hexBytes(kWorkedRecord).left(12));
    Channel ch;
    QVERIFY(decodeChannel(asSpan(record), ch));
    // The decoded flag is compared only for fields that are flags, which leaves out the last two
    // rows.
    if (channelFlagOfField(ChannelField(field)))
        QCOMPARE(channelFlagOf(ch, ChannelField(field)), bit);
}

// A DCS code with a non-octal digit decodes to text as stored, and toneFromBytes gives a tone with
// the same text; writing that tone back puts the same bytes 2A 87 into the record.
void ChannelTest::encode_dcsAsStoredRoundTrips() {
    Image image = imageWithChannel1("25 06 60 44 25 06 60 44 2A 87 FF FF E7 FF FF FF");
    Channel ch;
    QVERIFY(decodeChannel(std::span(image).subspan(addr::channelRecord(1), 16), ch));
    QCOMPARE(ch.rxTone, QStringLiteral("D72AN"));
    const Tone tone = toneFromBytes(0x2A, 0x87);
    QCOMPARE(tone.text(), ch.rxTone);
    putChannelTone(image, 1, FieldTxTone, tone);
    QCOMPARE(channelBytes(image, 1).mid(8, 4), hexBytes("2A 87 2A 87"));
}

void ChannelTest::normaliseToneText_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("below range") << "25"
                                 << "30.0";
    QTest::newRow("above range") << "300"
                                 << "290.0";
    QTest::newRow("in list") << "88.5"
                             << "88.5";
    QTest::newRow("outside list, inside range") << "45"
                                                << "45.0";
    QTest::newRow("not a number") << "1..2"
                                  << "290.0";
    QTest::newRow("DCS") << "D023N"
                         << "D023N";
    QTest::newRow("DCS small polarity") << "D754i"
                                        << "D754i";
    QTest::newRow("digit 8") << "D089N"
                             << "D777N";
    QTest::newRow("small d") << "d023N"
                             << "D777N";
    QTest::newRow("four characters") << "D23N"
                                     << "D777N";
    QTest::newRow("bad polarity") << "D023X"
                                  << "D777N";
    QTest::newRow("word") << "None"
                          << "D777N";
}

void ChannelTest::normaliseToneText() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::normaliseToneText(in), out);
}

// The list holds None, 50 CTCSS tones, 105 normal DCS codes, then the same 105 codes inverted, 261
// entries in all; the two DCS runs begin at indexes 51 and 156.
void ChannelTest::toneChoiceList() {
    const QStringList& list = ::toneChoiceList();
    QCOMPARE(list.size(), 1 + 50 + 105 + 105);
    QCOMPARE(list.first(), QStringLiteral("None"));
    QCOMPARE(list.at(1), QStringLiteral("67.0"));
    QCOMPARE(list.at(50), QStringLiteral("254.1"));
    QCOMPARE(list.at(51), QStringLiteral("D023N"));
    QCOMPARE(list.at(155), QStringLiteral("D754N"));
    QCOMPARE(list.at(156), QStringLiteral("D023I"));
    QCOMPARE(list.last(), QStringLiteral("D754I"));
    // every entry survives the tone check and the codec unchanged
    for (int i = 1; i < list.size(); ++i) {
        // The loop starts at 1 because None is not tone text; normaliseToneText would turn it into
        // D777N.
        QCOMPARE(::normaliseToneText(list.at(i)), list.at(i));
        const auto bytes = toneToBytes(parseToneText(list.at(i)).tone);
        QCOMPARE(::toneToText(bytes[0], bytes[1]), list.at(i));
    }
}

// Every tone of the table, picker-only ones included, in both polarities: its text reads
// back as the same tone, and its bytes decode to it.
void ChannelTest::toneTable_everyToneRoundTrips() {
    // 50 CTCSS entries plus 107 DCS entries, each DCS entry taken in both polarities, give 264
    // tones; the DCS table holds two more codes than the 105 in toneChoiceList.
    QList<Tone> tones;
    for (const CtcssEntry& entry : ctcssTable())
        tones << entry.tone();
    for (const DcsEntry& entry : dcsTable())
        tones << entry.tone(false) << entry.tone(true);
    QCOMPARE(tones.size(), 50 + 2 * 107);
    for (const Tone& tone : tones) {
        const TypedTone typed = parseToneText(tone.text());
        // A tone's text must parse back equal and in range, and its bytes must decode to the same
        // tone; the failing tone's text is printed.
        QVERIFY2(typed.tone == tone && typed.inRange, qPrintable(tone.text()));
        const auto bytes = toneToBytes(tone);
        QVERIFY2(toneFromBytes(bytes[0], bytes[1]) == tone, qPrintable(tone.text()));
    }
}

// The tone boxes and the picker offer different tones on purpose; a tone moved between
// them changes what a user can choose.
void ChannelTest::toneTable_whereEachIsOffered() {
    // offeredIn is a bit set, so an entry can be offered in the tone box, the picker, or both; DCS
    // entries are collected by their normal-polarity text.
    QStringList ctcssBox, ctcssPicker, dcsBox, dcsPicker;
    for (const CtcssEntry& entry : ctcssTable()) {
        if (entry.offeredIn & InToneBox) ctcssBox << entry.tone().text();
        if (entry.offeredIn & InPicker) ctcssPicker << entry.tone().text();
        // the picker shows the two-letter code of each of its tones
        QCOMPARE(bool(entry.offeredIn & InPicker), qstrlen(entry.eiaCode) == 2);
    }
    for (const DcsEntry& entry : dcsTable()) {
        if (entry.offeredIn & InToneBox) dcsBox << entry.tone(false).text();
        if (entry.offeredIn & InPicker) dcsPicker << entry.tone(false).text();
    }
    QCOMPARE(ctcssBox.size(), 50);
    QCOMPARE(ctcssPicker.size(), 42);
    QCOMPARE(dcsBox.size(), 105);
    QCOMPARE(dcsPicker.size(), 85);
    const auto missing = [](const QStringList& from, const QStringList& in) {
        QStringList out;
        for (const QString& tone : from)
            if (!in.contains(tone)) out << tone;
        return out;
    };
    // Eight CTCSS tones, from 159.8 to 199.5, appear only in the boxes, and every picker tone is
    // also in the boxes.
    QCOMPARE(missing(ctcssBox, ctcssPicker),
             (QStringList{"159.8", "165.5", "171.3", "177.3", "183.5", "189.9", "196.6",
                          "199.5"}));
    QCOMPARE(missing(ctcssPicker, ctcssBox), QStringList());
    // D143N and D525N appear only in the picker, so 83 of the 85 picker codes are in the box, and
    // 105 - 83 = 22 box codes are missing from the picker.
    QCOMPARE(missing(dcsPicker, dcsBox), (QStringList{"D143N", "D525N"}));
    QCOMPARE(missing(dcsBox, dcsPicker).size(), 105 - 83);
}

// Runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(ChannelTest)
#include "tst_channel.moc"
