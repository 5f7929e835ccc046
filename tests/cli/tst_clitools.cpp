/*
 * Drives the command-line tool's diff, export-csv, import-csv, read and write verbs and checks
 * exit codes, standard output, standard error and the files they leave. All files live in one
 * temporary folder; a.dat and its copy b.dat come from initTestCase. Later slots reuse files that
 * earlier ones made (diffJson reads d.dat, made in diffOutputAndExitCodes), so they depend on
 * QtTest running the slots in declared order. CSV imports are checked against reports built line
 * by line, and the channels that were stored are read back through info --json. On Unix the read
 * and write tests pass a SimRadio's path as --port and compare the bytes the radio ends up with.
 */
#include "clirun.h"
#include "model/catalogue.h"

#include "model/channelcsv.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "listfixtures.h"

#ifdef Q_OS_UNIX
#include "linkfixtures.h"
#include "simradio.h"
#endif

namespace {

// A malformed or empty output gives an empty object, so the field lookups after it fail the
// comparison rather than crash.
QJsonObject json(const QByteArray& out) {
    return QJsonDocument::fromJson(out).object();
}

// A radio's image as it might hold it: the new-image defaults of its band, and bytes the
// program repairs when it takes an image (a squelch level out of range, a serial number
// with characters it does not show).
Image unrepairedImage(quint8 bandCode) {
    RadioData data;
    // The catalogue's T47C model at the given band code; the band code also picks the band range
    // that later appears in backup names.
    data.model = Catalogue::builtIn().withModel(data.model, QStringLiteral("T47C"), bandCode);
    // A fixed date and time, so the built image does not depend on the clock of the run.
    buildNewImage(data, QDateTime(QDate(2023, 2, 3), QTime(4, 5, 6)));
    Image image = data.image;
    // Squelch 0x0A is the out-of-range level; readKeepsTheRadioBytes expects the data file to hold
    // 5 after the repair and the backup to keep 0x0A.
    image[addr::SquelchLevel] = 0x0A;
    image[0x05] = 0x5A;
    const QByteArray serial("SN-7");
    // Copies only the four characters of SN-7, with no terminating zero; the backup name later
    // ends in SN7, without the hyphen.
    std::copy(serial.begin(), serial.end(), image.begin() + addr::SerialNumber);
    return image;
}

} // namespace

// The Unix-only slots need SimRadio and the link fixtures, which the include block also pulls in
// only on Unix.
class CliToolsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void diffOutputAndExitCodes();
    void diffJson();
    void diffUsageAndTrouble_data();
    void diffUsageAndTrouble();
    void csvRoundTripKeepsEveryChannel();
    void importReportsAndStrict();
    void importFailures_data();
    void importFailures();
    void importInOrder_data();
    void importInOrder();
    void importListFixtures_data();
    void importListFixtures();
    void dealerLists_data();
    void dealerLists();
#ifdef Q_OS_UNIX
    void readKeepsTheRadioBytes();
    void writeRefusesARadioOfAnotherBand();
    void writeKeepsEachRadiosSerialNumber();
    void writeOfARadioThatCannotBeRead_data();
    void writeOfARadioThatCannotBeRead();
    void writeAgainAfterACutOff();
    void verifyCatchesAWrongByte();
    void linkErrorsSayWhatHappened_data();
    void linkErrorsSayWhatHappened();
#endif

private:
    // Every test names its files through this helper, so they all land in the same temporary
    // folder and can see one another's files.
    QString file(const QString& name) const {
        return dir.filePath(name);
    }
    QTemporaryDir dir;
};

namespace {

// The report's lines of what holds for the whole list.
QString noteLines(const QStringList& notes) {
    // Each note becomes its own "note: " line, in the order given, which is the order the report
    // prints them.
    QString lines;
    for (const QString& note : notes)
        lines += QStringLiteral("note: ") + note + u'\n';
    return lines;
}

// zero.csv and the other lists of two columns say this of the columns they lack
const QStringList kBareList{listnote::NoSkip, listnote::NoPower, listnote::NoMode,
                            listnote::NoTone};

} // namespace

// names.csv has no Location column and zero.csv numbers its rows from 0; importFailures and
// importInOrder rely on both.
void CliToolsTest::initTestCase() {
    QVERIFY(dir.isValid());
    QVERIFY(cli({"new", "-o", file("a.dat")}).exitCode == 0);
    // b.dat is a byte copy of a.dat, so diff must find the two equal.
    QVERIFY(QFile::copy(file("a.dat"), file("b.dat")));
    QFile names(file("names.csv"));
    QVERIFY(names.open(QIODevice::WriteOnly));
    names.write("Name,Frequency\nA,440.0\n");
    QFile zero(file("zero.csv"));
    QVERIFY(zero.open(QIODevice::WriteOnly));
    zero.write("Location,Frequency\n0,440.0\n1,441.0\n2,442.0\n");
}

