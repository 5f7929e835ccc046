/*
 * Tests checkImage, which scans a RadioData image and returns findings ordered by severity, errors
 * before warnings, with channel findings before setting findings. crafted builds a new image for
 * the catalogue's first model, copies in chosen channel records and then overwrites single bytes.
 * described flattens each finding to one line, so a test row can list its expected result as plain
 * strings. An optional channel plan, read from CSV text by readChannelPlan, adds findings for
 * channels that no plan row allows. The remaining slots check plan parsing, the English sentences
 * built from findings, and that every setting maps to a window and a label.
 */
#include "bytes.h"

#include "i18n/checktexts.h"
#include "i18n/windowtexts.h"
#include "model/catalogue.h"
#include "model/channelcheck.h"
#include "model/imagedefaults.h"
#include "model/settings.h"

#include <QtTest>

namespace {

// Bytes put into a new UHF (400-520 MHz) image, which holds no channel, PTT ID mode BOT
// and the begin code 123456.
struct Patch {
    // The address is passed to dataByte, and each hex pair in the text is written to the next byte
    // from there.
    int address;
    const char* bytes;
};
using Patches = QList<Patch>;

// Channel n's record: RX 446.00000, TX the same, no tones, high power, wide, scan add,
// PTT ID off, epilogue on; `flags` and the rest as given.
QByteArray record(const char* rx = "00 00 60 44", const char* tx = "00 00 60 44",
                  const char* rxTone = "FF FF", const char* txTone = "FF FF",
                  const char* flags = "E7") {
    // Builds 16 bytes: 4 RX, 4 TX, 2 RX tone, 2 TX tone, the flags byte and three spare FF bytes.
    // Flags 67 clear 0x80, turning PTT ID on, and EF sets 0x08, making the channel narrow.
    return hexBytes(rx) + hexBytes(tx) + hexBytes(rxTone) + hexBytes(txTone) + hexBytes(flags) +
           hexBytes("FF FF FF");
}

// Wraps the map in one named type so that Q_DECLARE_METATYPE and QTest::addColumn can take it; the
// key is the channel number.
struct Channels {
    QMap<int, QByteArray> records;
};

// Records are copied before patches, so a patch can overwrite record bytes; the fixed date makes
// the new image the same on every run. copy_n reads addr::ChannelRecordSize bytes, so every record
// must be at least that long.
RadioData crafted(const Channels& channels, const Patches& patches) {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    for (auto it = channels.records.cbegin(); it != channels.records.cend(); ++it)
        std::copy_n(it.value().constData(), addr::ChannelRecordSize,
                    data.image.begin() + addr::channelRecord(it.key()));
    for (const Patch& p : patches) {
        // a patch past the image lands in the file's spare block
        const QByteArray bytes = hexBytes(p.bytes);
        for (int i = 0; i < bytes.size(); ++i)
            dataByte(data, p.address + i) = quint8(bytes[i]);
    }
    return data;
}

// "error ch3 RxOutOfBand 68.60000|400.00000|520.00000"
QStringList described(const QList<CheckFinding>& findings) {
    // A finding whose channel is 0 is named by its setting instead, and its arguments are joined
    // with |.
    QStringList lines;
    for (const CheckFinding& f : findings) {
        const QString target = f.channel > 0 ? QStringLiteral("ch%1").arg(f.channel) : f.setting;
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(severityName(f.severity), target, checkRuleKey(f.rule),
                          f.args.join(u'|'));
    }
    return lines;
}

const QByteArray kPlanHeader =
    "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\n";

} // namespace

// Lets the two helper types serve as test-data columns read with QFETCH.
Q_DECLARE_METATYPE(Channels)
Q_DECLARE_METATYPE(Patches)

class ChannelCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findings_data();
    void findings();
    void planRowsThatAllowNothing();
    void sentences();
    void everySettingHasAWindowAndALabel();
};

