/*
 * Tests the data-file layer. It covers the header built from model code, band and save time, the
 * image buildNewImage fills in, and the repairs normaliseImage makes to out-of-range settings. It
 * also covers saving and opening, both through Document and through writeDataFile and
 * openDataFile. Files go into a QTemporaryDir that lives as long as the test object, and init
 * gives each test a fresh RadioData on the catalogue's first model. For failed opens, a Snapshot
 * taken before is compared with one taken after, and the undo history is checked separately.
 */
#include "bytes.h"
#include "i18n/filetexts.h"
#include "i18n/language.h"
#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/imagedefaults.h"
#include "model/settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed save time, so headers and the image's write-time bytes come out the same on every run.
const QDateTime kSavedAt(QDate(2024, 5, 1), QTime(12, 30, 45));

// Gives an empty array when the file cannot be opened, so a missing file compares as size 0.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fails the calling test if the file cannot be opened for writing; QFile's WriteOnly truncates an
// existing file.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What a failed open must leave alone.
struct Snapshot {
    Image image;
    SpareBlock spare;
    std::array<quint8, 8> password;
    QString model, code, band;
    BandLimits limits;
    bool modified;
    QString fileName;
    // Copies each field out of the document, so later changes to the document cannot alter the
    // snapshot.
    explicit Snapshot(const Document& d)
        : image(d.image()), spare(d.data().spare), password(d.data().passwords.password),
          model(d.data().model.name), code(d.data().model.code), band(d.data().model.bandText),
          limits(d.data().model.band), modified(d.isModified()), fileName(d.fileName()) {}
    // The defaulted comparison covers every member, so a failed open that touched any of them
    // makes the snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

} // namespace

class DataFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void header_data();
    void header();
    void newImage_defaults();
    void newImage_keepsSpareAndPassword();
    void normalise_data();
    void normalise();
    void saveThenOpen_roundTrip();
    void open_takesModelBandAndPassword();
    void open_failureChangesNothing_data();
    void open_failureChangesNothing();
    void save_failureKeepsChangedFlag();
    void save_replacesLongerFile();

private:
    std::unique_ptr<RadioData> data;
    // Shared by every test in the object, so each test writes under a file name of its own.
    QTemporaryDir dir;
};

void DataFileTest::init() {
    data = std::make_unique<RadioData>();
    data->model = Catalogue::builtIn().firstModel();
}

// One row per band code taken with model T47C. The expected headers differ only in the three bytes
// after the model code; the rest comes from the code and kSavedAt.
void DataFileTest::header_data() {
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("400-520 worked example")
        << 0xF3 << hexBytes("50 54 34 37 43 40 05 20 E8 07 05 01 0C 1E FF FF");
    QTest::newRow("134-174") << 0xF0 << hexBytes("50 54 34 37 43 13 41 74 E8 07 05 01 0C 1E FF FF");
    QTest::newRow("320-400") << 0xF2 << hexBytes("50 54 34 37 43 32 04 00 E8 07 05 01 0C 1E FF FF");
    QTest::newRow("200-260") << 0xF1 << hexBytes("50 54 34 37 43 20 02 60 E8 07 05 01 0C 1E FF FF");
}

void DataFileTest::header() {
    QFETCH(int, bandCode);
    QFETCH(QByteArray, header);
    // withModel returns the catalogue model matching this code and band code, starting from the
    // current model.
    data->model =
        Catalogue::builtIn().withModel(data->model, QStringLiteral("T47C"), quint8(bandCode));
    const auto built = buildDataFileHeader(data->model.code, data->model.band, kSavedAt);
    QCOMPARE(toBytes(built), header);
}