void CliToolsTest::diffOutputAndExitCodes() {
    const Run same = cli({"diff", file("a.dat"), file("b.dat")});
    QCOMPARE(same.exitCode, 0);
    // Files that are equal give exit 0 and print nothing at all.
    QVERIFY(same.out.isEmpty());

    QVERIFY(QFile::copy(file("a.dat"), file("c.dat")));
    // c.dat is changed in place; it then differs from a.dat in channel 3 and in four settings.
    QCOMPARE(cli({"set", file("c.dat"), "ch3.rx=446.00625", "ch3.rxTone=D023N", "key1=Scan",
                  "longPressTime=0.5", "squelch=2"})
                 .exitCode,
             0);
    // d.dat gets the same channel 3 receive frequency as c.dat but a CTCSS tone in place of DCS.
    QCOMPARE(cli({"set", file("a.dat"), "-o", file("d.dat"), "ch3.rx=446.00625", "ch3.rxTone=67.0"})
                 .exitCode,
             0);
    // ch3 rx is missing from the expected output because both files set it to 446.00625; only the
    // rx tone of channel 3 and the four changed settings differ.
    const Run differ = cli({"diff", file("d.dat"), file("c.dat")});
    QCOMPARE(differ.exitCode, 1);
    // settings by the names `set` takes, with the words `info` shows
    QCOMPARE(differ.out, QByteArray("ch3 rxTone: 67.0 -> D023N\nkey1: Momentary Monitor -> Scan\n"
                                    "longPressTime: 2.0 -> 0.5\nsquelch: 5 -> 2\n"));
}

// Compares a.dat with d.dat from diffOutputAndExitCodes; a.dat has channel 3 unused, so its side
// of the first difference is "-".
void CliToolsTest::diffJson() {
    const Run run = cli({"diff", file("a.dat"), file("d.dat"), "--json"});
    QCOMPARE(run.exitCode, 1);
    const QJsonObject result = json(run.out);
    // toBool(true) defaults to true, so a missing "equal" field fails this check instead of
    // passing it.
    QCOMPARE(result[u"equal"].toBool(true), false);
    const QJsonArray list = result[u"differences"].toArray();
    QVERIFY(!list.isEmpty());
    QCOMPARE(list[0].toObject(),
             QJsonObject({{"field", "ch3 rx"}, {"before", "-"}, {"after", "446.00625"}}));
    const Run same = cli({"diff", file("a.dat"), file("b.dat"), "--json"});
    QCOMPARE(same.exitCode, 0);
    // Equal files still carry an empty differences array, not a missing one.
    QCOMPARE(json(same.out), QJsonObject({{"equal", true}, {"differences", QJsonArray()}}));
}

// The unknown option only has to be named in the message; "missing.dat" is never created.
void CliToolsTest::diffUsageAndTrouble_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("one file") << QStringList{"a.dat"} << "Give two data files.";
    QTest::newRow("three files") << QStringList{"a.dat", "b.dat", "c.dat"}
                                 << "Give two data files.";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate", "a.dat", "b.dat"} << "frobnicate";
    QTest::newRow("missing file") << QStringList{"a.dat", "missing.dat"} << "missing.dat";
}

void CliToolsTest::diffUsageAndTrouble() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QStringList full{"diff"};
    // Only arguments ending in .dat become paths in the temporary folder; the option stays as
    // typed.
    for (const QString& a : args)
        full << (a.endsWith(u".dat") ? file(a) : a);
    const Run run = cli(full);
    // Every row, including a missing file, is exit 2 for diff, whereas import-csv gives 1 for a
    // missing CSV file.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

// Four channels with DCS and CTCSS tones, a split, an empty tx and on/off flags; exporting and
// importing them into a new file must give the same channels in info --json.
void CliToolsTest::csvRoundTripKeepsEveryChannel() {
    const QString source = file("channels.dat");
    QCOMPARE(cli({"set",
                  file("a.dat"),
                  "-o",
                  source,
                  "ch1.rx=446.00625",
                  "ch1.rxTone=D023N",
                  "ch1.txTone=D023I",
                  "ch1.bandwidth=Narrow",
                  "ch2.rx=440.1",
                  "ch2.tx=445.1",
                  "ch2.txTone=67.0",
                  "ch2.power=Low",
                  "ch7.rx=430",
                  "ch7.tx=",
                  "ch7.rxTone=D754N",
                  "ch7.busyLock=Yes",
                  "ch7.pttId=On",
                  "ch16.rx=519.99375",
                  "ch16.tx=400",
                  "ch16.rxTone=254.1",
                  "ch16.txTone=D731I",
                  "ch16.epilogue=OFF",
                  "ch16.compander=Yes",
                  "ch16.scanAdd=Yes"})
                 .exitCode,
             0);
    const QString csv = file("channels.csv");
    QCOMPARE(cli({"export-csv", source, "-o", csv}).exitCode, 0);
    // Five newlines for four channels, one more line than there are channels.
    QCOMPARE(readAll(csv).count('\n'), 5);
    // without -o the list goes to standard output
    QCOMPARE(cli({"export-csv", source}).out, readAll(csv));

    const QString target = file("imported.dat");
    QCOMPARE(cli({"new", "-o", target}).exitCode, 0);
    // --strict turns any skipped row into a failure, so exit 0 here also shows that every exported
    // row can be imported again.
    const Run import = cli({"import-csv", target, csv, "--strict"});
    QCOMPARE(import.exitCode, 0);
    QVERIFY2(import.out.endsWith("4 imported, 0 skipped, 0 removed\n"), import.out.constData());
    const auto channels = [](const QString& path) {
        return json(cli({"info", path, "--json"}).out)[u"channels"].toArray();
    };
    QCOMPARE(channels(target).size(), 4);
    // The whole JSON array is compared, so any field lost in the round trip fails the test.
    QCOMPARE(channels(target), channels(source));
}

