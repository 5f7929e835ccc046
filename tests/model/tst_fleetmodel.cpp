// What a fleet run is made of on the model side: unit ID lists and ranges, the pool that
// hands them out, the image each radio receives, and the log.

#include "bytes.h"

#include "model/catalogue.h"
#include "model/fleetimage.h"
#include "model/fleetlog.h"
#include "model/imagedefaults.h"
#include "model/settings.h"
#include "model/unitidpool.h"
#include "model/unitids.h"
#include "model/writecheck.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Turns IDs into their text so lists compare as QStringList; a BOT with an EOT shows as both codes
// joined by a space, as 101 901 below.
QStringList bots(const QList<UnitId>& ids) {
    QStringList out;
    for (const UnitId& id : ids)
        out << id.text();
    return out;
}

// A new image for the catalogue's first model at a fixed time, used as a fleet template and as a
// source of default bytes.
RadioData newData() {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    return data;
}

// Gives empty bytes when the file cannot be opened, so an absent log compares as empty.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FleetModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ranges_data();
    void ranges();
    void lists_data();
    void lists();
    void loadsFilesOrRanges();
    void poolSkipsGivenAndTakesBack();
    void radioKeepsItsOwn_data();
    void radioKeepsItsOwn();
    void unitIdStoredAsTheDtmfWindowStores();
    void identityOfRadio();
    void logHeadingOnceThenAppends();
    void givenIdsReadBack();
    void givenIdsReadRowByRow();
    void takenIdsKeepALineEach();
};

void FleetModelTest::ranges_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("first"); // the first IDs, or empty on an error
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error"); // a part of the error text
    QTest::newRow("plain") << "101-199" << QStringList{"101", "102"} << 99 << "";
    // Leading zeros in the first bound set the width every ID is padded to.
    QTest::newRow("width of the first kept") << "001-099" << QStringList{"001", "002"} << 99 << "";
    // The width is a minimum, not a cap: 8 to 11 gives 10 and 11 with two digits.
    QTest::newRow("grows past the width") << "8-11" << QStringList{"8", "9", "10", "11"} << 4 << "";
    QTest::newRow("blanks around") << " 5 - 6 " << QStringList{"5", "6"} << 2 << "";
    QTest::newRow("one ID") << "42-42" << QStringList{"42"} << 1 << "";
    QTest::newRow("backwards") << "20-10" << QStringList{} << 0 << "ends below";
    // 0 to 99999 is 100000 IDs, the most a range may give; 0 to 100000 is one too many.
    QTest::newRow("largest allowed") << "0-99999" << QStringList{"0", "1"} << 100000 << "";
    QTest::newRow("too many") << "0-100000" << QStringList{} << 0 << "more than 100000";
    // Seventeen digits are refused whatever the value; sixteen digits, in the next row, are the
    // most an ID may have.
    QTest::newRow("17 digits") << "00000000000000001-00000000000000002" << QStringList{} << 0
                               << "more than 16 digits";
    QTest::newRow("16 digits") << "9999999999999998-9999999999999999"
                               << QStringList{"9999999999999998", "9999999999999999"} << 2 << "";
    QTest::newRow("no range") << "10-" << QStringList{} << 0 << "no range";
    // Letters make the text no range at all rather than a bad range.
    QTest::newRow("letters") << "A1-A9" << QStringList{} << 0 << "no range";
}

void FleetModelTest::ranges() {
    QFETCH(QString, text);
    QFETCH(QStringList, first);
    QFETCH(int, count);
    QFETCH(QString, error);
    const UnitIdList list = unitIdRange(text);
    // An empty expected error is contained in any text, so the rows without an error check only
    // ok(), the count and the first IDs.
    QVERIFY2(list.error.contains(error), qPrintable(list.error));
    QCOMPARE(list.ok(), error.isEmpty());
    QCOMPARE(list.ids.size(), count);
    // Compares just the first IDs; for error rows first is empty and only the empty count is
    // checked.
    QCOMPARE(bots(list.ids.mid(0, first.size())), first);
}

void FleetModelTest::lists_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("error");
    QTest::newRow("one per line") << "101\n102\r\n103\n" << QStringList{"101", "102", "103"} << "";
    // A tab or a blank separates BOT from EOT; the text form joins them again with one space.
    QTest::newRow("BOT and EOT") << "101 901\n102\t902" << QStringList{"101 901", "102 902"} << "";
    QTest::newRow("comments and blanks")
        << "# the warehouse\n\n  101  \n#\n# 999\n102" << QStringList{"101", "102"} << "";
    QTest::newRow("hash codes are codes") << "#12\n*3#" << QStringList{"#12", "*3#"} << "";
    // Lower-case letters are stored as capitals.
    QTest::newRow("small letters as capitals") << "a1d" << QStringList{"A1D"} << "";
    QTest::newRow("duplicate") << "101\n102\n101" << QStringList{}
                               << "line 3: the ID 101 is given on line 1";
    QTest::newRow("not DTMF") << "101\n1E2" << QStringList{} << "line 2: \"1E2\" holds \"E\"";
    QTest::newRow("17 digits") << "12345678901234567" << QStringList{} << "more than 16 digits";
    // A line holds at most a BOT and an EOT; a third code is an error on that line.
    QTest::newRow("three codes") << "1 2 3" << QStringList{} << "line 1";
    QTest::newRow("nothing") << "# only a comment\n" << QStringList{} << "no IDs";
}