void ChannelCheckTest::findings_data() {
    QTest::addColumn<Channels>("channels");
    QTest::addColumn<Patches>("patches");
    QTest::addColumn<QByteArray>("plan"); // empty: no plan
    QTest::addColumn<QStringList>("expected");

    // Builds a Channels value from channel-number and record pairs.
    const auto ch = [](std::initializer_list<std::pair<const int, QByteArray>> list) {
        Channels c;
        c.records = QMap<int, QByteArray>(list);
        return c;
    };
    const QByteArray noPlan;

    // An untouched new image yields no finding.
    QTest::newRow("new image") << Channels{} << Patches{} << noPlan << QStringList{};
    QTest::newRow("a plain channel") << ch({{1, record()}}) << Patches{} << noPlan << QStringList{};

    // errors
    QTest::newRow("68.6 MHz in a UHF radio")
        << ch({{3, record("00 00 86 06", "00 00 86 06")}}) << Patches{} << noPlan
        << QStringList{"error ch3 RxOutOfBand 68.60000|400.00000|520.00000",
                       "error ch3 TxOutOfBand 68.60000|400.00000|520.00000"};
    // 52300000 tens of hertz, 523.00000 MHz, lies above the 520 MHz edge, while the RX at 446 MHz
    // lies inside it.
    QTest::newRow("TX above the band")
        << ch({{1, record("00 00 60 44", "00 00 30 52")}}) << Patches{} << noPlan
        << QStringList{"error ch1 TxOutOfBand 523.00000|400.00000|520.00000"};
    // Unlike decodeChannel, which treats bad RX digits as unused, the check reports the raw RX
    // bytes as an unreadable record.
    QTest::newRow("RX bytes that are no frequency")
        << ch({{2, record("12 34 5A FF")}}) << Patches{} << noPlan
        << QStringList{"error ch2 UnreadableRecord 12 34 5A FF"};
    QTest::newRow("TX bytes that are no frequency")
        << ch({{1, record("00 00 60 44", "00 00 6A 44")}}) << Patches{} << noPlan
        << QStringList{"error ch1 UnreadableTxFrequency 00 00 6A 44"};
    // 3A 12 has a non-BCD nibble, while the TX tone 70 06 is a valid 67.0 Hz.
    QTest::newRow("RX tone bytes that are no tone")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "3A 12", "70 06")}}) << Patches{} << noPlan
        << QStringList{"error ch1 UnreadableRxTone 3A 12"};
    // The 8 in 89 80 is not an octal digit, so D089N is readable but unusable.
    QTest::newRow("DCS code with a digit 8")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "89 80")}}) << Patches{} << noPlan
        << QStringList{"error ch1 UnusableTxTone D089N"};
    // 00 01 reads as 0100, which is 10.0 Hz.
    QTest::newRow("CTCSS below 30 Hz")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "00 01", "70 06")}}) << Patches{} << noPlan
        << QStringList{"error ch1 UnusableRxTone 10.0"};
    // SettingReset gives the stored value, then the value the next open sets: squelch 0A is 10 and
    // becomes 5.
    QTest::newRow("squelch the next open resets")
        << Channels{} << Patches{{addr::SquelchLevel, "0A"}} << noPlan
        << QStringList{"error squelch SettingReset 10|5"};
    QTest::newRow("long-press time the next open resets")
        << Channels{} << Patches{{addr::LongPressTime, "07"}} << noPlan
        << QStringList{"error longPressTime SettingReset 7|2.0"};
    // a file saved before the program kept the time: shown as 2.0 and kept as it is
    QTest::newRow("long-press time never set") << Channels{} << Patches{{addr::LongPressTime, "00"}}
                                               << noPlan << QStringList{};
    // One four-byte patch covers both bounds, so both are reported.
    QTest::newRow("FM scan bounds the next open resets")
        << Channels{} << Patches{{addr::FmScanLower, "10 00 20 00"}} << noPlan
        << QStringList{"error fmScanLower SettingReset 0.400|88.000",
                       "error fmScanUpper SettingReset 0.800|108.000"};
    QTest::newRow("PTT ID mode the next open resets, side tone kept")
        << Channels{} << Patches{{addr::DtmfSignalling, "27"}} << noPlan
        << QStringList{"error pttIdMode SettingReset 7|BOT"};
    // A begin-code length of 0x14 is 20 and resets to 0.
    QTest::newRow("begin code longer than the radio keeps")
        << Channels{} << Patches{{addr::DtmfBotLength, "14"}} << noPlan
        << QStringList{"error botCode SettingReset 20|0"};
    QTest::newRow("band code of no band")
        << Channels{} << Patches{{addr::BandCode, "12"}} << noPlan
        << QStringList{"error band BandCodeReset 12|400 - 520MHz"};
    // A zero begin-code length leaves the code empty while channel 1 sends PTT ID; the argument
    // lists the channels that send it.
    QTest::newRow("PTT ID with an empty begin code")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "67")}})
        << Patches{{addr::DtmfBotLength, "00"}} << noPlan
        << QStringList{"error botCode PttIdCodeEmpty 1"};
    // Mode byte F2 makes PTT ID send at both ends with an empty end code, and the two channels are
    // joined as 1, 3.
    QTest::newRow("PTT ID at both ends with no end code")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "67")},
               {3, record("00 00 61 44", "00 00 61 44", "FF FF", "FF FF", "67")}})
        << Patches{{addr::DtmfSignalling, "F2"}} << noPlan
        << QStringList{"error eotCode PttIdCodeEmpty 1, 3"};
    QTest::newRow("PTT ID with its code")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "67")}}) << Patches{}
        << noPlan << QStringList{};
    // In mode BOT only the begin code is sent, so an empty end code raises nothing.
    QTest::newRow("empty end code while only the begin code is sent")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "67")}})
        << Patches{{addr::DtmfEotLength, "00"}} << noPlan << QStringList{};

    // warnings
    QTest::newRow("off the raster")
        << ch({{1, record("00 01 60 44", "00 01 60 44")}}) << Patches{} << noPlan
        << QStringList{"warning ch1 RxOffRaster 446.00100", "warning ch1 TxOffRaster 446.00100"};
    // 446.00625 MHz sits on the 6.25 kHz raster, so only the 446.00100 row above warns.
    QTest::newRow("on the 6.25 kHz raster only")
        << ch({{1, record("25 06 60 44", "25 06 60 44")}}) << Patches{} << noPlan << QStringList{};
    QTest::newRow("TX tone without a TX frequency")
        << ch({{1, record("00 00 60 44", "FF FF FF FF", "FF FF", "70 06")}}) << Patches{} << noPlan
        << QStringList{"warning ch1 TxToneWithoutTx 67.0"};
    // An RX tone with no TX tone warns, but the next row shows that a channel with no TX frequency
    // does not.
    QTest::newRow("RX tone without a TX tone")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "23 80", "FF FF")}}) << Patches{} << noPlan
        << QStringList{"warning ch1 RxToneWithoutTxTone D023N"};
    QTest::newRow("RX tone on a receive-only channel")
        << ch({{1, record("00 00 60 44", "FF FF FF FF", "23 80", "FF FF")}}) << Patches{} << noPlan
        << QStringList{};
    // The later of two identical channels is reported against the earlier one.
    QTest::newRow("two identical channels") << ch({{1, record()}, {4, record()}}) << Patches{}
                                            << noPlan << QStringList{"warning ch4 SameAsChannel 1"};
    // replace(13, 3, ...) changes only the three spare bytes, which the comparison ignores.
    QTest::newRow("the same but for the spare record bytes")
        << ch({{1, record()}, {2, record().replace(13, 3, hexBytes("00 11 22"))}}) << Patches{}
        << noPlan << QStringList{"warning ch2 SameAsChannel 1"};

    // notes
    QTest::newRow("same RX frequency, other tones")
        << ch({{1, record()},
               {2, record("00 00 60 44", "00 00 60 44", "70 06", "70 06")},
               {5, record("00 00 60 44", "00 00 10 45")}})
        << Patches{} << noPlan << QStringList{"note ch1 SameRxFrequency 2, 5|446.00000"};
    // Channels 1 and 2 are narrow (flags EF) and 3 is wide; with one of each, as in the next row,
    // nothing is noted.
    QTest::newRow("a wide channel among narrow ones")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "EF")},
               {2, record("00 50 60 44", "00 50 60 44", "FF FF", "FF FF", "EF")},
               {3, record("00 00 61 44", "00 00 61 44")}})
        << Patches{} << noPlan << QStringList{"note ch3 WideAmongNarrow 2|3"};
    QTest::newRow("as many wide as narrow")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "EF")},
               {3, record("00 00 61 44", "00 00 61 44")}})
        << Patches{} << noPlan << QStringList{};

    // Channel 1's band error comes before the squelch error, and channel 2's warnings follow both;
    // channel 1 has no TX, so only its RX is reported.
    QTest::newRow("severities in order, channels before settings")
        << ch({{2, record("00 01 60 44", "00 01 60 44")},
               {1, record("00 00 86 06", "FF FF FF FF")}})
        << Patches{{addr::SquelchLevel, "0C"}} << noPlan
        << QStringList{"error ch1 RxOutOfBand 68.60000|400.00000|520.00000",
                       "error squelch SettingReset 12|5", "warning ch2 RxOffRaster 446.00100",
                       "warning ch2 TxOffRaster 446.00100"};

    // a channel plan
    const Channels one = ch({{1, record()}});
    QTest::newRow("plan allows the channel")
        << one << Patches{} << kPlanHeader + "1,446.000000,,0,,,,FM,High\n"
        << QStringList{};
    QTest::newRow("plan without the frequency")
        << one << Patches{} << kPlanHeader + "1,446.100000,,0,,,,FM,High\n"
        << QStringList{"error ch1 NotInPlan 446.00000"};
    // Duplex off means the row only receives, so a channel that transmits breaks it.
    QTest::newRow("plan only receives there")
        << one << Patches{} << kPlanHeader + "1,446.000000,off,0,,,,FM,High\n"
        << QStringList{"error ch1 PlanReceiveOnly 446.00000|2"};
    // Duplex + with offset 5.000000 puts the plan's TX at 451.00000 MHz.
    QTest::newRow("plan transmits elsewhere")
        << one << Patches{} << kPlanHeader + "1,446.000000,+,5.000000,,,,FM,High\n"
        << QStringList{"error ch1 PlanTxFrequency 446.00000|451.00000|2"};
    QTest::newRow("receive-only channel on a repeater row")
        << ch({{1, record("00 00 60 44", "FF FF FF FF")}}) << Patches{}
        << kPlanHeader + "1,446.000000,+,5.000000,,,,FM,High\n"
        << QStringList{};
    // A wide channel on an NFM row is too wide, while the next row shows a narrow channel passes
    // on an FM row.
    QTest::newRow("wider than the plan")
        << one << Patches{} << kPlanHeader + "1,446.000000,,0,,,,NFM,High\n"
        << QStringList{"error ch1 PlanWider 2"};
    QTest::newRow("narrow where the plan allows wide")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "FF FF", "FF FF", "EF")}}) << Patches{}
        << kPlanHeader + "1,446.000000,,0,,,,FM,High\n"
        << QStringList{};
    // A high-power channel on a Low row is stronger than the row allows.
    QTest::newRow("stronger than the plan")
        << one << Patches{} << kPlanHeader + "1,446.000000,,0,,,,FM,Low\n"
        << QStringList{"error ch1 PlanStronger 2"};
    // Tone mode names rToneFreq as the TX tone, and the channel's missing tone is shown as None.
    QTest::newRow("plan names a TX tone the channel lacks")
        << one << Patches{} << kPlanHeader + "1,446.000000,,0,Tone,88.5,,FM,High\n"
        << QStringList{"error ch1 PlanTxTone None|88.5|2"};
    // The channel's TX tone 85 08 is 88.5, and only its RX tone 67.0 is reported.
    QTest::newRow("plan names both tones, the channel has another RX tone")
        << ch({{1, record("00 00 60 44", "00 00 60 44", "70 06", "85 08")}}) << Patches{}
        << kPlanHeader + "1,446.000000,,0,TSQL,,88.5,FM,High\n"
        << QStringList{"error ch1 PlanRxTone 67.0|88.5|2"};
    // A channel passes if any row allows it, even one that is not the first.
    QTest::newRow("a later row allows what the first does not")
        << one << Patches{}
        << kPlanHeader + "1,446.000000,,0,,,,NFM,Low\n7,446.000000,,0,,,,FM,High\n"
        << QStringList{};
    // The Location column is not matched to channel numbers, so row 40 still allows channel 1.
    QTest::newRow("plan rows are not channel numbers")
        << one << Patches{}
        << kPlanHeader + "0,440.000000,,0,,,,FM,High\n40,446.000000,,0,,,,FM,High\n"
        << QStringList{};
    // Channels not in use are not checked against the plan, and 500 MHz lies inside the band, so
    // the only finding is NotInPlan.
    QTest::newRow("a plan reports only channels in use")
        << ch({{1, record()}, {2, record("00 00 00 50")}}) << Patches{}
        << kPlanHeader + "1,446.000000,,0,,,,FM,High\n"
        << QStringList{"error ch2 NotInPlan 500.00000"};
}