void DataFileTest::newImage_defaults() {
    // This uses a time of its own, not kSavedAt; the bytes expected at WriteTime follow the time
    // passed in.
    buildNewImage(*data, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    QByteArray expected(addr::ImageSize, '\xFF');
    // Overwrites expected at the address with the decoded hex, taking the length from the hex.
    // Every byte not named below must stay 0xFF.
    const auto put = [&](int address, const char* hex) {
        expected.replace(address, hexBytes(hex).size(), hexBytes(hex));
    };
    put(addr::SquelchLevel, "05 0C 09 01");
    put(addr::ScanSpeed, "00 0C 02 04 03");
    put(addr::FmScanLower, "C0 0D E0 10");
    put(addr::DtmfSpeed, "02 00 00 F0 06 00 00");
    put(addr::DtmfBotCode, "12 34 56");
    put(addr::ModelMarker, "50 54 34 37 43 F3 00 00");
    put(addr::WriteTime, "E8 07 03 05 0E 07 09");
    QCOMPARE(toBytes(data->image), expected);
}

void DataFileTest::newImage_keepsSpareAndPassword() {
    data->spare.fill(0x5A);
    // Only spare[0] and newPasswordInUse are reset by buildNewImage; the rest of the spare block
    // and the password survive.
    data->spare[0] = 0x01; // long press 0.5 s
    data->passwords.password.fill('7');
    data->passwords.newPasswordInUse = true;
    buildNewImage(*data, kSavedAt);
    // the long-press time goes back to its default with the other settings
    QCOMPARE(data->spare[0], quint8(0x00));
    // Read back through the setting, the reset byte 0x00 is shown as 2.0.
    QCOMPARE(settingText(*data, *findSetting(setting::LongPressTime)), QStringLiteral("2.0"));
    QCOMPARE(data->spare[15], quint8(0x5A));
    QCOMPARE(data->passwords.password[7], quint8('7'));
    QVERIFY(!data->passwords.newPasswordInUse);
}

// Each row writes before at address into a new image and expects normaliseImage to leave exactly
// after there and change nothing else.
void DataFileTest::normalise_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("squelch 0x0A reset") << addr::SquelchLevel << hexBytes("0A") << hexBytes("05");
    QTest::newRow("squelch 0x09 stays") << addr::SquelchLevel << hexBytes("09") << hexBytes("09");
    QTest::newRow("time-out 31 reset") << addr::TxTimeOut << hexBytes("1F") << hexBytes("0C");
    QTest::newRow("dropout 27 stays") << addr::ScanDropoutDelay << hexBytes("1B") << hexBytes("1B");
    // TxInhibit is checked as a whole byte rather than by fields within it, so 04 becomes 03.
    QTest::newRow("tx inhibit whole byte") << addr::TxInhibit << hexBytes("04") << hexBytes("03");
    QTest::newRow("fm 88-108 stays")
        << addr::FmScanLower << hexBytes("C0 0D E0 10") << hexBytes("C0 0D E0 10");
    QTest::newRow("fm 70-114 stays")
        << addr::FmScanLower << hexBytes("F0 0A D0 11") << hexBytes("F0 0A D0 11");
    // The four FM bytes are checked as a pair of limits. Outside the allowed range, equal or
    // reversed, they go back to the defaults newImage_defaults expects, while 88–108 and 70–114
    // stay.
    QTest::newRow("fm out of range reset")
        << addr::FmScanLower << hexBytes("10 00 20 00") << hexBytes("C0 0D E0 10");
    QTest::newRow("fm upper equal lower reset")
        << addr::FmScanLower << hexBytes("C0 0D C0 0D") << hexBytes("C0 0D E0 10");
    QTest::newRow("fm upper below lower reset")
        << addr::FmScanLower << hexBytes("E0 10 C0 0D") << hexBytes("C0 0D E0 10");
    QTest::newRow("signalling 0x27 low nibble cleared")
        << addr::DtmfSignalling << hexBytes("27") << hexBytes("20");
    QTest::newRow("signalling 0x22 stays")
        << addr::DtmfSignalling << hexBytes("22") << hexBytes("22");
    QTest::newRow("stun length 11 reset")
        << addr::DtmfStunLength << hexBytes("0B") << hexBytes("00");
    // Two bytes from Reserved13E are rewritten to FF whatever they held.
    QTest::newRow("13E and 13F forced FF")
        << addr::Reserved13E << hexBytes("00 12") << hexBytes("FF FF");
    // BandCode is rewritten from the model's band; for the first model that is F3, matching the
    // marker in newImage_defaults.
    QTest::newRow("band code follows band") << addr::BandCode << hexBytes("00") << hexBytes("F3");
}