void FleetModelTest::lists() {
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    QFETCH(QString, error);
    const UnitIdList list = unitIdsFromText(text);
    QVERIFY2(list.error.contains(error), qPrintable(list.error));
    QCOMPARE(list.ok(), error.isEmpty());
    QCOMPARE(bots(list.ids), ids);
}

void FleetModelTest::loadsFilesOrRanges() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ids.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("7 70\n8\n");
    f.close();
    // A path to an existing file is read as a list, one BOT with optional EOT per line.
    QCOMPARE(bots(loadUnitIds(file).ids), (QStringList{"7 70", "8"}));
    // 3-4 names no file, so it is parsed as a range.
    QCOMPARE(bots(loadUnitIds(QStringLiteral("3-4")).ids), (QStringList{"3", "4"}));

    // a file named like a range is read as the file it is
    const QString rangeNamed = dir.filePath(QStringLiteral("1-2"));
    QFile g(rangeNamed);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("55\n");
    g.close();
    // The file named 1-2 holds 55, so reading it as a range would have given 1 and 2 instead.
    QCOMPARE(bots(loadUnitIds(rangeNamed).ids), QStringList{"55"});

    const UnitIdList missing = loadUnitIds(dir.filePath(QStringLiteral("none.txt")));
    QVERIFY(!missing.ok());
    // The error for a missing file names that file.
    QVERIFY(missing.error.contains(QStringLiteral("none.txt")));
    const UnitIdList folder = loadUnitIds(dir.path());
    // A folder is refused with an error that says so rather than being read.
    QVERIFY(folder.error.contains(QStringLiteral("folder")));
    QFile big(dir.filePath(QStringLiteral("big.txt")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte over MaxFileSize is refused with a size error.
    big.write(QByteArray(unitids::MaxFileSize + 1, '1'));
    big.close();
    QVERIFY(loadUnitIds(big.fileName()).error.contains(QStringLiteral("larger than")));
}

void FleetModelTest::poolSkipsGivenAndTakesBack() {
    // Range 1 to 4 minus the given 1 and 3 leaves 2 and 4, in order.
    UnitIdPool pool(unitIdRange(QStringLiteral("1-4")).ids,
                    {QStringLiteral("1"), QStringLiteral("3")});
    QCOMPARE(pool.remaining(), 2);
    const UnitId first = *pool.take();
    QCOMPARE(first.bot, QStringLiteral("2"));
    pool.giveBack(first); // the radio was refused: its ID is the next one again
    QCOMPARE(pool.take()->bot, QStringLiteral("2"));
    QCOMPARE(pool.take()->bot, QStringLiteral("4"));
    // take() tests false once every ID has been handed out.
    QVERIFY(!pool.take());

    // A default pool hands out no IDs but is never empty: take() still gives a value, an empty
    // unit ID.
    UnitIdPool none;
    QVERIFY(!none.handsOutIds());
    QVERIFY(none.take()->isEmpty()); // every radio keeps the template's codes
}

void FleetModelTest::radioKeepsItsOwn_data() {
    QTest::addColumn<bool>("keepUninterpreted");
    QTest::newRow("template everywhere") << false;
    QTest::newRow("radio's own bytes kept") << true;
}

void FleetModelTest::radioKeepsItsOwn() {
    QFETCH(bool, keepUninterpreted);
    RadioData fleetTemplate = newData();
    // A template byte in channel 3's record that the radio lacks, to show that channel data comes
    // from the template.
    fleetTemplate.image[addr::channelRecord(3)] = 0x25;
    Image radio{};
    // Fill the radio image with 5A so that any byte kept from the radio can be told apart from the
    // template's.
    radio.fill(0x5A);
    // The radio's own serial, which the fleet image must keep over the template's.
    applyEdit(radio, storeSerial(*findSetting(setting::Serial), QStringLiteral("SN0042")));

    const Image image = fleetImageFor(fleetTemplate, radio, keepUninterpreted);
    QCOMPARE(settingText(image, *findSetting(setting::Serial)).trimmed(), QStringLiteral("SN0042"));
    QCOMPARE(image[addr::channelRecord(3)], quint8(0x25));
    // Settings, the BOT code and the band code all come from the template, not the radio.
    QCOMPARE(image[addr::SquelchLevel], fleetTemplate.image[addr::SquelchLevel]);
    QCOMPARE(image[addr::DtmfBotCode], fleetTemplate.image[addr::DtmfBotCode]);
    QCOMPARE(image[addr::BandCode], fleetTemplate.image[addr::BandCode]);
    // the bytes no window edits: 0x000-0x00F, 0x110-0x11F, 0x12B, 0x130-0x131,
    // 0x150-0x16F and 0x178-0x17F
    for (int a : {0x000, 0x00F, 0x110, 0x11F, 0x12B, 0x130, 0x131, 0x150, 0x16F, 0x178, 0x17F}) {
        // Only in keepUninterpreted mode do these bytes keep the radio's 5A; otherwise they come
        // from the template.
        const quint8 expected = keepUninterpreted ? 0x5A : fleetTemplate.image[size_t(a)];
        QVERIFY2(image[size_t(a)] == expected, qPrintable(QString::number(a, 16)));
    }
    // Addresses at the edges of the edited areas, next to the uncovered ones, take the template in
    // both modes.
    for (int a : {0x010, 0x10F, 0x120, 0x12A, 0x12C, 0x132, 0x13E, 0x14F, 0x170, 0x177, 0x190})
        QVERIFY2(image[size_t(a)] == fleetTemplate.image[size_t(a)],
                 qPrintable(QString::number(a, 16)));
}

void FleetModelTest::unitIdStoredAsTheDtmfWindowStores() {
    Image image = newData().image; // BOT 123456, no EOT
    const Setting& bot = *findSetting(setting::BotCode);
    const Setting& eot = *findSetting(setting::EotCode);
    const Image before = image;
    // An empty unit ID leaves every byte as it was.
    applyUnitId(image, {});
    QCOMPARE(toBytes(image), toBytes(before));

    // {} as the EOT means the radio gets no EOT code.
    applyUnitId(image, {QStringLiteral("12#*AD"), {}});
    QCOMPARE(settingText(image, bot), QStringLiteral("12#*AD"));
    QCOMPARE(image[addr::DtmfBotLength], quint8(6));
    // Two digits per byte, # stored as E and * as F: 12#*AD packs into 12 EF AD, and the length
    // byte holds the digit count 6.
    QCOMPARE(toBytes(image).mid(addr::DtmfBotCode, 3), hexBytes("12 EF AD"));
    QCOMPARE(settingText(image, eot), QString());

    applyUnitId(image, {QStringLiteral("7"), QStringLiteral("905")});
    QCOMPARE(settingText(image, bot), QStringLiteral("7"));
    QCOMPARE(settingText(image, eot), QStringLiteral("905"));
    // The EOT length byte holds the three digits of 905.
    QCOMPARE(image[addr::DtmfEotLength], quint8(3));
}

void FleetModelTest::identityOfRadio() {
    Image image = newData().image;
    image[addr::BandCode] = band::Vhf134;
    // The leading blank of the serial is trimmed in the identity.
    applyEdit(image, storeSerial(*findSetting(setting::Serial), QStringLiteral(" AB12")));
    const RadioIdentity radio = ::identityOfRadio(QStringLiteral("T47C"), image);
    QCOMPARE(radio.model, QStringLiteral("K-904(VHF)"));
    QCOMPARE(radio.band, QStringLiteral("134 - 174MHz"));
    QCOMPARE(radio.serial, QStringLiteral("AB12"));
    // A model code the catalogue does not know is reported as the code itself.
    QCOMPARE(::identityOfRadio(QStringLiteral("X99Z"), image).model, QStringLiteral("X99Z"));
}

void FleetModelTest::logHeadingOnceThenAppends() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    QFile empty(path);
    QVERIFY(empty.open(QIODevice::WriteOnly)); // an empty file is a new log
    empty.close();
    FleetLogRow row;
    row.when = QDateTime(QDate(2024, 5, 1), QTime(9, 8, 7));
    row.port = QStringLiteral("ttyUSB0");
    row.model = QStringLiteral("K-904(UHF)");
    row.band = QStringLiteral("400 - 520MHz");
    row.serial = QStringLiteral("SN1");
    row.unitId = QStringLiteral("101 901");
    row.backupFile = QStringLiteral("/b/x.dat");
    // A result containing a comma is quoted in the CSV row.
    row.result = QStringLiteral("failed: The radio stopped answering at block 3 of 52, then");
    // Seconds are written with one decimal: 12.34 becomes 12.3.
    row.seconds = 12.34;
    row.templateFile = QStringLiteral("/t/shop.dat (unsaved changes)");
    // An empty string from appendFleetLog means the row was written.
    QCOMPARE(appendFleetLog(path, row), QString());
    row.serial = QStringLiteral("SN2");
    row.result = QString::fromLatin1(fleetresult::Verified);
    QCOMPARE(appendFleetLog(path, row), QString());
    // The empty file counts as a new log, so the heading comes once, before the first row, and the
    // second row is appended without it.
    QCOMPARE(readFile(path),
             QByteArray("Date-time,Port,Model,Band,Serial,Unit ID,Backup,Result,Seconds,"
                        "Template\n"
                        "2024-05-01 09:08:07,ttyUSB0,K-904(UHF),400 - 520MHz,SN1,101 901,/b/x.dat,"
                        "\"failed: The radio stopped answering at block 3 of 52, then\",12.3,"
                        "/t/shop.dat (unsaved changes)\n"
                        "2024-05-01 09:08:07,ttyUSB0,K-904(UHF),400 - 520MHz,SN2,101 901,/b/x.dat,"
                        "written and verified,12.3,/t/shop.dat (unsaved changes)\n"));
    // A path in a folder that does not exist gives a non-empty error.
    QVERIFY(!appendFleetLog(dir.filePath(QStringLiteral("no/such/log.csv")), row).isEmpty());
}

