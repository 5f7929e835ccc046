/*
 * Tests the settings table: how each named setting reads from and stores into the image and the
 * spare block after it, and how normaliseSettings brings out-of-range bytes back into their lists.
 * Most tests build a new image for the catalogue's first model, write raw bytes at a setting's
 * address with applyEdit, then compare settingText, or the bytes after a store. The store
 * functions return an ImageEdit that is applied in a separate step, so a store can be checked byte
 * by byte against the bytes before it.
 */
#include "bytes.h"
#include "model/catalogue.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"
#include "model/settings.h"

#include <QtTest>

namespace {

// New data at a fixed time for the catalogue's first model; its spare block is what an absent
// long-press byte reads from.
RadioData newData() {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0)));
    return data;
}

Image newImage() {
    return newData().image;
}

// The image and the spare block after it, as the settings address them.
QByteArray allBytes(const RadioData& data) {
    // Spare addresses continue after the image, so an index into this buffer equals a setting's
    // address up to DataSize.
    return toBytes(data.image) +
           QByteArray(reinterpret_cast<const char*>(data.spare.data()), addr::SpareBlockSize);
}

const Setting& row(const QString& name) {
    const Setting* s = findSetting(name);
    // Aborts the run on an unknown name, so a renamed setting fails at once rather than the test
    // reading through a null pointer.
    if (!s) qFatal("no setting %s", qPrintable(name));
    return *s;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newImageShows_data();
    void newImageShows();
    void craftedImageShows_data();
    void craftedImageShows();
    void storeKeepsOtherBits_data();
    void storeKeepsOtherBits();
    void dtmfCodeKeepsWhatLiesBeyond_data();
    void dtmfCodeKeepsWhatLiesBeyond();
    void fmBoundCorrections_data();
    void fmBoundCorrections();
    void normalisationComesFromTheTable();
    void longPressTimeNormalisation_data();
    void longPressTimeNormalisation();
    void imageAloneHasNoLongPressTime();
    void everyOfferedEntrySurvivesTheNextOpen();
};

void SettingsTest::newImageShows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Expected text of each setting on a new image; the serial shows as 16 blanks, and the EOT and
    // stun codes are empty.
    const std::pair<const char*, const char*> rows[] = {
        {"key1", "Transient Monmome"},
        {"key2", "Warm-Local"},
        {"longPressTime", "2.0"},
        {"squelch", "5"},
        {"voice", "China"},
        {"tone", "On"},
        {"txInhibit", "Both"},
        {"txTimeout", "180"},
        {"batterySave", "1:4"},
        {"inceptAlarm", "On"},
        {"fmFunction", "Turn on"},
        {"voxGain", "OFF"},
        {"voxDelay", "1.0"},
        {"voxInhibitOnReceive", "Yes"},
        {"scanSpeed", "100"},
        {"dropoutDelay", "15"},
        {"fmScanLower", "88.000"},
        {"fmScanUpper", "108.000"},
        {"pttIdMode", "BOT"},
        {"dtmfSideTone", "On"},
        {"stunType", "Tx Inhibit"},
        {"botCode", "123456"},
        {"eotCode", ""},
        {"stunCode", ""},
        {"dtmfSpeed", "6"},
        {"firstDigitTime", "0"},
        {"firstDigitDelay", "100"},
        {"serial", "                "},
    };
    for (const auto& [name, text] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
}

void SettingsTest::newImageShows() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(settingText(newData(), row(name)), text);
}

