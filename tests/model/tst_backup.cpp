/*
 * Tests keeping the radio's data before a write: the backup file name built from the time, model
 * code, band and serial; the file itself, the image as read behind a 16-byte header; folders made
 * on the way; numbered names that never overwrite; a folder that cannot be made; and a write cut
 * off by a file size limit that leaves no file. It also tests the model-and-band match between
 * radio and document, and firstDifference. Every test builds the same Radio and uses the fixed
 * time kWhen, so the names can be compared exactly.
 */
#include "model/backup.h"
#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/filesizelimit.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"
#include "model/writecheck.h"

#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// Appears in each backup name as 20261212-131947.
const QDateTime kWhen(QDate(2026, 12, 12), QTime(13, 19, 47));

// The catalogue, and an image as a VHF 134-174 radio might send it: never normalised, so
// bytes the program would repair are still as the radio had them.
struct Radio {
    RadioData data;
    Image image{};
    Radio() {
        data.model = Catalogue::builtIn().firstModel();
        image.fill(0xFF);
        // 0xF0 is the 134-174 MHz band, as the name in the fileName test shows.
        image[addr::BandCode] = 0xF0;
        image[addr::SquelchLevel] = 0x0A; // out of range
        image[0x05] = 0x5A;
        // Only the letters and digits reach the name: "SN-0042/7" becomes SN00427.
        const QByteArray serial("SN-0042/7");
        std::copy(serial.begin(), serial.end(), image.begin() + addr::SerialNumber);
    }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    // An empty array on failure, so a missing file fails the comparison instead of the read.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileName();
    void keepsTheBytesAsSent();
    void neverOverwrites();
    void reportsAFolderItCannotMake();
    void fullDiskLeavesNoFile();
    void radioMatchesDocument_data();
    void radioMatchesDocument();
    void firstDifference();
};

void BackupTest::fileName() {
    Radio radio;
    QCOMPARE(
        backupFileName(Catalogue::builtIn().bands(), radio.image, QStringLiteral("T47C"), kWhen),
        QStringLiteral("20261212-131947_T47C_134-174MHz_SN00427.dat"));
    // With 0xFF at the band code the name falls back to 400-520MHz, and with no serial it has no
    // serial part.
    radio.image.fill(0xFF); // no serial number, unknown band code: the fourth band
    QCOMPARE(
        backupFileName(Catalogue::builtIn().bands(), radio.image, QStringLiteral("T47C"), kWhen),
        QStringLiteral("20261212-131947_T47C_400-520MHz.dat"));
}

void BackupTest::keepsTheBytesAsSent() {
    QTemporaryDir dir;
    // A folder that does not exist yet; keepBackup makes all of it.
    const QString folder = dir.filePath(QStringLiteral("made/on/the/way"));
    Radio radio;
    const BackupResult backup = keepBackup(Catalogue::builtIn().bands(), radio.image,
                                           QStringLiteral("T47C"), kWhen, folder);
    QVERIFY2(backup.ok(), qPrintable(backup.error));
    QCOMPARE(QFileInfo(backup.path).dir().absolutePath(), QDir(folder).absolutePath());
    const QByteArray file = readAll(backup.path);
    QCOMPARE(file.size(), datafile::FileSize);
    QCOMPARE(file.left(16), QByteArray::fromHex("50 54 34 37 43 13 41 74 EA 07 0C 0C 0D 13 FF FF"));
    // The image follows the 16 header bytes unchanged, including the out-of-range squelch.
    QCOMPARE(file.mid(16, addr::ImageSize),
             QByteArray(reinterpret_cast<const char*>(radio.image.data()), addr::ImageSize));

    // it opens as a data file of the radio's band
    RadioData opened;
    opened.model = Catalogue::builtIn().firstModel();
    // The band is taken from the file's image: opened starts as the first model, 400-520, and
    // comes out 134 - 174MHz.
    QVERIFY(openDataFile(opened, backup.path).ok());
    QCOMPARE(opened.model.bandText, QStringLiteral("134 - 174MHz"));
}

