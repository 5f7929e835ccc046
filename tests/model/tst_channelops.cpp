/*
 * Tests the channel editing operations on an erased memory image. Each case gets a `ChannelChange`
 * back from an operation: either `setRxFrequency`, `setTxFrequency`, `typeRxFrequency`, `setTone`,
 * `setFlag`, `startChannel` or `checkFrequency`. It then checks the outcome, the problem code, the
 * text shown and the 16-byte record that would be written. Images start as all 0xFF, so every
 * channel is out of use. `imageWithChannel2` then puts one known record in place, so edits of a
 * channel in use can be compared with edits of one that is not. Data-driven rows carry expected
 * bytes as hex, and only the leading bytes a row lists are compared.
 */
#include "bytes.h"
#include "model/channelops.h"
#include "model/typedtext.h"

#include <QtTest>

namespace {

// Band limits in 10 Hz steps, 400.00000 to 520.00000 MHz. The limit rows below show that both ends
// count as inside the band.
const BandLimits kUhf400{40000000, 52000000};

// An image of erased bytes with channel 2 in use: 446.00625 MHz both ways, 67.0 / D023N.
Image imageWithChannel2() {
    // Every other channel stays all 0xFF and so is not in use. The tests rely on channel 3 for
    // that case.
    Image image;
    image.fill(0xFF);
    // Written at the start of channel 2's record, so the bytes after it keep whatever the erased
    // image held.
    const QByteArray record = hexBytes("25 06 60 44 25 06 60 44 70 06 23 80 E7 FF FF FF");
    std::copy(record.begin(), record.end(), image.begin() + addr::channelRecord(2));
    return image;
}

} // namespace

// QtTest runs the private slots in declaration order. Each `_data` slot supplies the rows for the
// test slot of the same name.
class ChannelOpsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedRxFrequency_data();
    void typedRxFrequency();
    void rxOfAChannelInUseChangesOnlyRx();
    void editsOfAChannelNotInUseAreRefused();
    void txAndTones_data();
    void txAndTones();
    void storableToneTexts_data();
    void storableToneTexts();
    void textsTheRadioCannotHoldStoreNothing_data();
    void textsTheRadioCannotHoldStoreNothing();
    void aNewChannelForgetsWhatTheRecordHeld();
    void typedRxInTheEditWindow_data();
    void typedRxInTheEditWindow();
    void frequenciesAreComparedWithTheBandInTenHzSteps_data();
    void frequenciesAreComparedWithTheBandInTenHzSteps();
};

void ChannelOpsTest::typedRxFrequency_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("record"); // empty: nothing stored
    // The enum values go into int columns so that `QFETCH(int, …)` can read them and compare them
    // with `int(change.outcome)`.
    const int stored = ChannelChange::Stored, snapped = ChannelChange::Snapped,
              outOfRange = ChannelChange::OutOfRange, fine = ChannelChange::NoProblem,
              outsideBand = ChannelChange::OutsideBand;
    // a new channel: TX follows RX, no tones, High, Wide, scan add / compander /
    // scrambler bits set, the other bits of the erased record kept
    QTest::newRow("446 starts a channel")
        << "446" << stored << fine << "446.00000"
        << hexBytes("00 00 60 44 00 00 60 44 FF FF FF FF F7 FF FF FF");
    // a typo is no channel on the band's edge: nothing is started
    QTest::newRow("600 is above the band")
        << "600" << outOfRange << outsideBand << "600.00000" << QByteArray();
    QTest::newRow("1000 is above the band")
        << "1000" << outOfRange << outsideBand << "1000.00000" << QByteArray();
    QTest::newRow("399 is below the band")
        << "399" << outOfRange << outsideBand << "399.00000" << QByteArray();
    // Typing the upper limit is stored unchanged. Only the first four bytes of the record are
    // checked here.
    QTest::newRow("the upper limit is in the band")
        << "520" << stored << fine << "520.00000" << hexBytes("00 00 00 52");
    QTest::newRow("the lower limit is in the band")
        << "400" << stored << fine << "400.00000" << hexBytes("00 00 00 40");
    // 446.007 lies 0.75 kHz above 446.00625 and 5.5 kHz below 446.0125. It lands on the nearer
    // 6.25 kHz step, and the outcome is `Snapped`, not `Stored`.
    QTest::newRow("446.007 snaps to 6.25 kHz")
        << "446.007" << snapped << fine << "446.00625" << hexBytes("25 06 60 44");
    QTest::newRow("blanks around it")
        << " 450.5 " << stored << fine << "450.50000" << hexBytes("00 00 05 45");
    // Clearing an unused channel still counts as stored. The whole record is written as 0xFF, so
    // the edit is not empty.
    QTest::newRow("empty clears") << "" << stored << fine << "" << QByteArray(16, '\xFF');
}