void ChannelCheckTest::findings() {
    QFETCH(Channels, channels);
    QFETCH(Patches, patches);
    QFETCH(QByteArray, plan);
    QFETCH(QStringList, expected);
    const RadioData data = crafted(channels, patches);
    const ChannelPlan read = readChannelPlan(plan);
    // A given plan must parse with no skipped rows, so a broken row fails here rather than showing
    // up as a missing finding.
    if (!plan.isEmpty()) {
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.skipped, QStringList{});
    }
    // An empty plan column passes nullptr, so checkImage runs without the plan rules.
    QCOMPARE(described(checkImage(data, plan.isEmpty() ? nullptr : &read)), expected);
}

void ChannelCheckTest::planRowsThatAllowNothing() {
    const ChannelPlan plan = readChannelPlan(kPlanHeader + "1,446.000000,,0,,,,AM,High\n"
                                                           "2,,,,,,,FM,High\n"
                                                           "3,446.100000,,0,,,,NFM,Low\n");
    QVERIFY(plan.ok());
    QCOMPARE(plan.rows.size(), 1);
    QCOMPARE(plan.rows[0].line, 4);
    QVERIFY(plan.rows[0].narrow);
    QVERIFY(plan.rows[0].lowPower);
    QCOMPARE(plan.skipped,
             (QStringList{"line 2: mode \"AM\" is not FM or NFM", "line 3: no frequency"}));
    QVERIFY(!readChannelPlan("Frequency\n446.0\n").ok());
    QVERIFY(!readChannelPlan("").ok());
}