void CliToolsTest::importReportsAndStrict() {
    const QString target = file("strict.dat");
    // ch2 and ch9 are set in the target so that --replace has channels to remove.
    QCOMPARE(cli({"set", file("a.dat"), "-o", target, "ch2.rx=460", "ch9.rx=450"}).exitCode, 0);
    const QByteArray before = readAll(target);
    const QString csv = file("mixed.csv");
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Row 1 is off the frequency step, row 2 is outside the band, and row 3 names channel 17.
    f.write("Location,Frequency,Mode\n1,446.0062,FM\n2,145.5,FM\n17,446.0,FM\n");
    f.close();

    // With --strict, any skipped row gives exit 1 and "Nothing written", and the target stays the
    // same byte for byte.
    const Run strict = cli({"import-csv", target, csv, "--strict", "--replace"});
    QCOMPARE(strict.exitCode, 1);
    QVERIFY2(strict.err.contains("Nothing written"), qPrintable(strict.err));
    QCOMPARE(readAll(target), before);

    // The loose run writes to loose.dat through -o, so the target keeps its bytes here as well.
    const Run loose = cli({"import-csv", target, csv, "--replace", "-o", file("loose.dat")});
    QCOMPARE(loose.exitCode, 0);
    // 446.0062 is stored as 446.00500, which info then reports; the notes leave out NoMode because
    // this list has a Mode column.
    QCOMPARE(QString::fromUtf8(loose.out),
             QStringLiteral("line 2 ch1: imported (snapped 446.0062 -> 446.00500)\n"
                            "line 3 ch2: skipped, frequency \"145.5\" is outside the band, "
                            "400.00000 to 520.00000 MHz\n"
                            "line 4: skipped, location \"17\" is not a channel from 1 to 16\n"
                            // replacing keeps nothing the list does not import, the
                            // channel of a skipped row included
                            "ch2: removed\n"
                            "ch9: removed\n") +
                 noteLines({listnote::NoSkip, listnote::NoPower, listnote::NoTone}) +
                 QStringLiteral("1 imported, 2 skipped, 2 removed\n"));
    QCOMPARE(readAll(target), before);
    const QJsonArray channels =
        json(cli({"info", file("loose.dat"), "--json"}).out)[u"channels"].toArray();
    // Only channel 1 survives: ch2 and ch9 were removed and no other row imported.
    QCOMPARE(channels.size(), 1);
    QCOMPARE(channels[0].toObject()[u"rx"].toString(), QStringLiteral("446.00500"));
}

// In importFailures, arguments that contain a dot become test paths, while option values such as
// 0, x and 17 stay as typed.
void CliToolsTest::importFailures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no CSV file given")
        << QStringList{"a.dat"} << 2 << "Give a data file and a CSV file.";
    QTest::newRow("missing CSV file") << QStringList{"a.dat", "missing.csv"} << 1 << "missing.csv";
    QTest::newRow("not a channel list")
        << QStringList{"a.dat", "names.csv"} << 1 << "names no Location";
    // refused, naming the file, for whichever reason its bytes give (its times may hold
    // a quote that is never closed)
    QTest::newRow("a data file for a channel list")
        << QStringList{"a.dat", "a.dat"} << 1 << "a.dat: ";
    // The same names.csv as the row above, here checking that the message carries the hint toward
    // --in-order.
    QTest::newRow("no Location column names the way out")
        << QStringList{"a.dat", "names.csv"} << 1
        << "names no Location column (--in-order takes its rows in file order)";
    // --first alone is misuse, exit 2, unlike an unreadable list, which gives exit 1.
    QTest::newRow("--first without --in-order")
        << QStringList{"a.dat", "zero.csv", "--first", "2"} << 2 << "--first goes with --in-order.";
    QTest::newRow("--first 0") << QStringList{"a.dat", "zero.csv", "--in-order", "--first", "0"}
                               << 2 << "--first takes a channel number, not \"0\".";
    QTest::newRow("--first no number")
        << QStringList{"a.dat", "zero.csv", "--in-order", "--first", "x"} << 2
        << "--first takes a channel number, not \"x\".";
    // 17 is one past the 16 channels, so it is refused before any row is read.
    QTest::newRow("--first past the last channel")
        << QStringList{"a.dat", "zero.csv", "--in-order", "--first", "17"} << 2
        << "--first 17: the radio's last channel is 16.";
}