void ChannelOpsTest::typedRxFrequency() {
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(int, problem);
    QFETCH(QString, shown);
    QFETCH(QByteArray, record);
    Image image;
    image.fill(0xFF);
    // Channel 5 is not in use in an erased image, so a valid RX frequency starts a new channel
    // rather than being refused.
    const ChannelChange change = setRxFrequency(image, 5, typed, kUhf400);
    QCOMPARE(int(change.outcome), outcome);
    QCOMPARE(int(change.problem), problem);
    QCOMPARE(change.text, shown);
    // `left(record.size())` limits the check to the bytes the row lists. Comparing hex strings
    // makes a failure print readable bytes.
    QCOMPARE(change.record.left(record.size()).toHex(' '), record.toHex(' '));
    const ImageEdit edit = change.edit();
    // An empty expected record marks the rows where nothing may be written. The change must report
    // a refusal and yield no edit.
    if (record.isEmpty()) {
        QVERIFY(change.refused());
        QVERIFY(edit.empty());
        return;
    }
    // An accepted change becomes exactly one write, placed at the record address of the channel
    // that was edited.
    QCOMPARE(edit.size(), size_t(1));
    QCOMPARE(edit[0].address, addr::channelRecord(5));
}

void ChannelOpsTest::rxOfAChannelInUseChangesOnlyRx() {
    const Image image = imageWithChannel2();
    // On a channel in use, only the first four bytes change. TX, tones and flags keep channel 2's
    // values.
    const ChannelChange change = setRxFrequency(image, 2, QStringLiteral("450"), kUhf400);
    QCOMPARE(change.record.toHex(' '),
             hexBytes("00 00 00 45 25 06 60 44 70 06 23 80 E7 FF FF FF").toHex(' '));
    // emptying it sets all sixteen bytes
    QCOMPARE(setRxFrequency(image, 2, QString(), kUhf400).record, QByteArray(16, '\xFF'));
}

// Channel 3 is not in use. TX, tone and flag edits are all refused there, unlike an RX edit, which
// would start a channel.
void ChannelOpsTest::editsOfAChannelNotInUseAreRefused() {
    const Image image = imageWithChannel2();
    QVERIFY(setTxFrequency(image, 3, QStringLiteral("446"), kUhf400).refused());
    QVERIFY(setTone(image, 3, FieldRxTone, QStringLiteral("67.0")).refused());
    QVERIFY(setFlag(image, 3, FieldPower, false).refused());
    // Channel 17 is refused even for an RX frequency.
    QVERIFY(setRxFrequency(image, 17, QStringLiteral("446"), kUhf400).refused());
    // A refusal also yields an empty edit, so a caller applying `edit()` writes nothing.
    QVERIFY(setTxFrequency(image, 3, QStringLiteral("446"), kUhf400).edit().empty());
}

void ChannelOpsTest::txAndTones_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("record");
    // Clearing TX also sets the TX tone bytes to FF FF while the RX tone stays at 70 06. A channel
    // with no TX frequency keeps no TX tone.
    QTest::newRow("no TX drops the TX tone")
        << "tx"
        << ""
        << "" << hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7");
    QTest::newRow("TX on the band's upper limit")
        << "tx"
        << "520"
        << "520.00000" << hexBytes("25 06 60 44 00 00 00 52 70 06 23 80");
    QTest::newRow("RX tone 30, the lowest")
        << "rxTone"
        << "30"
        << "30.0" << hexBytes("25 06 60 44 25 06 60 44 00 03 23 80");
    QTest::newRow("RX tone 290, the highest")
        << "rxTone"
        << "290"
        << "290.0" << hexBytes("25 06 60 44 25 06 60 44 00 29 23 80");
    // "None" leaves the RX tone bytes erased. Only those two bytes are compared.
    QTest::newRow("RX tone none") << "rxTone"
                                  << ""
                                  << "" << hexBytes("25 06 60 44 25 06 60 44 FF FF");
    // Lowercase input is stored and shown in canonical uppercase form.
    QTest::newRow("TX tone D023I") << "txTone"
                                   << "d023i"
                                   << "D023I" << hexBytes("25 06 60 44 25 06 60 44 70 06 23 C0");
    // a flag change shows the flag's word for the bit stored
    QTest::newRow("Narrow sets bit 3")
        << "narrow"
        << "1"
        << "Narrow" << hexBytes("25 06 60 44 25 06 60 44 70 06 23 80 EF");
    // Scan add is stored inverted. Passing false leaves bit 4 clear in E7, and the text shown is
    // "Yes".
    QTest::newRow("scan add Yes clears bit 4")
        << "scanAddOff"
        << "0"
        << "Yes" << hexBytes("25 06 60 44 25 06 60 44 70 06 23 80 E7");
}