void SettingsTest::craftedImageShows_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // 0x15: ratio 01 with battery save on, alarm off, voice bits 5-4 = 01, tone and FM off
    QTest::newRow("battery save ratio") << addr::OptionFlags << hexBytes("15") << "batterySave"
                                        << "1:2";
    QTest::newRow("voice 01 is English") << addr::OptionFlags << hexBytes("15") << "voice"
                                         << "English";
    // Voice bits 5-4 = 10 read as Off.
    QTest::newRow("voice 10 is off") << addr::OptionFlags << hexBytes("20") << "voice"
                                     << "Off";
    // 03 has bit 2, battery save, clear, so the ratio in bits 1-0 is not shown.
    QTest::newRow("battery save off") << addr::OptionFlags << hexBytes("03") << "batterySave"
                                      << "OFF";
    QTest::newRow("FM interdicted") << addr::OptionFlags << hexBytes("15") << "fmFunction"
                                    << "Interdict";
    // VOX byte 16 reads as level 9; the next row's 17 reads as OFF.
    QTest::newRow("VOX byte 16 is level 9") << addr::VoxGain << hexBytes("10") << "voxGain"
                                            << "9";
    QTest::newRow("VOX byte 17 is off") << addr::VoxGain << hexBytes("11") << "voxGain"
                                        << "OFF";
    // A key byte past the end of the list reads as Off.
    QTest::newRow("key byte above the list") << addr::Key1Function << hexBytes("07") << "key1"
                                             << "Off";
    // Only the low two bits count: 06 reads as its low bits 10.
    QTest::newRow("TX inhibit low bits only") << addr::TxInhibit << hexBytes("06") << "txInhibit"
                                              << "High Inhibit";
    // A time-out byte past the list reads as empty text, not a default.
    QTest::newRow("time-out beyond the list") << addr::TxTimeOut << hexBytes("29") << "txTimeout"
                                              << "";
    // The same byte 02 gives Tx/Rx Inhibit, with bit 4 clear, and BOTH as the PTT ID mode.
    QTest::newRow("stun type bit 4 clear") << addr::DtmfSignalling << hexBytes("02") << "stunType"
                                           << "Tx/Rx Inhibit";
    QTest::newRow("PTT ID both") << addr::DtmfSignalling << hexBytes("02") << "pttIdMode"
                                 << "BOTH";
    // Length 3 reads three nibbles 0, A and B; the F after them lies beyond the length.
    QTest::newRow("stun code with a zero digit")
        << addr::DtmfStunLength << hexBytes("03 0A BF") << "stunCode"
        << "0AB";
    // Length 0C asks for 12 digits, but the five code bytes hold only 10, so 123456789A is shown.
    QTest::newRow("code length beyond its room")
        << addr::DtmfStunLength << hexBytes("0C 12 34 56 78 9A BC") << "stunCode"
        << "123456789A";
    // A2 0F is little-endian 0x0FA2 = 4002 steps of 25 kHz = 100.050 MHz.
    QTest::newRow("FM bound in 25 kHz steps")
        << addr::FmScanLower << hexBytes("A2 0F") << "fmScanLower"
        << "100.050";
    QTest::newRow("serial, letters and digits only")
        << addr::SerialNumber << QByteArray("AB-12").append(11, '\xFF') << "serial"
        << "AB 12           ";
    // the long-press time counts half seconds in the file's spare block
    QTest::newRow("long press 1 is 0.5 s") << addr::LongPressTime << hexBytes("01")
                                           << "longPressTime"
                                           << "0.5";
    QTest::newRow("long press 5 is 2.5 s") << addr::LongPressTime << hexBytes("05")
                                           << "longPressTime"
                                           << "2.5";
    QTest::newRow("zeroed spare block shows 2.0") << addr::LongPressTime << hexBytes("00")
                                                  << "longPressTime"
                                                  << "2.0";
    QTest::newRow("erased spare block shows 2.0") << addr::LongPressTime << hexBytes("FF")
                                                  << "longPressTime"
                                                  << "2.0";
    // Zero, erased FF or a count past 5 all read as the default 2.0; only counts 1 to 5 show their
    // own value.
    QTest::newRow("a count beyond the list shows 2.0") << addr::LongPressTime << hexBytes("06")
                                                       << "longPressTime"
                                                       << "2.0";
}

void SettingsTest::craftedImageShows() {
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, text);
    RadioData data = newData();
    // A RadioData edit can reach the spare block, which a bare Image cannot.
    applyEdit(data, ImageEdit{ByteWrite{address, bytes}});
    QCOMPARE(settingText(data, row(name)), text);
}