// findingText fills the rule's English sentence from the arguments in order, and findingTarget
// names the channel.
void ChannelCheckTest::sentences() {
    const WindowTexts english;
    const CheckFinding band{CheckSeverity::Error,
                            CheckRule::RxOutOfBand,
                            3,
                            {},
                            {"68.60000", "400.00000", "520.00000"}};
    QCOMPARE(
        findingText(band, english),
        QStringLiteral("Channel 3 receives on 68.60000 MHz, outside this radio's band of 400.00000-"
                       "520.00000 MHz."));
    QCOMPARE(findingTarget(band, english), QStringLiteral("Channel 3"));
    // Channel 0 together with a setting name makes this a setting finding.
    const CheckFinding speed{
        CheckSeverity::Error, CheckRule::SettingReset, 0, "scanSpeed", {"%2", "100"}};
    // the label without its unit, and a value holding "%2" shown as it is
    QCOMPARE(findingText(speed, english),
             QStringLiteral("Scan Speed holds %2, a value the radio does not have; the next "
                            "open resets it to 100."));
    // settingWindow maps a setting to the window that the check panel opens for it.
    QCOMPARE(settingWindow("scanSpeed"), QStringLiteral("fScanFun"));
    QCOMPARE(severityWord(CheckSeverity::Warning, english), QStringLiteral("Warning"));
}

// A finding names its setting by its window's label, and the check panel opens that window.
void ChannelCheckTest::everySettingHasAWindowAndALabel() {
    // Each setting needs a window to open and a label that differs from its internal name.
    const WindowTexts english;
    for (const Setting& s : settings()) {
        QVERIFY2(!settingWindow(s.name).isEmpty(), qPrintable(s.name));
        QVERIFY2(settingLabel(s.name, english) != s.name, qPrintable(s.name));
    }
    QCOMPARE(settingWindow(setting::LongPressTime), QStringLiteral("fKeyFun"));
    QCOMPARE(settingLabel(setting::LongPressTime, english), QStringLiteral("Long Press Time"));
}

// Creates a core application object without a GUI before running the slots.
QTEST_GUILESS_MAIN(ChannelCheckTest)
#include "tst_channelcheck.moc"