void ChannelOpsTest::txAndTones() {
    QFETCH(QString, what);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QByteArray, record);
    const Image image = imageWithChannel2();
    // Default-constructed. Each row's `what` selects exactly one operation to fill it.
    ChannelChange change;
    if (what == u"tx") change = setTxFrequency(image, 2, text, kUhf400);
    if (what == u"rxTone") change = setTone(image, 2, FieldRxTone, text);
    if (what == u"txTone") change = setTone(image, 2, FieldTxTone, text);
    if (what == u"narrow") change = setFlag(image, 2, FieldNarrow, text == u"1");
    if (what == u"scanAddOff") change = setFlag(image, 2, FieldScanAdd, text == u"1");
    // Every row is a valid edit of channel 2, which is in use, so none may be refused.
    QVERIFY(!change.refused());
    QCOMPARE(change.text, shown);
    QCOMPARE(change.record.left(record.size()).toHex(' '), record.toHex(' '));

    // a channel without TX frequency takes no TX tone
    Image noTx = image;
    // The change is computed from the untouched image, and its record is copied by hand into
    // `noTx`. That gives a channel 2 in use but with no TX frequency.
    const ChannelChange dropped = setTxFrequency(image, 2, QString(), kUhf400);
    std::copy(dropped.record.begin(), dropped.record.end(), noTx.begin() + addr::channelRecord(2));
    // A TX tone is refused once the channel has no TX frequency, even a tone that channel 2 held
    // before.
    QVERIFY(setTone(noTx, 2, FieldTxTone, QStringLiteral("67.0")).refused());
}

void ChannelOpsTest::storableToneTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storable");
    // Empty text means no tone and counts as storable, as does the word "None" below.
    QTest::newRow("none") << "" << true;
    QTest::newRow("CTCSS") << "67.0" << true;
    QTest::newRow("CTCSS without decimals") << "100" << true;
    QTest::newRow("CTCSS range ends") << "30" << true;
    QTest::newRow("below 30") << "29.9" << false;
    QTest::newRow("above 290") << "290.1" << false;
    QTest::newRow("DCS") << "D754I" << true;
    QTest::newRow("DCS small polarity") << "D023n" << true;
    QTest::newRow("DCS small d") << "d023N" << true;
    // DCS digits must be octal, so an 8 makes the code unstorable.
    QTest::newRow("DCS digit 8") << "D089N" << false;
    // A DCS code needs three digits after the D, followed by a polarity letter.
    QTest::newRow("DCS four characters") << "D23N" << false;
    QTest::newRow("the word for no tone") << "None" << true;
    QTest::newRow("another word") << "garbage" << false;
}

void ChannelOpsTest::storableToneTexts() {
    QFETCH(QString, text);
    QFETCH(bool, storable);
    // Only the yes/no answer is checked. The tone checks in `setTone` must agree with it, as the
    // refusal rows further down show.
    QCOMPARE(toneTextIsStorable(text), storable);
}

