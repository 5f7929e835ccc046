/*
 * Table-driven tests fix the codecs between bytes and text: one bit, a byte shown as a character,
 * a seven-byte date and time, hex text, raster snapping of 10 Hz steps, and band text such as '400
 * - 520MHz'. Several tests check what a codec leaves alone as well as what it writes, such as the
 * bytes after the date, or a whole field on refused input. One slot sets a German default locale
 * to show that number text does not follow it.
 */
#include "model/typedtext.h"
#include "model/valuecodecs.h"

#include <QtTest>

class ValueCodecsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setBit_data();
    void setBit();
    void printableChar_data();
    void printableChar();
    void dateTimeToBytes_keepsTail();
    void dateTimeToBytes_refusesNonNumbers();
    void bytesToDateTime_data();
    void bytesToDateTime();
    void hexToInt_data();
    void hexToInt();
    void hexPairToByte();
    void snapFrequency_data();
    void snapFrequency();
    void bytesToText_keepsZeros();
    void parseBandText_data();
    void parseBandText();
    void formatFrequency_ignoresLocale();
};

void ValueCodecsTest::setBit_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("after");
    // Bits count from the low end, so bit 7 of 0x01 gives 0x81; bits 8 and -1 are out of range and
    // leave the byte as it was.
    QTest::newRow("set bit 0") << 0x00 << 0 << true << 0x01;
    QTest::newRow("set bit 7") << 0x01 << 7 << true << 0x81;
    QTest::newRow("clear bit 3") << 0xFF << 3 << false << 0xF7;
    QTest::newRow("bit 8 changes nothing") << 0x5A << 8 << true << 0x5A;
    QTest::newRow("negative bit changes nothing") << 0x5A << -1 << false << 0x5A;
}

void ValueCodecsTest::setBit() {
    QFETCH(int, before);
    QFETCH(int, bit);
    QFETCH(bool, on);
    QFETCH(int, after);
    quint8 value = quint8(before);
    ::setBit(value, bit, on);
    QCOMPARE(int(value), after);
    if (bit >= 0 && bit <= 7) {
        QCOMPARE(bitIsSet(value, bit), on);
        QCOMPARE(bitIsClear(value, bit), !on);
    }
}

void ValueCodecsTest::printableChar_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    QTest::newRow("capital") << 0x41 << "A";
    QTest::newRow("small z") << 0x7A << "z";
    QTest::newRow("digit") << 0x39 << "9";
    QTest::newRow("space") << 0x20 << " ";
    QTest::newRow("dash") << 0x2D << " ";
    QTest::newRow("FF") << 0xFF << " ";
    QTest::newRow("zero byte") << 0x00 << " ";
}

void ValueCodecsTest::printableChar() {
    QFETCH(int, byte);
    QFETCH(QString, text);
    QCOMPARE(::printableChar(quint8(byte)), text);
}

void ValueCodecsTest::dateTimeToBytes_keepsTail() {
    std::array<quint8, 16> field;
    field.fill(0xAA);
    QVERIFY(dateTimeToBytes(QStringLiteral("2024-03-05 14:07:09"), field));
    // The year takes two bytes, low byte first (2024 is 0x07E8, stored E8 07), then month, day,
    // hour, minute and second take a byte each, so 14:07:09 is 0E 07 09; the 0xAA fill after the
    // seventh byte must stay.
    const std::array<quint8, 16> expected{0xE8, 0x07, 0x03, 0x05, 0x0E, 0x07, 0x09, 0xAA,
                                          0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    QCOMPARE(field, expected);
}

void ValueCodecsTest::dateTimeToBytes_refusesNonNumbers() {
    std::array<quint8, 16> field;
    field.fill(0x11);
    // A letter in the year and a date without a time are both refused, and neither call may write
    // any of the sixteen bytes.
    QVERIFY(!dateTimeToBytes(QStringLiteral("20x4-03-05 14:07:09"), field));
    QVERIFY(!dateTimeToBytes(QStringLiteral("2024-03-05"), field));
    std::array<quint8, 16> untouched;
    untouched.fill(0x11);
    QCOMPARE(field, untouched);
}

void ValueCodecsTest::bytesToDateTime_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("worked example")
        << QByteArray("\xE8\x07\x03\x05\x0E\x07\x09\x00\x01\x02\x03\x04\x05\x06\x07\x08", 16)
        << "2024-03-05 14:07:09";
    QTest::newRow("year 1") << QByteArray("\x01\x00\x01\x01\x00\x00\x00", 7).append(9, '\xFF')
                            << "1-01-01 00:00:00";
    QTest::newRow("all FF is no time") << QByteArray(16, '\xFF') << "";
    // All sixteen bytes at 0xFF mean no time. 0xFF in only the first seven bytes, with a zero
    // tail, decodes as plain numbers: 65535 for the year and 255 for each other part.
    QTest::newRow("first seven FF only")
        << QByteArray(7, '\xFF').append(9, '\x00') << "65535-255-255 255:255:255";
}