void SettingsTest::storeKeepsOtherBits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before"); // at the setting's address
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("battery save OFF keeps the ratio")
        << "batterySave" << hexBytes("07") << "OFF" << hexBytes("03");
    QTest::newRow("battery save ratio replaces it")
        << "batterySave" << hexBytes("03") << "1:1" << hexBytes("04");
    QTest::newRow("voice Off after China") << "voice" << hexBytes("30") << "Off" << hexBytes("20");
    QTest::newRow("voice English") << "voice" << hexBytes("20") << "English" << hexBytes("10");
    QTest::newRow("VOX OFF on level byte 4")
        << "voxGain" << hexBytes("04") << "OFF" << hexBytes("05");
    QTest::newRow("VOX level 9") << "voxGain" << hexBytes("05") << "9" << hexBytes("10");
    QTest::newRow("TX inhibit keeps bits 2-7")
        << "txInhibit" << hexBytes("FF") << "Off" << hexBytes("FC");
    QTest::newRow("inhibit on receive is bit 7")
        << "voxInhibitOnReceive" << hexBytes("FF") << "No" << hexBytes("7F");
    QTest::newRow("tone is bit 6") << "tone" << hexBytes("FF") << "Off" << hexBytes("BF");
    // the key window writes both keys, each as its selector shows it
    QTest::newRow("KEY-1 rewrites an unknown KEY-2 as Off")
        << "key1" << hexBytes("02 09") << "Scan" << hexBytes("03 00");
    // the DTMF window's settings store rewrites the signalling byte: bits 6-7 cleared
    QTest::newRow("stun type sets bit 4")
        << "stunType" << hexBytes("02") << "Tx Inhibit" << hexBytes("12");
    QTest::newRow("side tone clears bits 6-7")
        << "dtmfSideTone" << hexBytes("C1") << "On" << hexBytes("21");
    QTest::newRow("long press time over a zeroed spare byte")
        << "longPressTime" << hexBytes("00") << "0.5" << hexBytes("01");
    QTest::newRow("long press time 2.5") << "longPressTime" << hexBytes("04") << "2.5"
                                         << hexBytes("05");
}

void SettingsTest::storeKeepsOtherBits() {
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QFETCH(QString, choice);
    QFETCH(QByteArray, after);
    const Setting& s = row(name);
    RadioData data = newData();
    applyEdit(data, ImageEdit{ByteWrite{s.address, before}});
    const QByteArray untouched = allBytes(data);
    // indexOf turns the choice text into its list index, as a selector would.
    const ImageEdit edit = storeSettingIndex(data, s, s.items.indexOf(choice));
    applyEdit(data, edit);
    const QByteArray bytes = allBytes(data);
    // Only the length of after is compared, which covers the two key bytes and one byte elsewhere.
    QCOMPARE(bytes.mid(s.address, after.size()).toHex(' '), after.toHex(' '));
    QCOMPARE(settingText(data, s), choice);
    // nothing outside the setting's bytes changes, in the image or the spare block
    for (int a = 0; a < addr::DataSize; ++a)
        if (a < s.address || a >= s.address + after.size()) QCOMPARE(bytes[a], untouched[a]);
}

void SettingsTest::dtmfCodeKeepsWhatLiesBeyond_data() {
    QTest::addColumn<QByteArray>("before"); // the BOT digits
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("after");
    // Lower-case a and d are taken as A and D.
    QTest::newRow("keys 1 2 # * a d") << hexBytes("FF FF FF") << "12#*ad" << hexBytes("12 EF AD");
    QTest::newRow("shortened code keeps the old digits")
        << hexBytes("12 34") << "12" << hexBytes("12 34");
    QTest::newRow("odd length keeps the low half")
        << hexBytes("00 0F") << "123" << hexBytes("12 3F");
    QTest::newRow("a character outside the set is digit 0")
        << hexBytes("FF") << "X5" << hexBytes("05");
}

void SettingsTest::dtmfCodeKeepsWhatLiesBeyond() {
    QFETCH(QByteArray, before);
    QFETCH(QString, code);
    QFETCH(QByteArray, after);
    const Setting& s = row(setting::BotCode);
    Image image = newImage();
    applyEdit(image, ImageEdit{ByteWrite{addr::DtmfBotCode, before}});
    applyEdit(image, storeDtmfCode(image, s, code));
    // The length byte always holds the typed length, whatever the bytes kept beyond it.
    QCOMPARE(image[addr::DtmfBotLength], quint8(code.size()));
    QCOMPARE(toBytes(image).mid(addr::DtmfBotCode, after.size()).toHex(' '), after.toHex(' '));
}

void SettingsTest::fmBoundCorrections_data() {
    QTest::addColumn<bool>("lower");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("stored");
    // A lower bound below 70 is reset to 88.
    QTest::newRow("lower below 70 jumps to 88") << true << 65.0 << 108.0 << 88.0;
    QTest::newRow("upper above 114 drops to 108") << false << 120.0 << 76.0 << 108.0;
    // Above 114 the upper bound drops to 108, but not below the lower bound 110, so 110 is stored.
    QTest::newRow("then not below the lower bound") << false << 120.0 << 110.0 << 110.0;
    // A lower bound above the upper bound is pulled down to it.
    QTest::newRow("lower above the upper") << true << 100.0 << 95.0 << 95.0;
    // Values are rounded down to a 50 kHz step: 100.075 gives 100.05, and 100.03 gives 100.0.
    QTest::newRow("rounded down to 50 kHz") << true << 100.075 << 108.0 << 100.05;
    QTest::newRow("a little above a step") << true << 100.03 << 108.0 << 100.0;
}