void CliToolsTest::importFailures() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QStringList full{"import-csv"};
    // file names are the test's files; options and their values stay as they are
    for (const QString& a : args)
        full << (a.contains(u'.') ? file(a) : a);
    // No -o is given, so the import works on a.dat itself; after every failure it must be byte for
    // byte as before.
    const QByteArray before = readAll(file("a.dat"));
    const Run run = cli(full);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(readAll(file("a.dat")), before);
}

// zero.csv numbers its three rows 0, 1 and 2.
void CliToolsTest::importInOrder_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("channels"); // "3 442.00000" for each channel in use
    QTest::addColumn<QString>("hint");         // on standard error
    // By location, row 0 has no channel and rows 1 and 2 keep their numbers; the hint on standard
    // error points to --in-order.
    QTest::newRow("by location, the row at 0 is skipped")
        << QStringList{}
        << QStringLiteral("line 2: skipped, location \"0\" is not a channel from 1 to 16\n"
                          "line 3 ch1: imported\nline 4 ch2: imported\n") +
               noteLines(kBareList) + QStringLiteral("2 imported, 1 skipped, 0 removed\n")
        << QStringList{"1 441.00000", "2 442.00000"}
        << "zero.csv: the list starts at location 0 (--in-order takes its rows in file order)";
    // In file order the rows fill channels 1 to 3 with 440, 441 and 442 MHz, and no hint is
    // printed.
    QTest::newRow("in order from channel 1")
        << QStringList{"--in-order"}
        << QStringLiteral("line 2 ch1: imported\nline 3 ch2: imported\nline 4 ch3: imported\n") +
               noteLines(kBareList) + QStringLiteral("3 imported, 0 skipped, 0 removed\n")
        << QStringList{"1 440.00000", "2 441.00000", "3 442.00000"} << QString();
    // --first 15 would put the three rows at 15, 16 and 17; 17 does not exist, so only the last
    // row is skipped.
    QTest::newRow("in order from channel 15, the third row has no channel")
        << QStringList{"--in-order", "--first", "15"}
        << QStringLiteral("line 2 ch15: imported\nline 3 ch16: imported\n"
                          "line 4: skipped, channel 17 would come after the last channel, 16\n") +
               noteLines(kBareList) + QStringLiteral("2 imported, 1 skipped, 0 removed\n")
        << QStringList{"15 440.00000", "16 441.00000"} << QString();
}

void CliToolsTest::importInOrder() {
    QFETCH(QStringList, options);
    QFETCH(QString, report);
    QFETCH(QStringList, channels);
    QFETCH(QString, hint);
    const QString out = file("inorder.dat");
    // Removed first, so a file left by the previous row cannot satisfy the channel check.
    QFile::remove(out);
    const Run run =
        cli(QStringList{"import-csv", file("a.dat"), file("zero.csv"), "-o", out} + options);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.out), report);
    // When no hint is expected, standard error must not mention --in-order at all.
    if (hint.isEmpty())
        QVERIFY2(!run.err.contains(u"--in-order"), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(hint), qPrintable(run.err));
    // Each channel in use becomes "number rx", in the order info lists them, to compare with the
    // row's list.
    QStringList inUse;
    for (const QJsonValue ch : json(cli({"info", out, "--json"}).out)[u"channels"].toArray())
        inUse << QStringLiteral("%1 %2")
                     .arg(ch.toObject()[u"number"].toInt())
                     .arg(ch.toObject()[u"rx"].toString());
    QCOMPARE(inUse, channels);
}

