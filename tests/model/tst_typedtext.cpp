/*
 * Table-driven tests pin down how typed text is read. parseFrequencyText gives a kind (Empty,
 * Invalid or Number) and a value in 10 Hz steps. frequencyText and snapTenHz print such a value
 * and move it onto a raster. parseToneText gives a kind, the tone's stored text and a range flag.
 * Each _data slot fills rows that the matching slot reads back with QFETCH by column name and
 * type.
 */
#include "model/typedtext.h"

#include <QtTest>

// What a typed frequency or tone text means: the one reading every window, the
// command-line tool and the channel list import share.
class TypedTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frequency_data();
    void frequency();
    void formatAndSnap_data();
    void formatAndSnap();
    void tone_data();
    void tone();
};

void TypedTextTest::frequency_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("tenHz");
    const int empty = TypedFrequency::Empty, invalid = TypedFrequency::Invalid,
              number = TypedFrequency::Number;
    QTest::newRow("whole MHz") << "446" << number << qint64(44600000);
    // Values are in 10 Hz steps: 446.00625 MHz is 446 006 250 Hz, which is 44 600 625 steps.
    QTest::newRow("five decimals") << "446.00625" << number << qint64(44600625);
    QTest::newRow("blanks around it") << " 446.5 " << number << qint64(44650000);
    QTest::newRow("comma as the decimal mark") << "446,5" << number << qint64(44650000);
    QTest::newRow("trailing mark") << "446." << number << qint64(44600000);
    QTest::newRow("leading mark") << ".5" << number << qint64(50000);
    // A sixth decimal is 1 Hz, finer than one step: 446.000005 MHz is 44 600 000.5 steps and
    // rounds up to 44600001, while .000004 gives .4 and rounds down.
    QTest::newRow("sixth decimal rounds up") << "446.000005" << number << qint64(44600001);
    QTest::newRow("sixth decimal rounds down") << "446.000004" << number << qint64(44600000);
    // Twenty-three nines give the cap of 1 000 000 000 000 steps, which is 10 000 000 MHz.
    QTest::newRow("huge is capped, not wrapped")
        << "99999999999999999999999" << number << qint64(1'000'000'000'000LL);
    QTest::newRow("empty") << "" << empty << qint64(0);
    QTest::newRow("blanks only") << "   " << empty << qint64(0);
    QTest::newRow("lone mark") << "." << invalid << qint64(0);
    QTest::newRow("two marks") << "1.2.3" << invalid << qint64(0);
    // Forms a general number parser accepts, such as nan, inf, an exponent or a sign, are refused;
    // the accepted rows use only ASCII digits with at most one '.' or ','.
    QTest::newRow("nan") << "nan" << invalid << qint64(0);
    QTest::newRow("inf") << "inf" << invalid << qint64(0);
    QTest::newRow("exponent") << "1e3" << invalid << qint64(0);
    QTest::newRow("sign") << "-446" << invalid << qint64(0);
    QTest::newRow("unit and words") << "446.125 MHz repeater input" << invalid << qint64(0);
    QTest::newRow("blank inside") << "446 .5" << invalid << qint64(0);
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("٤٤٦") << invalid << qint64(0);
}

void TypedTextTest::frequency() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(qint64, tenHz);
    const TypedFrequency parsed = parseFrequencyText(text);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE(parsed.tenHz, tenHz);
}

void TypedTextTest::formatAndSnap_data() {
    QTest::addColumn<qint64>("tenHz");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("snapped");
    QTest::newRow("on both rasters") << qint64(44600000) << "446.00000"
                                     << "446.00000";
    QTest::newRow("on 6.25 kHz") << qint64(44600625) << "446.00625"
                                 << "446.00625";
    // 44600700 lies 75 steps above the 6.25 kHz point 44600625 and 700 above the 5 kHz point
    // 44600000, so it goes to 44600625.
    QTest::newRow("down to 6.25 kHz") << qint64(44600700) << "446.00700"
                                      << "446.00625";
    // For 44601200 the 6.25 kHz point below is 44600625, 575 steps away, while the 5 kHz point
    // 44601000 is 200 away, so it goes to 44601000.
    QTest::newRow("down to 5 kHz") << qint64(44601200) << "446.01200"
                                   << "446.01000";
    QTest::newRow("below 1 MHz") << qint64(50000) << "0.50000"
                                 << "0.50000";
}