void ValueCodecsTest::bytesToDateTime() {
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    const auto bytes =
        std::span(reinterpret_cast<const quint8*>(field.constData()), size_t(field.size()));
    QCOMPARE(::bytesToDateTime(bytes), text);
}

void ValueCodecsTest::hexToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");
    QTest::newRow("07E8") << "07E8" << 2024u;
    QTest::newRow("40") << "40" << 64u;
    QTest::newRow("small letters") << "ff" << 255u;
    // Hex is read up to the first non-hex character, so '1G' gives 1; empty text and 'xyz' both
    // give 0.
    QTest::newRow("stops at G") << "1G" << 1u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("no digits") << "xyz" << 0u;
}

void ValueCodecsTest::hexToInt() {
    QFETCH(QString, text);
    QFETCH(quint32, value);
    QCOMPARE(::hexToInt(text), value);
}

void ValueCodecsTest::hexPairToByte() {
    QCOMPARE(int(::hexPairToByte(QStringLiteral("E8"))), 0xE8);
    QCOMPARE(int(::hexPairToByte(QStringLiteral("0d"))), 0x0D);
}

// Frequencies in 10 Hz steps, the only unit they have once parsed.
void ValueCodecsTest::snapFrequency_data() {
    QTest::addColumn<qint64>("in");
    QTest::addColumn<qint64>("out");
    QTest::newRow("on 6.25 raster only") << qint64(44600625) << qint64(44600625);
    QTest::newRow("on 5 raster only") << qint64(44600500) << qint64(44600500);
    QTest::newRow("down to 6.25 point") << qint64(44600700) << qint64(44600625);
    // Every row fits one rule: a value goes down to the higher of the 6.25 kHz point (a multiple
    // of 625 steps) and the 5 kHz point (a multiple of 500) at or below it; here both are
    // 44600000, 490 steps down.
    QTest::newRow("equal remainders") << qint64(44600490) << qint64(44600000);
    QTest::newRow("down to 5 point") << qint64(44601200) << qint64(44601000);
    // 44600499 is one step short of the 5 kHz point 44600500 and still goes down to 44600000; no
    // row rounds up.
    QTest::newRow("10 Hz below a point") << qint64(44600499) << qint64(44600000);
}

void ValueCodecsTest::snapFrequency() {
    QFETCH(qint64, in);
    QFETCH(qint64, out);
    QCOMPARE(snapTenHz(in), out);
}

void ValueCodecsTest::bytesToText_keepsZeros() {
    // Each byte becomes one character of the same code: the zero byte stays inside the string
    // instead of ending it, and 0xE9 becomes U+00E9.
    const std::array<quint8, 4> bytes{'T', 0x00, 0x47, 0xE9};
    const QString text = bytesToText(bytes);
    QCOMPARE(text.size(), 4);
    QCOMPARE(text[1].unicode(), u'\0');
    QCOMPARE(text[3].unicode(), char16_t(0xE9));
}

void ValueCodecsTest::parseBandText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    // MHz limits become 10 Hz steps, so 400 MHz is 40000000; without the dash or the MHz suffix,
    // or with words in place of numbers, no value is returned.
    QTest::newRow("400-520") << "400 - 520MHz" << true << qint64(40000000) << qint64(52000000);
    QTest::newRow("134-174") << "134 - 174MHz" << true << qint64(13400000) << qint64(17400000);
    QTest::newRow("no dash") << "400 520MHz" << false << qint64(0) << qint64(0);
    QTest::newRow("no unit") << "400 - 520" << false << qint64(0) << qint64(0);
    QTest::newRow("not numbers") << "abc - defMHz" << false << qint64(0) << qint64(0);
}

void ValueCodecsTest::parseBandText() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    const auto limits = ::parseBandText(text);
    QCOMPARE(limits.has_value(), ok);
    if (ok) {
        QCOMPARE(limits->lower, lower);
        QCOMPARE(limits->upper, upper);
    }
}

void ValueCodecsTest::formatFrequency_ignoresLocale() {
    // German writes a comma as the decimal mark, yet frequencyText must still print a point and
    // parseBandText still read the band; the C locale is set back afterwards so later slots are
    // not affected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(frequencyText(44600625), QStringLiteral("446.00625"));
    QCOMPARE(::parseBandText(QStringLiteral("134 - 174MHz"))->upper, qint64(17400000));
    QLocale::setDefault(QLocale::c());
}

QTEST_APPLESS_MAIN(ValueCodecsTest)
#include "tst_valuecodecs.moc"