// Lists as other programs and cut-off copies leave them: each imports as a spreadsheet
// reads it, or names the line it cannot read; --strict then writes nothing.
void CliToolsTest::importListFixtures_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("report"); // standard output without --strict
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("error"); // the list refused as a whole
    // All the fixture rows except the last use this four-column header, with a Name column the
    // radio does not store.
    const QByteArray header = "Location,Name,Frequency,Mode";
    const QStringList notes{listnote::NoSkip, listnote::NoPower, listnote::NoTone};
    // The report for the fixtures where both channels import; only the line endings or the quoting
    // differ between them.
    const QString both = QStringLiteral("line 2 ch1: imported\nline 3 ch2: imported\n") +
                         noteLines(notes + QStringList{listnote::namesDropped(2, 0)}) +
                         QStringLiteral("2 imported, 0 skipped, 0 removed\n");
    const QStringList two{"1 446.01250", "2 446.02500"};
    // A bare quote inside an unquoted field is read as text, so both names import, as a
    // spreadsheet would read them.
    QTest::newRow("quote inside a name")
        << header + "\n1,5\" whip,446.0125,FM\n2,7\" whip,446.025,FM\n"
        << both << two << QString();
    // A CR alone, and a mix of CRLF, CR and LF, each end a row.
    QTest::newRow("CR only") << header + "\r1,a,446.0125,FM\r2,b,446.025,FM\r" << both << two
                             << QString();
    QTest::newRow("mixed line ends") << header + "\r\n1,a,446.0125,FM\r2,b,446.025,FM\n"
                                     << both << two << QString();
    // The last row, "2,b", has 2 of 4 fields and ends before Frequency, so it is skipped while the
    // row above still imports.
    QTest::newRow("last row cut off")
        << header + "\n1,a,446.0125,FM\n2,b"
        << QStringLiteral("line 2 ch1: imported\n"
                          "line 3 ch2: skipped, the row has 2 of 4 fields: it ends before its "
                          "Frequency column\n") +
               noteLines(notes + QStringList{listnote::namesDropped(1, 0)}) +
               QStringLiteral("1 imported, 1 skipped, 0 removed\n")
        << QStringList{"1 446.01250"} << QString();
    QTest::newRow("a quote never closed")
        << header + "\n1,a,446.0125,FM\n2,\"b,446.025,FM\n3,c,446.0375,FM\n"
        << QString() << QStringList{} << "line 3 opens a quote that is never closed";
    // far more rows than channels: the first are listed, the rest counted
    const int rows = MaxListedCsvRows + 500;
    // Every row is "1", which has no Frequency field.
    QByteArray tiny = "Location,Frequency\n";
    QString report =
        QStringLiteral("line 2 ch1: skipped, the row has 1 of 2 fields: it ends before its "
                       "Frequency column\n");
    for (int i = 1; i < rows; ++i) {
        tiny += "1\n";
        if (i < MaxListedCsvRows)
            report +=
                QStringLiteral("line %1 ch1: skipped, the channel is already given in line 2\n")
                    .arg(i + 2);
    }
    tiny += "1\n";
    report += QStringLiteral("... 500 more skipped rows not listed\n") + noteLines(kBareList) +
              QStringLiteral("0 imported, %1 skipped, 0 removed\n").arg(rows);
    // Every row is skipped, so nothing is imported and there is no error.
    QTest::newRow("many tiny rows") << tiny << report << QStringList{} << QString();
}

void CliToolsTest::importListFixtures() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, report);
    QFETCH(QStringList, channels);
    QFETCH(QString, error);
    const QString list = file("fixture.csv");
    QFile f(list);
    // Truncate keeps a longer earlier fixture from leaving its tail in the file.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(csv);
    f.close();
    const QString out = file("fixture.dat");
    QFile::remove(out);

    const Run run = cli({"import-csv", file("a.dat"), list, "-o", out});
    // Exit 1 only when the whole list is refused; skipped rows alone still give 0.
    QCOMPARE(run.exitCode, error.isEmpty() ? 0 : 1);
    QCOMPARE(QString::fromUtf8(run.out), report);
    // Containing an empty string is always true, so rows without an error pass this check.
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    QStringList inUse;
    for (const QJsonValue ch : json(cli({"info", out, "--json"}).out)[u"channels"].toArray())
        inUse << QStringLiteral("%1 %2")
                     .arg(ch.toObject()[u"number"].toInt())
                     .arg(ch.toObject()[u"rx"].toString());
    QCOMPARE(inUse, channels);

    const QString strictOut = file("strict-fixture.dat");
    QFile::remove(strictOut);
    const Run strict = cli({"import-csv", file("a.dat"), list, "-o", strictOut, "--strict"});
    // A list is clean when nothing was refused or skipped; only then may --strict succeed and
    // write its output file.
    const bool clean = error.isEmpty() && !report.contains(u": skipped,");
    QCOMPARE(strict.exitCode, clean ? 0 : 1);
    QCOMPARE(QFile::exists(strictOut), clean);
}

// The lists dealers get (listfixtures.h), through the tool: each row's line, channel and fate
// as the report gives it, the notes once, and the channels the data file then holds.
void CliToolsTest::dealerLists_data() {
    // The column holds the index into dealerListFixtures, which the test builds again to read the
    // fixture.
    QTest::addColumn<int>("fixture");
    const QList<ListFixture> fixtures = dealerListFixtures();
    for (int i = 0; i < fixtures.size(); ++i)
        QTest::newRow(fixtures[i].name) << i;
}