void TypedTextTest::formatAndSnap() {
    QFETCH(qint64, tenHz);
    QFETCH(QString, shown);
    QFETCH(QString, snapped);
    QCOMPARE(frequencyText(tenHz), shown);
    QCOMPARE(frequencyText(snapTenHz(tenHz)), snapped);
}

void TypedTextTest::tone_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("noneWord");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("inRange");
    const int none = TypedTone::None, invalid = TypedTone::Invalid, ctcss = TypedTone::Ctcss,
              dcs = TypedTone::Dcs;
    QTest::newRow("ctcss") << "67.0"
                           << "" << ctcss << "67.0" << true;
    // Every CTCSS row stores one decimal: '100' is stored as '100.0' and '88,5' as '88.5'.
    QTest::newRow("ctcss without decimals") << "100"
                                            << "" << ctcss << "100.0" << true;
    QTest::newRow("ctcss with comma") << "88,5"
                                      << "" << ctcss << "88.5" << true;
    // 290 is in range, so the top end is inclusive; 25, 290.1 and 300 still parse as CTCSS and
    // keep their typed value, with only inRange false.
    QTest::newRow("ctcss range ends") << "290"
                                      << "" << ctcss << "290.0" << true;
    // a tone outside the range is named as typed, never as the nearer end
    QTest::newRow("below 30") << "25"
                              << "" << ctcss << "25.0" << false;
    QTest::newRow("above 290") << "290.1"
                               << "" << ctcss << "290.1" << false;
    QTest::newRow("300") << "300"
                         << "" << ctcss << "300.0" << false;
    QTest::newRow("dcs normal") << "D023N"
                                << "" << dcs << "D023N" << true;
    // DCS text is a D, three octal digits and N or I; blanks around it are dropped and its letters
    // are stored in capitals.
    QTest::newRow("dcs in small letters") << " d754i "
                                          << "" << dcs << "D754I" << true;
    QTest::newRow("none word") << "None"
                               << "" << none << "" << true;
    // The none word comes from the caller, so a translated word means no tone; 'None' itself still
    // counts with an empty none word, and so does empty text.
    QTest::newRow("translated none word")
        << QString::fromUtf8("无") << QString::fromUtf8("无") << none << "" << true;
    QTest::newRow("empty") << ""
                           << "" << none << "" << true;
    // Malformed DCS is Invalid with empty stored text: 8 is no octal digit, A is no digit at all,
    // and D23N has only two digits.
    QTest::newRow("dcs digit 8") << "D800N"
                                 << "" << invalid << "" << false;
    QTest::newRow("dcs as stored off the octal digits") << "D72AN"
                                                        << "" << invalid << "" << false;
    QTest::newRow("dcs four characters") << "D23N"
                                         << "" << invalid << "" << false;
    QTest::newRow("word") << "garbage"
                          << "" << invalid << "" << false;
    QTest::newRow("hello") << "hello"
                           << "" << invalid << "" << false;
    QTest::newRow("nan") << "nan"
                         << "" << invalid << "" << false;
    QTest::newRow("unit") << "67.0 Hz"
                          << "" << invalid << "" << false;
}

void TypedTextTest::tone() {
    QFETCH(QString, text);
    QFETCH(QString, noneWord);
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(bool, inRange);
    const TypedTone parsed = parseToneText(text, noneWord);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE(parsed.tone.text(), stored);
    // inRange is not compared when the kind is Invalid, so that column is ignored in those rows.
    if (kind != TypedTone::Invalid) QCOMPARE(parsed.inRange, inRange);
}

QTEST_APPLESS_MAIN(TypedTextTest)
#include "tst_typedtext.moc"