void ChannelOpsTest::textsTheRadioCannotHoldStoreNothing_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");
    const int notFrequency = ChannelChange::NotAFrequency, outsideBand = ChannelChange::OutsideBand,
              notTone = ChannelChange::NotATone, toneRange = ChannelChange::ToneOutsideRange;
    // Text that does not parse as a plain decimal number is `NotAFrequency`. That covers a lone
    // point, several points, nan, inf and a trailing unit.
    QTest::newRow("RX lone point") << "rx"
                                   << "." << notFrequency;
    QTest::newRow("RX two points") << "rx"
                                   << "1.2.3" << notFrequency;
    QTest::newRow("RX nan") << "rx"
                            << "nan" << notFrequency;
    QTest::newRow("TX inf") << "tx"
                            << "inf" << notFrequency;
    QTest::newRow("TX with a unit") << "tx"
                                    << "446.125 MHz" << notFrequency;
    QTest::newRow("RX above the band") << "rx"
                                       << "600" << outsideBand;
    // One 10 Hz step below the lower limit is already outside the band.
    QTest::newRow("RX one step below the band") << "rx"
                                                << "399.99999" << outsideBand;
    QTest::newRow("TX above the band") << "tx"
                                       << "700" << outsideBand;
    QTest::newRow("RX tone word") << "rxTone"
                                  << "garbage" << notTone;
    // A tone text that does not parse is `NotATone`. A CTCSS value that parses but falls outside
    // 30 to 290 Hz is `ToneOutsideRange` instead.
    QTest::newRow("TX tone not octal") << "txTone"
                                       << "D089N" << notTone;
    QTest::newRow("RX tone 300 Hz") << "rxTone"
                                    << "300" << toneRange;
    QTest::newRow("TX tone 25 Hz") << "txTone"
                                   << "25" << toneRange;
    QTest::newRow("RX tone just above 290") << "rxTone"
                                            << "290.1" << toneRange;
}

void ChannelOpsTest::textsTheRadioCannotHoldStoreNothing() {
    QFETCH(QString, what);
    QFETCH(QString, text);
    QFETCH(int, problem);
    const Image image = imageWithChannel2();
    // Bad text must be refused on both a channel in use and one not in use, and must write nothing
    // on either.
    for (int channel : {2, 3}) { // in use, and not in use
        ChannelChange change;
        if (what == u"rx") change = setRxFrequency(image, channel, text, kUhf400);
        if (what == u"tx") change = setTxFrequency(image, channel, text, kUhf400);
        if (what == u"rxTone") change = setTone(image, channel, FieldRxTone, text);
        if (what == u"txTone") change = setTone(image, channel, FieldTxTone, text);
        QVERIFY(change.refused());
        QVERIFY(change.edit().empty());
        // On channel 3, TX and tone edits are refused because the channel is unused, before the
        // text is judged. Only RX, which could start a channel, checks the typed text there too.
        if (channel == 2 || what == u"rx") {
            QVERIFY(change.typedWrong());
            QCOMPARE(int(change.problem), problem);
        }
    }
}

// A record counts as unused by its RX bytes alone. Starting it must overwrite the stale TX, tone
// and flag bytes rather than keep them.
void ChannelOpsTest::aNewChannelForgetsWhatTheRecordHeld() {
    // an unused record (no RX frequency) whose flags and tones a radio left behind: busy
    // lock on, PTT ID on, Epilogue OFF, Narrow, tones 67.0 / D023N
    Image image = imageWithChannel2();
    const QByteArray stale = hexBytes("FF FF FF FF 25 06 60 44 70 06 23 80 08 00 00 00");
    std::copy(stale.begin(), stale.end(), image.begin() + addr::channelRecord(5));
    // The stale record starts with FF FF FF FF in the RX position, so the channel reads as not in
    // use despite its other bytes.
    QVERIFY(!channelInUse(image, 5));
    const QByteArray fresh = hexBytes("00 00 60 44 00 00 60 44 FF FF FF FF F7 FF FF FF");
    QCOMPARE(setRxFrequency(image, 5, QStringLiteral("446"), kUhf400).record.toHex(' '),
             fresh.toHex(' '));
    // `startChannel` takes the frequency in 10 Hz steps: 44600000 is 446.00000 MHz. It must
    // produce the same record as typing "446".
    QCOMPARE(startChannel(image, 5, 44600000).record.toHex(' '), fresh.toHex(' '));
    // what the edit window shows for a channel not in use is what a start will store
    const Channel offered = newChannel();
    QVERIFY(!offered.rxFrequency && !offered.txFrequency);
    QVERIFY(offered.rxTone.isEmpty() && offered.txTone.isEmpty());
    // The offered flags equal byte 12 of the fresh record, F7, so the window shows what a start
    // will store.
    QCOMPARE(offered.flags, quint8(0xF7));
}