void CliToolsTest::dealerLists() {
    QFETCH(int, fixture);
    const ListFixture list = dealerListFixtures().at(fixture);
    const QString csv = file("dealer.csv");
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(list.bytes);
    f.close();
    const QString out = file("dealer.dat");
    QFile::remove(out);
    QStringList args{"import-csv", file("a.dat"), csv, "-o", out};
    // Fixtures marked inOrder are imported in file order rather than by location.
    if (list.inOrder) args << "--in-order";
    const Run run = cli(args);
    QCOMPARE(run.exitCode, list.error.isEmpty() ? 0 : 1);
    QVERIFY2(run.err.contains(list.error), qPrintable(run.err));
    // A refused list must leave no data file behind.
    if (!list.error.isEmpty()) {
        QVERIFY(!QFile::exists(out));
        return;
    }
    QString report;
    QStringList channels;
    int imported = 0;
    // Builds the expected report from the fixture rows: "line N", then " chN" when the row has a
    // channel, then either ": skipped, " with its reason or ": imported" with an optional note in
    // parentheses.
    for (const ListFixtureRow& row : list.rows) {
        report += QStringLiteral("line %1").arg(row.line);
        if (row.channel > 0) report += QStringLiteral(" ch%1").arg(row.channel);
        if (row.skipped) {
            report += QStringLiteral(": skipped, ") + row.text + u'\n';
            continue;
        }
        ++imported;
        report += QStringLiteral(": imported") +
                  (row.text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(row.text)) + u'\n';
        // The number, rx, power and scan flag expected in info --json for each imported row.
        channels << QStringLiteral("%1 %2 %3 %4")
                        .arg(row.channel)
                        .arg(row.rx, row.power, row.scanned ? "Yes" : "No");
    }
    // The notes are printed once, after all the rows; skipped is the row count minus imported, and
    // nothing is removed because --replace is not given.
    report += noteLines(list.notices) + QStringLiteral("%1 imported, %2 skipped, 0 removed\n")
                                            .arg(imported)
                                            .arg(list.rows.size() - imported);
    QCOMPARE(QString::fromUtf8(run.out), report);
    QStringList inUse;
    // The stored channels, formatted the same way as the expected list, so order and every field
    // must match.
    for (const QJsonValue value : json(cli({"info", out, "--json"}).out)[u"channels"].toArray()) {
        const QJsonObject ch = value.toObject();
        inUse << QStringLiteral("%1 %2 %3 %4")
                     .arg(ch[u"number"].toInt())
                     .arg(ch[u"rx"].toString(), ch[u"power"].toString(),
                          ch[u"scanAdd"].toBool() ? "Yes" : "No");
    }
    QCOMPARE(inUse, channels);
}

#ifdef Q_OS_UNIX
// The backup must keep the radio's bytes as they were read, while the data file holds the repaired
// image.
void CliToolsTest::readKeepsTheRadioBytes() {
    const Image radio = unrepairedImage(0xF1);
    SimRadio sim(radio, {}, FastRadioQuietMs);
    QVERIFY(!sim.path().isEmpty());
    const Run read = cli({"read", "--port", sim.path(), "-o", file("read.dat")});
    QCOMPARE(read.exitCode, 0);
    const QList<QByteArray> lines = read.out.split('\n');
    // Standard output is the completion line, then "Backup: " and the path; mid(8) drops that
    // eight-character prefix.
    QCOMPARE(lines[0], QByteArray("Reading complete."));
    QVERIFY2(lines[1].startsWith("Backup: "), read.out.constData());
    const QString backup = QString::fromLocal8Bit(lines[1].mid(8));
    QCOMPARE(QFileInfo(backup).dir().absolutePath(), QDir(cliBackupFolder()).absolutePath());
    // The name ends with the model, the band range of band code 0xF1 and the serial SN-7 as it is
    // shown, without the hyphen.
    QVERIFY2(QFileInfo(backup).fileName().endsWith(u"_T47C_200-260MHz_SN7.dat"),
             qPrintable(backup));

    const QByteArray kept = readAll(backup);
    QCOMPARE(kept.size(), datafile::FileSize);
    // Compares the image part after the header as hex, so a failure shows which bytes differ.
    QCOMPARE(kept.mid(datafile::HeaderSize, addr::ImageSize).toHex(' '),
             QByteArray(reinterpret_cast<const char*>(radio.data()), addr::ImageSize).toHex(' '));
    // the data file itself holds the repaired image
    QCOMPARE(quint8(readAll(file("read.dat")).at(datafile::HeaderSize + addr::SquelchLevel)),
             quint8(5));
}