void DataFileTest::normalise() {
    QFETCH(int, address);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    buildNewImage(*data, kSavedAt);
    std::copy(before.begin(), before.end(), data->image.begin() + address);
    // expected differs from the image only at the row's bytes, so a change normaliseImage makes
    // anywhere else fails the compare.
    Image expected = data->image;
    std::copy(after.begin(), after.end(), expected.begin() + address);
    normaliseImage(*data);
    QCOMPARE(toBytes(data->image), toBytes(expected));
}

void DataFileTest::saveThenOpen_roundTrip() {
    buildNewImage(*data, kSavedAt);
    // bytes nobody interprets come back as they went
    for (int a = 0; a < addr::BlockSize; ++a)
        data->image[a] = quint8(a);
    // Spare bytes and this image byte get values buildNewImage would not produce, so the round
    // trip must carry them through.
    data->image[0x150] = 0x42;
    data->spare.fill(0x33);
    data->spare[0] = 0x02; // long press 1.0 s
    const QByteArray spare = toBytes(data->spare);
    Document document(*data);
    // The write marks the document modified. A successful save clears that flag and takes the path
    // as the file name.
    document.write(addr::SquelchLevel, QByteArray(1, '\x03'), QStringLiteral("squelch"));
    QVERIFY(document.isModified());
    const QString path = dir.filePath(QStringLiteral("round.dat"));
    QVERIFY(document.save(path, kSavedAt).ok());
    QVERIFY(!document.isModified());
    QCOMPARE(document.fileName(), path);

    const QByteArray file = readAll(path);
    // The file is the header, the image and then the 16 spare bytes at its end.
    QCOMPARE(file.size(), datafile::FileSize);
    QCOMPARE(file.right(16), spare);
    QCOMPARE(file.mid(datafile::HeaderSize, addr::ImageSize), toBytes(document.image()));

    const Image saved = document.image();
    RadioData other;
    other.model = Catalogue::builtIn().firstModel();
    Document opened(other);
    // opened holds a pending change of its own; a successful open must replace it and drop the
    // undo history.
    opened.write(addr::SquelchLevel, QByteArray(1, '\x01'), QStringLiteral("squelch"));
    QVERIFY(opened.open(path).ok());
    QCOMPARE(toBytes(opened.image()), toBytes(saved));
    QCOMPARE(toBytes(opened.data().spare), spare);
    QVERIFY(!opened.isModified());
    QVERIFY(!opened.canUndo());
}

void DataFileTest::open_takesModelBandAndPassword() {
    // a VHF 200-260 image whose settings need repair
    data->model = Catalogue::builtIn().withModel(data->model, QStringLiteral("T47C"), 0xF1);
    buildNewImage(*data, kSavedAt);
    // 0x0A is reset by normaliseImage, so the 5 read back at squelch shows that opening normalises
    // the image.
    data->image[addr::SquelchLevel] = 0x0A;
    const QString path = dir.filePath(QStringLiteral("vhf.dat"));
    QVERIFY(writeDataFile(*data, path, kSavedAt).ok());

    RadioData other;
    other.model = Catalogue::builtIn().firstModel();
    // Opening replaces the first model set on other with the model and band named in the file's
    // header.
    QVERIFY(openDataFile(other, path).ok());
    QCOMPARE(other.model.name, QStringLiteral("K-904(VHF)"));
    QCOMPARE(other.model.bandText, QStringLiteral("200 - 260MHz"));
    QCOMPARE(other.model.band, (BandLimits{20000000, 26000000}));
    QCOMPARE(other.image[addr::SquelchLevel], quint8(5));
    QCOMPARE(toBytes(other.passwords.password),
             hexBytes("50 54 34 37 43 20 02 60")); // "PT47C" + band digits
}