void SettingsTest::fmBoundCorrections() {
    QFETCH(bool, lower);
    QFETCH(double, typed);
    QFETCH(double, other);
    QFETCH(double, stored);
    const double v = lower ? correctFmLower(typed, other) : correctFmUpper(typed, other);
    QCOMPARE(v, stored);
    Image image = newImage();
    const Setting& s = row(lower ? setting::FmScanLower : setting::FmScanUpper);
    applyEdit(image, storeFmBound(s, v));
    // The corrected value stored and read back shows with three decimals.
    QCOMPARE(settingText(image, s), QString::number(stored, 'f', 3));
}

void SettingsTest::normalisationComesFromTheTable() {
    RadioData data;
    Image& image = data.image;
    // An all-FF image, with every byte out of range, as an erased radio would give.
    image.fill(0xFF);
    image[addr::DtmfSignalling] = 0x27;
    normaliseSettings(data);
    // every setting with a range is back inside its list
    for (const Setting& s : settings())
        if (!s.items.isEmpty()) QVERIFY2(settingIndex(data, s) >= 0, qPrintable(s.name));
    QCOMPARE(image[addr::DtmfSignalling], quint8(0x20));
    // The FM bounds come back as 88.000 and 108.000: C0 0D is 0x0DC0 = 3520 × 25 kHz, and E0 10 is
    // 0x10E0 = 4320 × 25 kHz.
    QCOMPARE(toBytes(image).mid(addr::FmScanLower, 4), hexBytes("C0 0D E0 10"));
    QCOMPARE(image[addr::VoxGain], quint8(9));
}

void SettingsTest::longPressTimeNormalisation_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("opened");
    // a byte the program never wrote stays, so an old file saves as it was
    QTest::newRow("zeroed, from a file of before") << 0x00 << 0x00;
    QTest::newRow("erased") << 0xFF << 0xFF;
    QTest::newRow("0.5 s") << 0x01 << 0x01;
    QTest::newRow("2.5 s") << 0x05 << 0x05;
    // A count over 5 is normalised to 04, the 2.0 s default.
    QTest::newRow("a count beyond 2.5 s becomes 2.0") << 0x06 << 0x04;
    QTest::newRow("a high count becomes 2.0") << 0x80 << 0x04;
}

void SettingsTest::longPressTimeNormalisation() {
    QFETCH(int, stored);
    QFETCH(int, opened);
    RadioData data = newData();
    dataByte(data, addr::LongPressTime) = quint8(stored);
    const Image image = data.image;
    normaliseSettings(data);
    QCOMPARE(int(dataByte(data, addr::LongPressTime)), opened);
    // Normalising the spare byte leaves every image byte untouched.
    QVERIFY(data.image == image);
}

// The radio's image alone has no spare block: what only a file keeps shows its default,
// and a store of it leaves the image alone.
void SettingsTest::imageAloneHasNoLongPressTime() {
    const Setting& s = row(setting::LongPressTime);
    Image image = newImage();
    const Image before = image;
    // Index 0 is 0.5 s, yet against a bare Image the store gives an edit that changes nothing.
    applyEdit(image, storeSettingIndex(image, s, 0));
    QVERIFY(image == before);
    QCOMPARE(settingText(image, s), QStringLiteral("2.0"));
}

void SettingsTest::everyOfferedEntrySurvivesTheNextOpen() {
    // a choice the normalisation of the next open or read would undo must not be offered
    for (const Setting& s : settings())
        for (int index = 0; index < s.items.size(); ++index) {
            RadioData data = newData();
            applyEdit(data, storeSettingIndex(data, s, index));
            normaliseSettings(data);
            // The failure message names both the setting and the entry that did not survive.
            QVERIFY2(settingIndex(data, s) == index, qPrintable(s.name + u' ' + s.items[index]));
        }
    // The time-out list ends at 450, so every entry up to that value passed the loop above.
    QCOMPARE(row(setting::TxTimeout).items.last(), QStringLiteral("450"));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