// The radio's image has another band code than a.dat; without --force the write is refused after
// the check read, which leaves a backup.
void CliToolsTest::writeRefusesARadioOfAnotherBand() {
    SimRadio vhf(unrepairedImage(0xF0), {}, FastRadioQuietMs);
    // The backups are counted first, so exactly one new file can be shown after the refused write.
    const int backupsBefore = int(QDir(cliBackupFolder()).entryList(QDir::Files).size());
    // --check, which earlier versions needed for this, is still taken
    const Run refused = cli({"write", "--port", vhf.path(), "--check", file("a.dat")});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(
                 QStringLiteral("The radio is a K-904(VHF), 134 - 174MHz but this data is for a "
                                "K-904(UHF), 400 - 520MHz. Nothing written; give --force")),
             qPrintable(refused.err));
    QVERIFY(!refused.err.contains(u"Writing"));
    // the check read was kept, and the radio holds what it held
    QCOMPARE(int(QDir(cliBackupFolder()).entryList(QDir::Files).size()), backupsBefore + 1);
    // QTRY_COMPARE retries until the radio's dump matches or Qt's timeout runs out; the band code
    // byte is still the radio's own 0xF0.
    QTRY_COMPARE(vhf.dumped().mid(addr::BandCode, 1), QByteArray(1, char(0xF0)));

    const Run forced = cli({"write", "--port", vhf.path(), "--force", file("a.dat")});
    QCOMPARE(forced.exitCode, 0);
    QVERIFY2(forced.out.endsWith(" written and verified.\n"), forced.out.constData());
    // After --force the band code byte holds the value written from a.dat.
    QTRY_COMPARE(vhf.dumped().mid(addr::BandCode, 1), QByteArray(1, char(0xF3)));

    SimRadio uhf(unrepairedImage(0xF3), {}, FastRadioQuietMs);
    // A radio with the band code that --force wrote into vhf is written without --force and
    // without the mismatch message.
    const Run same = cli({"write", "--port", uhf.path(), file("a.dat")});
    QCOMPARE(same.exitCode, 0);
    QVERIFY(!same.err.contains(u"The radio is a"));
}

// source.dat carries SRC00001, yet each target radio keeps its own serial after the write, and the
// success line names that serial.
void CliToolsTest::writeKeepsEachRadiosSerialNumber() {
    // a file read from one radio, written into two others
    SimRadio source(unrepairedImage(0xF3), {"--serial", "SRC00001"}, FastRadioQuietMs);
    QCOMPARE(cli({"read", "--port", source.path(), "-o", file("source.dat")}).exitCode, 0);
    // Both serials are eight characters, the width the dump is compared over.
    for (const char* serial : {"AB12CD34", "EF56GH78"}) {
        SimRadio radio(unrepairedImage(0xF3), {"--serial", serial}, FastRadioQuietMs);
        const Run run = cli({"write", "--port", radio.path(), file("source.dat")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.endsWith(QStringLiteral("\nSerial %1 written and verified.\n")
                                      .arg(QLatin1String(serial))
                                      .toUtf8()),
                 run.out.constData());
        QTRY_VERIFY(radio.dumped().mid(addr::SerialNumber, 8) == QByteArray(serial));
    }
}

void CliToolsTest::writeOfARadioThatCannotBeRead_data() {
    QTest::addColumn<bool>("force");
    QTest::newRow("refused") << false;
    QTest::newRow("forced: the radio gets the file's serial number") << true;
}

void CliToolsTest::writeOfARadioThatCannotBeRead() {
    QFETCH(bool, force);
    // a file whose serial number is known: one read from a radio
    SimRadio source(unrepairedImage(0xF3), {"--serial", "SRC00001"}, FastRadioQuietMs);
    QCOMPARE(cli({"read", "--port", source.path(), "-o", file("source-serial.dat")}).exitCode, 0);
    // the read meets a model the tool does not know; the write after it does not
    SimRadio radio(unrepairedImage(0xF3),
                   {"--serial", "AB12CD34", "--fault", "model=X99Z", "--once"}, FastRadioQuietMs);
    QStringList args{"write", "--port", radio.path(), file("source-serial.dat")};
    if (force) args << "--force-unread";
    const Run run = cli(args);
    // Refused: the radio is not changed, and the message points to --force-unread.
    if (!force) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Wrong model type.\nThe radio was not changed.")),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(u"give --force-unread"), qPrintable(run.err));
        return;
    }
    // Forced: the radio's own serial could not be read, so it takes SRC00001 from the file;
    // standard error announces this and the success line names it.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(u"it gets this file's serial number “SRC00001”"),
             qPrintable(run.err));
    QVERIFY2(run.out.endsWith("Serial SRC00001 written and verified.\n"), run.out.constData());
    QTRY_VERIFY(radio.dumped().mid(addr::SerialNumber, 8) == QByteArray("SRC00001"));
}