void FleetModelTest::givenIdsReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    QCOMPARE(givenUnitIds(path), QSet<QString>()); // no log yet
    FleetLogRow row;
    // A row with an empty unit ID adds no ID to the set.
    for (const char* id : {"101 901", "", "#7", "102"}) {
        row.unitId = QString::fromLatin1(id);
        QCOMPARE(appendFleetLog(path, row), QString());
    }
    // Only the BOT of each row counts: 101 901 gives 101.
    QCOMPARE(givenUnitIds(path), (QSet<QString>{"101", "#7", "102"}));
    QString error;
    // A folder as the log path fills the error text.
    givenUnitIds(dir.path(), &error);
    QVERIFY(!error.isEmpty());
}

void FleetModelTest::givenIdsReadRowByRow() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    FleetLogRow row;
    // a reason over two lines, with quotes: the row goes on to its ID and the next row
    row.result = QStringLiteral("failed: \"odd\"\nsecond line");
    for (const char* id : {"101", "102 902", "103"}) {
        row.unitId = QString::fromLatin1(id);
        QCOMPARE(appendFleetLog(path, row), QString());
    }
    QCOMPARE(givenUnitIds(path), (QSet<QString>{"101", "102", "103"}));
    // only the IDs a run may hand out are kept
    const QSet<QString> among{"102", "104"};
    // among restricts the result to IDs the run may hand out: 102 is kept, 101 and 103 are
    // dropped.
    QCOMPARE(givenUnitIds(path, nullptr, &among), QSet<QString>{"102"});

    // a quote never closed would take the rest of the file as one row
    QFile log(path);
    QVERIFY(log.open(QIODevice::Append));
    log.write("2024-05-01 09:08:07,ttyUSB0,,,,\"104,\n");
    for (int i = 0; i < 5000; ++i)
        log.write("2024-05-01 09:08:07,ttyUSB0,K-904(UHF),400 - 520MHz,SN1,105,/b/x.dat\n");
    log.close();
    QString error;
    givenUnitIds(path, &error);
    QVERIFY2(error.endsWith(QStringLiteral("line 8 is longer than any row of a fleet log")),
             qPrintable(error));
}