void DataFileTest::open_failureChangesNothing_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<int>("kind");
    // A well-formed file: the header of the 400–520 row followed by zeroed image and spare bytes.
    // Each row below breaks one thing in it.
    const QByteArray good = hexBytes("50 54 34 37 43 40 05 20 E8 07 05 01 0C 1E FF FF")
                                .append(addr::ImageSize + 16, '\x00');
    QTest::newRow("missing file") << QByteArray() << int(DataFileResult::SystemError);
    QTest::newRow("shorter than header") << good.left(10) << int(DataFileResult::WrongSize);
    QTest::newRow("one byte short")
        << good.left(datafile::FileSize - 1) << int(DataFileResult::WrongSize);
    // a longer file is not read in part as if it were a data file
    QTest::newRow("one byte over") << good + '\0' << int(DataFileResult::WrongSize);
    QTest::newRow("a megabyte") << good + QByteArray(1 << 20, '\0')
                                << int(DataFileResult::WrongSize);
    // Other bytes at positions 1 to 4 of the header, including small letters, give UnknownModel.
    QTest::newRow("unknown model")
        << QByteArray(good).replace(1, 4, "T47D") << int(DataFileResult::UnknownModel);
    QTest::newRow("small-letter model")
        << QByteArray(good).replace(1, 4, "t47c") << int(DataFileResult::UnknownModel);
    // Positions 5 to 7 hold the band digits; a byte such as 4A there gives BadBandDigits.
    QTest::newRow("band digits not decimal") << QByteArray(good).replace(5, 3, hexBytes("4A 05 20"))
                                             << int(DataFileResult::BadBandDigits);
}

void DataFileTest::open_failureChangesNothing() {
    QFETCH(QByteArray, file);
    QFETCH(int, kind);
    buildNewImage(*data, kSavedAt);
    // Distinct values in image, spare and password make any overwrite by the failed open show in
    // the snapshot.
    data->image[0x150] = 0x77;
    data->spare.fill(0x44);
    data->passwords.password.fill('x');
    Document document(*data);
    // The write leaves the document modified with an undo step, which a failed open must keep;
    // canUndo checks that below.
    document.write(addr::SquelchLevel, QByteArray(1, '\x02'), QStringLiteral("squelch"));
    const Snapshot before(document);

    // The data tag keeps each row's file apart in the shared directory.
    const QString path = dir.filePath(QStringLiteral("bad-%1.dat").arg(QTest::currentDataTag()));
    if (!file.isEmpty()) writeAll(path, file);
    const DataFileResult result = document.open(path);
    QCOMPARE(int(result.kind), kind);
    // Every failure kind must describe itself with a non-empty message.
    QVERIFY(!describeDataFileResult(result, Language()).isEmpty());
    QVERIFY(Snapshot(document) == before);
    QVERIFY(document.canUndo());
}

void DataFileTest::save_failureKeepsChangedFlag() {
    Document document(*data);
    document.write(addr::SquelchLevel, QByteArray(1, '\x02'), QStringLiteral("squelch"));
    // The path names an existing folder, so the save fails as SystemError with the fileIsFolder
    // text. The folder stays, and the document stays modified with no file name.
    const DataFileResult result = document.save(dir.path(), kSavedAt); // a folder
    QCOMPARE(result.kind, DataFileResult::SystemError);
    QCOMPARE(describeDataFileResult(result, Language()), Language().fileIsFolder);
    QVERIFY(QFileInfo(dir.path()).isDir());
    QVERIFY(document.isModified());
    QVERIFY(document.fileName().isEmpty());
}

void DataFileTest::save_replacesLongerFile() {
    const QString path = dir.filePath(QStringLiteral("long.dat"));
    // A 2000-byte file written first must come out cut to FileSize, not merely overwritten in its
    // first bytes.
    writeAll(path, QByteArray(2000, 'z'));
    buildNewImage(*data, kSavedAt);
    QVERIFY(writeDataFile(*data, path, kSavedAt).ok());
    QCOMPARE(readAll(path).size(), datafile::FileSize);
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(DataFileTest)
#include "tst_datafile.moc"