void CliToolsTest::verifyCatchesAWrongByte() {
    // the radio is read back unless the user says not to; --verify is still taken
    SimRadio faulty(unrepairedImage(0xF3), {"--fault", "wrong-byte=0x135"}, FastRadioQuietMs);
    // Both runs, with no option and with --verify, read the radio back and report the byte at
    // 0x135 that the fault alters.
    for (const char* asked : {"", "--verify"}) {
        QStringList args{"write", "--port", faulty.path(), file("a.dat")};
        if (*asked) args << QLatin1String(asked);
        const Run run = cli(args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("The radio does not hold what was written: the "
                                                 "first difference is at address 0x135.")),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(u"Verifying: 100%"));
    }
    // --no-verify skips the read-back, so the same faulty radio passes with exit 0 and no
    // verifying progress.
    const Run unverified = cli({"write", "--port", faulty.path(), "--no-verify", file("a.dat")});
    QCOMPARE(unverified.exitCode, 0);
    QVERIFY(!unverified.err.contains(u"Verifying"));

    // A radio without the fault ends with the normal success line that names its serial.
    SimRadio sound(unrepairedImage(0xF3), {"--serial", "AB12CD34"}, FastRadioQuietMs);
    const Run good = cli({"write", "--port", sound.path(), file("a.dat")});
    QCOMPARE(good.exitCode, 0);
    QVERIFY2(good.out.endsWith("\nSerial AB12CD34 written and verified.\n"), good.out.constData());
}

// The cut-write fault stops the first write with exit 1; the second write succeeds, so a radio
// left half written can be written again.
void CliToolsTest::writeAgainAfterACutOff() {
    SimRadio radio(unrepairedImage(0xF3), {"--serial", "AB12CD34", "--fault", "cut-write=32"},
                   FastRadioQuietMs);
    const Run cut = cli({"write", "--port", radio.path(), file("a.dat")});
    QCOMPARE(cut.exitCode, 1);
    const Run again = cli({"write", "--port", radio.path(), file("a.dat")});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.endsWith("\nSerial AB12CD34 written and verified.\n"),
             again.out.constData());
}

// Each fault sets where the link fails: reads count 54 blocks and writes 52. A write that fails
// after a block has gone out says the radio is half written; one that fails before that says the
// radio was not changed.
void CliToolsTest::linkErrorsSayWhatHappened_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("line");
    QTest::newRow("read, radio silent") << "read" << QStringList{"--fault", "silent"}
                                        << "The radio did not answer the opening frame.";
    QTest::newRow("read, wrong key")
        << "read" << QStringList{"--fault", "wrong-key"}
        << "The radio answered with a wrong key in its identification.";
    // stall-after=3 answers three blocks, so the message names block 4.
    QTest::newRow("read, stalls") << "read" << QStringList{"--fault", "stall-after=3"}
                                  << "The radio stopped answering at block 4 of 54.";
    const QString halfWritten = QStringLiteral("\nThe radio now holds part of the new data and "
                                               "part of the old: write it again before using it.");
    const QString notChanged = QStringLiteral("\nThe radio was not changed.");
    QTest::newRow("write, stalls")
        << "write" << QStringList{"--fault", "stall-after=3", "--writes-only"}
        << "The radio stopped answering at block 4 of 52." + halfWritten;
    // For a broken line only the "Line error: " prefix is fixed; the rest of the message is not
    // checked.
    QTest::newRow("write, line break")
        << "write" << QStringList{"--fault", "break-after=2", "--writes-only"} << "Line error: ";
    // cut-write=32 stops after block 32, so the message names block 33 and says the radio is half
    // written.
    QTest::newRow("write, cut off at block 32")
        << "write" << QStringList{"--fault", "cut-write=32"}
        << "The radio stopped answering at block 33 of 52." + halfWritten;
    QTest::newRow("write, radio switched off before the first block")
        << "write" << QStringList{"--stay", "1"}
        << "The radio did not answer the opening frame." + notChanged;
    QTest::newRow("write, radio silent")
        << "write" << QStringList{"--fault", "silent"}
        << "The radio did not answer the opening frame." + notChanged;
}

void CliToolsTest::linkErrorsSayWhatHappened() {
    QFETCH(QString, verb);
    QFETCH(QStringList, faults);
    QFETCH(QString, line);
    SimRadio sim(unrepairedImage(0xF3), faults, FastRadioQuietMs);
    const QStringList args = verb == u"read"
                                 ? QStringList{"read", "--port", sim.path(), "-o", file("x.dat")}
                                 : QStringList{"write", "--port", sim.path(), file("a.dat")};
    const Run run = cli(args);
    QCOMPARE(run.exitCode, 1);
    // Every link error begins with the cable hint, followed at once by the row's line.
    QVERIFY2(run.err.contains(
                 QStringLiteral(
                     "Please check all cable connections and the communication port settings.\n") +
                 line),
             qPrintable(run.err));
}
#endif

QTEST_GUILESS_MAIN(CliToolsTest)
#include "tst_clitools.moc"