void FleetModelTest::takenIdsKeepALineEach() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.csv"));
    // Without a taken-IDs file, nothing has been taken.
    QCOMPARE(takenUnitIds(log), QStringList()); // none taken yet
    QCOMPARE(takeUnitId(log, QStringLiteral("101 901")), QString());
    // what a write the disk cut short left, without its line end
    QFile taken(takenIdsPath(log));
    QVERIFY(taken.open(QIODevice::Append));
    // A partial line with no line end, as left by a cut-short write.
    taken.write("10");
    taken.close();
    // The next take starts on a new line, so 10 and 102 stay separate entries.
    QCOMPARE(takeUnitId(log, QStringLiteral("102")), QString());
    QCOMPARE(takeUnitId(log, QStringLiteral("101 901")), QString());
    // 101 901, taken twice, is listed once, in the order first taken.
    QCOMPARE(takenUnitIds(log), (QStringList{"101 901", "10", "102"}));
    const QSet<QString> among{"102"};
    // The among filter applies here as it does to the log.
    QCOMPARE(takenUnitIds(log, nullptr, &among), QStringList{"102"});
    // A log path in a missing folder makes takeUnitId return an error.
    QVERIFY(!takeUnitId(dir.filePath(QStringLiteral("no/such/log.csv")), QStringLiteral("1"))
                 .isEmpty());
}

QTEST_GUILESS_MAIN(FleetModelTest)
#include "tst_fleetmodel.moc"