void ChannelOpsTest::typedRxInTheEditWindow_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("after");
    // channel 2 of these images; an empty record is a channel not in use
    QTest::newRow("no TX frequency: TX follows the new RX")
        << hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7 FF FF FF") << "450.5"
        << hexBytes("00 00 05 45 00 00 05 45 70 06 FF FF E7 FF FF FF");
    // 446.007 snaps to 446.00625 and TX copies the snapped value. That is the value channel 2
    // already held, so the record is unchanged.
    QTest::newRow("TX follows the snapped RX")
        << hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7 FF FF FF") << "446.007"
        << hexBytes("25 06 60 44 25 06 60 44 70 06 FF FF E7 FF FF FF");
    QTest::newRow("outside the band stores nothing")
        << hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7 FF FF FF") << "600" << QByteArray();
    QTest::newRow("outside the band starts no channel")
        << QByteArray(16, '\xFF') << "1000" << QByteArray();
    // If TX was already set, only RX changes, unlike the rows where TX follows the new RX.
    QTest::newRow("a TX frequency stays")
        << hexBytes("25 06 60 44 00 00 05 45 70 06 23 80 E7 FF FF FF") << "446"
        << hexBytes("00 00 60 44 00 00 05 45 70 06 23 80 E7 FF FF FF");
    QTest::newRow("a new channel starts with both")
        << QByteArray(16, '\xFF') << "446"
        << hexBytes("00 00 60 44 00 00 60 44 FF FF FF FF F7 FF FF FF");
    QTest::newRow("empty clears the channel")
        << hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7 FF FF FF") << ""
        << QByteArray(16, '\xFF');
    // "4x6" is not a frequency, so the record stays empty, the same as for a value outside the
    // band.
    QTest::newRow("no frequency stores nothing")
        << hexBytes("25 06 60 44 FF FF FF FF 70 06 FF FF E7 FF FF FF") << "4x6" << QByteArray();
}

void ChannelOpsTest::typedRxInTheEditWindow() {
    QFETCH(QByteArray, before);
    QFETCH(QString, typed);
    QFETCH(QByteArray, after);
    Image image;
    image.fill(0xFF);
    std::copy(before.begin(), before.end(), image.begin() + addr::channelRecord(2));
    // The whole record is compared here, not just a prefix. A row expecting no store therefore
    // requires `change.record` to be empty.
    const ChannelChange change = typeRxFrequency(image, 2, typed, kUhf400);
    QCOMPARE(change.record.toHex(' '), after.toHex(' '));
}

void ChannelOpsTest::frequenciesAreComparedWithTheBandInTenHzSteps_data() {
    QTest::addColumn<qint64>("tenHz");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("shown");
    // The band check works on whole 10 Hz steps, so one step past either limit is out of range.
    QTest::newRow("lower limit") << qint64(40000000) << int(ChannelChange::Stored) << "400.00000";
    QTest::newRow("one step below")
        << qint64(39999999) << int(ChannelChange::OutOfRange) << "399.99999";
    QTest::newRow("upper limit") << qint64(52000000) << int(ChannelChange::Stored) << "520.00000";
    QTest::newRow("one step above")
        << qint64(52000001) << int(ChannelChange::OutOfRange) << "520.00001";
    QTest::newRow("off the raster")
        << qint64(44600700) << int(ChannelChange::Snapped) << "446.00625";
}

void ChannelOpsTest::frequenciesAreComparedWithTheBandInTenHzSteps() {
    QFETCH(qint64, tenHz);
    QFETCH(int, outcome);
    QFETCH(QString, shown);
    // Checks a frequency already given in 10 Hz steps, without any typed text. The display text is
    // still produced even when the value is out of range.
    const ChannelChange checked = checkFrequency(tenHz, kUhf400);
    QCOMPARE(int(checked.outcome), outcome);
    QCOMPARE(checked.text, shown);
    // what is out of the band is no frequency to store
    QCOMPARE(checked.frequency.has_value(), outcome != ChannelChange::OutOfRange);
    // Formatting the stored frequency must give back the text shown, so display and storage agree.
    if (checked.frequency) QCOMPARE(frequencyText(checked.frequency), shown);
}

// Runs the tests without creating an application object. The moc include is needed because the
// `Q_OBJECT` class is declared in this .cpp file.
QTEST_APPLESS_MAIN(ChannelOpsTest)
#include "tst_channelops.moc"