void BackupTest::neverOverwrites() {
    QTemporaryDir dir;
    Radio radio;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        // Byte 0 of the image is the file's byte 16, which tells the three files apart below.
        radio.image[0] = quint8(i);
        const BackupResult b = keepBackup(Catalogue::builtIn().bands(), radio.image,
                                          QStringLiteral("T47C"), kWhen, dir.path());
        QVERIFY(b.ok());
        paths << QFileInfo(b.path).fileName();
    }
    // All three fall in the same second, so the second and third names get -2 and -3.
    QCOMPARE(paths, QStringList({"20261212-131947_T47C_134-174MHz_SN00427.dat",
                                 "20261212-131947_T47C_134-174MHz_SN00427-2.dat",
                                 "20261212-131947_T47C_134-174MHz_SN00427-3.dat"}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(quint8(readAll(dir.filePath(paths[i])).at(16)), quint8(i));
}

void BackupTest::reportsAFolderItCannotMake() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Radio radio;
    const BackupResult b =
        keepBackup(Catalogue::builtIn().bands(), radio.image, QStringLiteral("T47C"), kWhen,
                   blocker + QStringLiteral("/backups"));
    QVERIFY(!b.ok());
    QVERIFY(b.path.isEmpty());
    QVERIFY2(b.error.startsWith(QDir::toNativeSeparators(blocker + QStringLiteral("/backups: "))),
             qPrintable(b.error));
}

// A file size limit stands for a full disk: the write fails part-way, as it would there.
void BackupTest::fullDiskLeavesNoFile() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    Radio radio;
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // as every program of ours does first thing, so that the limit fails the write
    ignoreFileSizeSignal();
    rlimit small = before;
    // 100 bytes is below the file size, so the write fails part-way through.
    small.rlim_cur = 100;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const BackupResult b = keepBackup(Catalogue::builtIn().bands(), radio.image,
                                      QStringLiteral("T47C"), kWhen, dir.path());
    // The limit is restored before any check, so a failing check cannot leave it in place.
    setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(!b.ok());
    QVERIFY(b.path.isEmpty());
    QVERIFY2(b.error.startsWith(QDir::toNativeSeparators(dir.path()) + QStringLiteral(": ")),
             qPrintable(b.error));
    // not the backup cut short, nor the hidden file it was written into
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
#else
    QSKIP("file size limits are a Unix seam");
#endif
}

void BackupTest::radioMatchesDocument_data() {
    QTest::addColumn<QString>("radioCode");
    QTest::addColumn<int>("radioBand");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("radioText");
    QTest::newRow("same model and band") << "T47C" << 0xF3 << true << "K-904(UHF), 400 - 520MHz";
    QTest::newRow("another band") << "T47C" << 0xF0 << false << "K-904(VHF), 134 - 174MHz";
    QTest::newRow("another model") << "X99Z" << 0xF3 << false << "X99Z, 400 - 520MHz";
}

void BackupTest::radioMatchesDocument() {
    QFETCH(QString, radioCode);
    QFETCH(int, radioBand);
    QFETCH(bool, matches);
    QFETCH(QString, radioText);
    RadioData document;
    document.model = Catalogue::builtIn().withModel(document.model, QStringLiteral("T47C"), 0xF3);
    Image radio{};
    radio[addr::BandCode] = quint8(radioBand);
    // A match needs both the model code and the band; either one differing fails it.
    QCOMPARE(::radioMatchesDocument(document.model, radioCode, radio), matches);
    QCOMPARE(radioKindText(radioCode, radio), radioText);
    QCOMPARE(documentKindText(document.model), QStringLiteral("K-904(UHF), 400 - 520MHz"));
}

void BackupTest::firstDifference() {
    Image sent{};
    Image back{};
    QCOMPARE(::firstDifference(sent, back), -1);
    back[addr::LeaveFactoryTime] = 1; // never written, never compared
    QCOMPARE(::firstDifference(sent, back), -1);
    back[0x19F] = 1;
    QCOMPARE(::firstDifference(sent, back), 0x19F);
    back[0x35] = 1;
    // The lowest differing address wins: with 0x19F and 0x35 both changed, the result is 0x35.
    QCOMPARE(::firstDifference(sent, back), 0x35);
}

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
