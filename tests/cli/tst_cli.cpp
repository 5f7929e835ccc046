/*
 * Tests the k904-cli tool by running its verbs and checking exit codes, texts and the bytes of the
 * data files they leave. Most cases run the verbs inside this process through cli() or cliIn()
 * from clirun.h; programSaysWhatItsVerbsSay is the one case that also starts the real program and
 * checks that both say the same. A typical case makes a file with "new", changes it with "set",
 * then reads it back through "info --json" or compares raw bytes at addr:: offsets shifted by
 * datafile::HeaderSize. channelFormsFile builds a file directly through the model code, so info
 * can be shown records that set would refuse. On Unix, read and write run against a SimRadio
 * virtual radio that can be told to fail.
 */
#include "clirun.h"
#include "model/catalogue.h"

#include "model/datafile.h"
#include "model/imagedefaults.h"
#include "model/valuecodecs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include "linkfixtures.h"
#include "simradio.h"
#endif

namespace {

// Strips the spaces first, so the tables below can write their bytes in spaced pairs such as "25
// 06 60 44".
QByteArray hexBytes(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A VHF 134-174 data file whose channels show each form a record can take.
QByteArray channelFormsFile() {
    // The model and band come from the built-in catalogue; infoJsonDecodesChannelForms expects
    // info to report them as K-904(VHF) and 134 - 174MHz.
    RadioData data;
    data.model = Catalogue::builtIn().withModel(data.model, QStringLiteral("T47C"), 0xF0);
    // A fixed moment, so the write time that info prints is known: "2025-01-02 03:04:05".
    const QDateTime at(QDate(2025, 1, 2), QTime(3, 4, 5));
    // The image is first filled with the defaults of a new file; the records below then overwrite
    // single channels.
    buildNewImage(data, at);
    // Copies the record's bytes straight over channel n, past every check the set verb would make,
    // so info meets these forms exactly as written.
    const auto put = [&](int n, const char* record) {
        const QByteArray b = hexBytes(record);
        std::copy(b.begin(), b.end(), data.image.begin() + addr::channelRecord(n));
    };
    put(1, "25 06 60 44 25 06 60 44 70 06 23 80 E7 FF FF FF"); // the worked record
    put(2, "00 00 50 14 FF FF FF FF 54 C7 FF FF FF FF FF FF"); // no TX, D754I, all flags FF
    put(3, "00 00 5A 14 00 00 50 14 70 06 70 06 00 FF FF FF"); // non-BCD RX: not in use
    put(5,
        "00 50 62 14 00 00 B0 14 2A 87 3A 12 00 FF FF FF"); // non-BCD TX, DCS as stored, bad CTCSS
    // Written raw with its hyphen; infoJsonDecodesChannelForms expects info to show it as "AB 12".
    const QByteArray serial("AB-12");
    std::copy(serial.begin(), serial.end(), data.image.begin() + addr::SerialNumber);
    // The folder and the file are removed when this function returns, which is after readAll has
    // taken the bytes into memory.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("forms.dat"));
    // The same moment goes into the file's header.
    writeDataFile(data, path, at);
    return readAll(path);
}

} // namespace

// Each slot is one case or one data table. All cases share the member folder `dir`; cases whose
// file name repeats across rows either put the data tag in the name or remove the file first.
class CliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programSaysWhatItsVerbsSay_data();
    void programSaysWhatItsVerbsSay();
    void newMatchesDefaults_data();
    void newMatchesDefaults();
    void usageErrors_data();
    void usageErrors();
    void helpOnEveryVerb_data();
    void helpOnEveryVerb();
    void infoJsonDecodesChannelForms();
    void infoText();
    void infoFailures_data();
    void infoFailures();
    void dashWritesToStandardOutput();
    void setRoundTripThroughInfoChangesNothing();
    void setStoresByTheWindowsRules_data();
    void setStoresByTheWindowsRules();
    void setRefusalsLeaveTheFile_data();
    void setRefusalsLeaveTheFile();
    void setTakesTheWordsInfoShowsAndTheOlderOnes_data();
    void setTakesTheWordsInfoShowsAndTheOlderOnes();
#ifdef Q_OS_UNIX
    // The read and write cases need the virtual radio, which is only built on Unix.
    void readThenWriteThroughVirtualRadio();
    void readFailures_data();
    void readFailures();
    void readVerifyComparesTwoReads_data();
    void readVerifyComparesTwoReads();
    void writeFailures_data();
    void writeFailures();
    void writeStopsWithoutItsBackup_data();
    void writeStopsWithoutItsBackup();
#endif

private:
    // Lives as long as the test object, so every case of a run writes into the same folder.
    QTemporaryDir dir;
};

// The real program's exit code and texts, through its pipes, are those of the verbs run
// in the test's process: what the other cases see of the verbs holds for the program.
void CliTest::programSaysWhatItsVerbsSay_data() {
    // Each row gives the arguments, the expected exit code and a text that must appear on either
    // stream.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("version") << QStringList{"--version"} << 0 << "k904-cli ";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Verbs:";
    QTest::newRow("no verb") << QStringList() << 2 << "Usage: k904-cli VERB";
    QTest::newRow("unknown verb") << QStringList{"frobnicate"} << 2 << "Unknown verb: frobnicate";
    // A file in a folder that cannot exist: exit code 1, and the message names the file.
    QTest::newRow("missing data file")
        << QStringList{"info", "/k904-no-such-folder/x.dat"} << 1 << "x.dat";
}

// Two runs with the same arguments: first the real program, then the verbs in this process.
void CliTest::programSaysWhatItsVerbsSay() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const Run program = cliProcess(args);
    QCOMPARE(program.exitCode, exitCode);
    // Version and help print on standard output and errors on standard error, so either stream may
    // hold the text; a failure shows what went to standard error.
    QVERIFY2(QString::fromUtf8(program.out).contains(said) || program.err.contains(said),
             qPrintable(program.err));
    const Run verbs = cli(args);
    // Byte for byte on both streams, which is what lets every other case trust the in-process
    // runs.
    QCOMPARE(verbs.exitCode, program.exitCode);
    QCOMPARE(verbs.out, program.out);
    QCOMPARE(verbs.err, program.err);
}

void CliTest::newMatchesDefaults_data() {
    // Each row pairs the options of "new" with the band code that the reference image is built
    // with.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("bandCode");
    // With no options the tool picks its default model and band; infoText shows these as
    // K-904(UHF) and 400 - 520MHz.
    QTest::newRow("defaults") << QStringList() << 0xF3;
    QTest::newRow("VHF default band") << QStringList{"--model", "K-904(VHF)"} << 0xF0;
    QTest::newRow("VHF 200-260") << QStringList{"--model", "K-904(VHF)", "--band", "200 - 260MHz"}
                                 << 0xF1;
    QTest::newRow("UHF 320-400") << QStringList{"--band", "320 - 400MHz"} << 0xF2;
}

// Builds the same image here through buildNewImage and compares it with what the tool wrote.
void CliTest::newMatchesDefaults() {
    QFETCH(QStringList, options);
    QFETCH(int, bandCode);
    // The data tag makes each row write its own file.
    const QString path = dir.filePath(QStringLiteral("new-%1.dat").arg(QTest::currentDataTag()));
    const Run run = cli(QStringList{"new", "-o", path} + options);
    // Nothing at all may appear on standard error, not even a note.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), datafile::FileSize);

    RadioData data;
    data.model =
        Catalogue::builtIn().withModel(data.model, QStringLiteral("T47C"), quint8(bandCode));
    // Only the write time depends on this moment, and that part is copied over from the file
    // below.
    const QDateTime now = QDateTime::currentDateTime();
    buildNewImage(data, now);
    QByteArray expected =
        QByteArray(reinterpret_cast<const char*>(data.image.data()), addr::ImageSize);
    // the write time and the header's time of saving are the moment the file was made
    const qsizetype timeAt = datafile::HeaderSize + addr::WriteTime;
    // Puts the file's own 7 bytes of write time into the expected image, since the tool stamped it
    // at another moment.
    expected.replace(addr::WriteTime, 7, file.mid(timeAt, 7));
    // Compared as spaced hex, so a failure shows which byte differs.
    QCOMPARE(file.mid(datafile::HeaderSize, addr::ImageSize).toHex(' '), expected.toHex(' '));
    // Only the first 8 header bytes are compared, because the rest of the header holds the time of
    // saving.
    const auto header = buildDataFileHeader(data.model.code, data.model.band, now);
    QCOMPARE(file.left(8).toHex(' '),
             QByteArray(reinterpret_cast<const char*>(header.data()), 8).toHex(' '));
    // The last 16 bytes of the file are zeros.
    QCOMPARE(file.right(16), QByteArray(16, '\0'));
    // The 16 bytes from the write time onwards must decode to a date and time, not to an empty
    // result.
    QVERIFY(
        !bytesToDateTime(std::span(reinterpret_cast<const quint8*>(file.constData()) + timeAt, 16))
             .isEmpty());
}

void CliTest::usageErrors_data() {
    // Every row is a mistake in the arguments themselves, which the tool reports with exit code 2.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no verb") << QStringList();
    QTest::newRow("unknown verb") << QStringList{"frobnicate"};
    QTest::newRow("new without output") << QStringList{"new"};
    QTest::newRow("unknown model") << QStringList{"new", "--model", "K-905", "-o", "x.dat"};
    QTest::newRow("unknown band") << QStringList{"new", "--band", "400-520MHz", "-o", "x.dat"};
    // A band of the other model than the default one.
    QTest::newRow("band of the other model")
        << QStringList{"new", "--band", "134 - 174MHz", "-o", "x.dat"};
    QTest::newRow("unknown option") << QStringList{"new", "--colour", "red", "-o", "x.dat"};
    QTest::newRow("info without file") << QStringList{"info"};
    QTest::newRow("info with two files") << QStringList{"info", "a.dat", "b.dat"};
    QTest::newRow("read without port") << QStringList{"read", "-o", "x.dat"};
    QTest::newRow("read without output") << QStringList{"read", "--port", "COM1"};
    QTest::newRow("write without file") << QStringList{"write", "--port", "COM1"};
    QTest::newRow("write without port") << QStringList{"write", "x.dat"};
    // An empty value counts as a missing one, for the port and the output alike.
    QTest::newRow("read with an empty port") << QStringList{"read", "--port", "", "-o", "x.dat"};
    QTest::newRow("write with an empty port") << QStringList{"write", "--port", "", "x.dat"};
    QTest::newRow("new with an empty output") << QStringList{"new", "-o", ""};
}

// Runs each malformed command line and expects a usage error with a message on standard error.
void CliTest::usageErrors() {
    QFETCH(QStringList, args);
    const Run run = cli(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    // A relative name, so the check is made in the working folder; no usage error may create the
    // file.
    QVERIFY(!QFile::exists(QStringLiteral("x.dat")));
}

// The tool's own help and that of each verb.
void CliTest::helpOnEveryVerb_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("tool") << QStringList{"--help"};
    QTest::newRow("new") << QStringList{"new", "--help"};
    QTest::newRow("info") << QStringList{"info", "--help"};
    QTest::newRow("read") << QStringList{"read", "--help"};
    QTest::newRow("write") << QStringList{"write", "--help"};
    QTest::newRow("set") << QStringList{"set", "--help"};
}

// Help is no error: exit code 0, with the usage text on standard output.
void CliTest::helpOnEveryVerb() {
    QFETCH(QStringList, args);
    const Run run = cli(args);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("Usage: k904-cli"));
}

// Writes channelFormsFile and checks every field that info --json decodes from it.
void CliTest::infoJsonDecodesChannelForms() {
    const QString path = dir.filePath(QStringLiteral("forms.dat"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(channelFormsFile());
    f.close();
    // Kept so the end of the case can show that info leaves the file untouched.
    const QByteArray before = readAll(path);

    const Run run = cli({"info", path, "--json"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // Output that is not JSON gives an empty object, and the comparisons below then fail.
    const QJsonObject info = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(info["model"].toString(), QStringLiteral("K-904(VHF)"));
    QCOMPARE(info["modelCode"].toString(), QStringLiteral("T47C"));
    QCOMPARE(info["band"].toString(), QStringLiteral("134 - 174MHz"));
    // The hyphen written in channelFormsFile shows as a space.
    QCOMPARE(info["serial"].toString(), QStringLiteral("AB 12"));
    QCOMPARE(info["writeTime"].toString(), QStringLiteral("2025-01-02 03:04:05"));
    // The built image holds no leave-factory time, so the field is an empty string.
    QCOMPARE(info["leaveFactoryTime"].toString(), QString());
    // settings under their `set` names, as the windows show them
    const QJsonObject settings = info["settings"].toObject();
    QCOMPARE(settings["squelch"].toString(), QStringLiteral("5"));
    QCOMPARE(settings["key2"].toString(), QStringLiteral("Local Alarm"));
    QCOMPARE(settings["voxGain"].toString(), QStringLiteral("Off"));
    QCOMPARE(settings["txTimeout"].toString(), QStringLiteral("180"));
    QCOMPARE(settings["fmScanUpper"].toString(), QStringLiteral("108.000"));
    QCOMPARE(settings["botCode"].toString(), QStringLiteral("123456"));
    QCOMPARE(settings["stunType"].toString(), QStringLiteral("TX Disabled"));
    // The serial is not a setting: set refuses it with a message about the factory
    // (setRefusalsLeaveTheFile).
    QVERIFY(!settings.contains(QStringLiteral("serial")));

    const QJsonArray channels = info["channels"].toArray();
    // Only channels 1, 2 and 5 are listed: channel 3's RX is not BCD, so it is not in use, and the
    // channels that were never written are left out too.
    QCOMPARE(channels.size(), 3);
    // Where a channel has no TX frequency, tx is JSON null and txTone an empty string; channel 5
    // shows its DCS code as stored.
    const QJsonObject expected[] = {
        {{"number", 1},
         {"rx", "446.00625"},
         {"tx", "446.00625"},
         {"rxTone", "67.0"},
         {"txTone", "D023N"},
         {"power", "High"},
         {"bandwidth", "Wide"},
         {"scanAdd", true},
         {"busyLock", false},
         {"compander", false},
         {"scrambler", false},
         {"pttId", false},
         {"epilogue", true}},
        {{"number", 2},
         {"rx", "145.00000"},
         {"tx", QJsonValue()},
         {"rxTone", "D754I"},
         {"txTone", ""},
         {"power", "High"},
         {"bandwidth", "Narrow"},
         {"scanAdd", false},
         {"busyLock", false},
         {"compander", false},
         {"scrambler", false},
         {"pttId", false},
         {"epilogue", true}},
        {{"number", 5},
         {"rx", "146.25000"},
         {"tx", QJsonValue()},
         {"rxTone", "D72AN"},
         {"txTone", ""},
         {"power", "Low"},
         {"bandwidth", "Wide"},
         {"scanAdd", true},
         {"busyLock", true},
         {"compander", true},
         {"scrambler", true},
         {"pttId", true},
         {"epilogue", false}},
    };
    // Whole objects are compared, so a missing or extra key fails the case as well.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(channels[i].toObject(), expected[i]);
    QCOMPARE(readAll(path), before);
}

// Runs text info on a new default file and checks a few lines of its layout.
void CliTest::infoText() {
    const QString path = dir.filePath(QStringLiteral("text.dat"));
    QVERIFY(cli({"new", "-o", path}).exitCode == 0);
    const Run run = cli({"info", path});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("K-904(UHF)"));
    QVERIFY(run.out.contains("400 - 520MHz"));
    // A new file has no channel in use.
    QVERIFY(run.out.contains("Channels in use: 0"));
    // a setting by the name `set` takes, its window's label and its value, in plain English
    static const QRegularExpression key1(QStringLiteral("\\n  key1 +Side Key 1 +(.+)\\n"));
    const auto m = key1.match(QString::fromUtf8(run.out));
    QVERIFY2(m.hasMatch(), run.out.constData());
    QCOMPARE(m.captured(1), QStringLiteral("Momentary Monitor"));
    // the long-press time, which only the file keeps, among them
    static const QRegularExpression longPress(
        QStringLiteral("\\n  longPressTime +Long Press Time \\[s\\] +(.+)\\n"));
    const auto lp = longPress.match(QString::fromUtf8(run.out));
    QVERIFY2(lp.hasMatch(), run.out.constData());
    // The value 2.0 is that of a new file.
    QCOMPARE(lp.captured(1), QStringLiteral("2.0"));
    QVERIFY(run.out.contains("Receive Alert"));
    // The older word behind Momentary Monitor (see setTakesTheWordsInfoShowsAndTheOlderOnes) is
    // never shown.
    QVERIFY(!run.out.contains("Monmome"));
}

void CliTest::infoFailures_data() {
    // Each row is the file's content and a text the error message must contain.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // A header of 16 bytes, followed by the image and 16 more bytes, all 0xFF.
    QByteArray good = hexBytes("50 54 34 37 43 40 05 20 E8 07 05 01 0C 1E FF FF");
    good.append(addr::ImageSize + 16, '\xFF');
    // Bytes 1 to 4 of the header replaced by a model code that the tool does not know.
    QTest::newRow("unknown model") << QByteArray(good).replace(1, 4, "X99Z") << "Wrong model type.";
    // The message gives the size it found, here 300 bytes.
    QTest::newRow("short file") << good.left(300) << "300 bytes";
    // Byte 5 of the header replaced by 0xA0.
    QTest::newRow("bad band digits") << QByteArray(good).replace(5, 1, "\xA0") << "band digits";
#ifdef Q_OS_WIN
    // the system's own words for ERROR_FILE_NOT_FOUND
    QTest::newRow("missing file") << QByteArray() << qt_error_string(2);
#else
    // An empty content means no file is written at all (see infoFailures).
    QTest::newRow("missing file") << QByteArray() << "No such file";
#endif
}

// Every failure ends with exit code 1, a message on standard error and nothing on standard output.
void CliTest::infoFailures() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    // The data tag keeps a row from reading the file that an earlier row left behind.
    const QString path = dir.filePath(QStringLiteral("fail-%1.dat").arg(QTest::currentDataTag()));
    // The missing-file row skips this, so its path never exists.
    if (!file.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const Run run = cli({"info", path, "--json"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // the message names the file it is about
    QVERIFY2(run.err.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": ")),
             qPrintable(run.err));
    // Even with --json, a failure prints nothing on standard output.
    QVERIFY(run.out.isEmpty());
}

// "-" as the output sends the data to standard output instead of making a file.
void CliTest::dashWritesToStandardOutput() {
    // Exactly the file's bytes, with nothing printed before or after them.
    const Run made = cli({"new", "-o", "-"});
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.out.size(), datafile::FileSize);
    // No file named "-" may appear in the working folder.
    QVERIFY(!QFile::exists(QStringLiteral("-")));
    const QString path = dir.filePath(QStringLiteral("dash.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(made.out) == made.out.size());
    file.close();
    // export-csv writes to standard output when there is no -o, so "-o -" must give the same text.
    const Run dashed = cli({"export-csv", path, "-o", "-"});
    QCOMPARE(dashed.exitCode, 0);
    QCOMPARE(dashed.out, cli({"export-csv", path}).out);
    QVERIFY(dashed.out.startsWith("Location,"));
}

// The file's image and the header bytes that name model and band; the save time in the
// header follows the clock.
QByteArray imageAndIdentity(const QByteArray& file) {
    // The first 8 header bytes and everything after the header; the header's remaining bytes,
    // which hold the time of saving, are left out.
    return file.left(8) + file.mid(datafile::HeaderSize);
}

// Feeds every setting that info shows back into set, and expects the image to come out unchanged.
void CliTest::setRoundTripThroughInfoChangesNothing() {
    // a crafted image: bits a store of the DTMF window would clear, a key byte above the
    // list that a store of the key window would rewrite, odd channels
    QByteArray file = channelFormsFile();
    // The bytes below are written into the file directly, after the header, beyond what set would
    // ever write.
    file[datafile::HeaderSize + addr::DtmfSignalling] = char(0xC1);
    file[datafile::HeaderSize + addr::VoxInhibitOnRx] = char(0x7A);
    const QString path = dir.filePath(QStringLiteral("roundtrip.dat"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();

    // Info is read from the crafted file, so the values reflect those bytes.
    const Run info = cli({"info", path, "--json"});
    QCOMPARE(info.exitCode, 0);
    const QJsonObject settings = QJsonDocument::fromJson(info.out).object()["settings"].toObject();
    // The result goes to a second file, which leaves the input as the reference to compare with.
    QStringList args{"set", path, "-o", dir.filePath(QStringLiteral("roundtrip-out.dat"))};
    // All settings are given in one set run, as name=value pairs in the object's key order.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        args << it.key() + u'=' + it.value().toString();
    const Run set = cli(args);
    QCOMPARE(set.err, QString());
    QCOMPARE(set.exitCode, 0);
    const QByteArray before = readAll(path);
    const QByteArray after = readAll(dir.filePath(QStringLiteral("roundtrip-out.dat")));
    QCOMPARE(after.size(), datafile::FileSize);
    // The image and the model and band bytes are identical; only the time of saving may differ.
    QCOMPARE(imageAndIdentity(after).toHex(' '), imageAndIdentity(before).toHex(' '));
}

void CliTest::setStoresByTheWindowsRules_data() {
    // Each row gives assignments for a new UHF file, an address in the image, the bytes expected
    // there, and a note that must appear on standard error (none at all when empty).
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");
    // a new UHF 400-520 image
    QTest::newRow("new channel gets the new-row defaults")
        << QStringList{"ch3.rx=446"} << addr::channelRecord(3)
        << hexBytes("00 00 60 44 00 00 60 44 FF FF FF FF F7 FF FF FF") << "";
    // 446.007 is not on the channel raster, so set stores the raster step below it and names it in
    // a note: 446.00625.
    QTest::newRow("off-raster RX snapped down with a note")
        << QStringList{"ch1.rx=446.007"} << addr::channelRecord(1) << hexBytes("25 06 60 44")
        << "446.00625";
    QTest::newRow("tones and flags of a channel")
        << QStringList{"ch2.rx=446.00625", "ch2.rxTone=67",        "ch2.txTone=D023n",
                       "ch2.power=Low",    "ch2.bandwidth=Narrow", "ch2.scanAdd=true",
                       "ch2.busyLock=Yes", "ch2.pttId=On",         "ch2.epilogue=OFF"}
        << addr::channelRecord(2) << hexBytes("25 06 60 44 25 06 60 44 70 06 23 80 68 FF FF FF")
        << "";
    QTest::newRow("no TX frequency drops the TX tone")
        << QStringList{"ch4.rx=450", "ch4.txTone=D754I", "ch4.tx="} << addr::channelRecord(4)
        << hexBytes("00 00 00 45 FF FF FF FF FF FF FF FF") << "";
    QTest::newRow("empty RX removes the channel")
        << QStringList{"ch5.rx=450", "ch5.rx="} << addr::channelRecord(5) << QByteArray(16, '\xFF')
        << "";
    // The assignments are applied in order; only the last value shows, but an earlier one may
    // leave a bit set.
    QTest::newRow("voice Off after China keeps the language bit")
        << QStringList{"voice=English", "voice=China", "voice=Off"} << addr::OptionFlags
        << hexBytes("EF") << "";
    QTest::newRow("VOX OFF on level 3 sets bit 0 only")
        << QStringList{"voxGain=3", "voxGain=OFF"} << addr::VoxGain << hexBytes("05") << "";
    // Six characters give the length byte 06; lower-case letters are accepted too.
    QTest::newRow("DTMF code packed two digits a byte")
        << QStringList{"botCode=12#*ad"} << addr::DtmfBotLength << hexBytes("06") << "";
    // The same assignment, checked at the code's own bytes.
    QTest::newRow("DTMF code digits")
        << QStringList{"botCode=12#*ad"} << addr::DtmfBotCode << hexBytes("12 EF AD") << "";
    // 100.075 is stored as 100.050, the 50 kHz step below it.
    QTest::newRow("FM bound rounded down to 50 kHz")
        << QStringList{"fmScanLower=100.075"} << addr::FmScanLower << hexBytes("A2 0F") << "";
    // Two bytes from KEY-1's place, so the check also shows that KEY-1 was not changed.
    QTest::newRow("KEY-2 by its text")
        << QStringList{"key2=Transient Monmome"} << addr::Key1Function << hexBytes("02 02") << "";
    QTest::newRow("PTT ID mode keeps side tone and stun type")
        << QStringList{"pttIdMode=BOTH"} << addr::DtmfSignalling << hexBytes("32") << "";
    // in the spare block after the image, in half seconds
    QTest::newRow("long-press time in the file")
        << QStringList{"longPressTime=1.5"} << addr::LongPressTime << hexBytes("03") << "";
}

// Each row starts from a new file, applies its assignments and compares the bytes at the row's
// address.
void CliTest::setStoresByTheWindowsRules() {
    QFETCH(QStringList, assignments);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    const QString path = dir.filePath(QStringLiteral("set.dat"));
    // Rows share the file name, so the previous row's file is removed first.
    QFile::remove(path);
    QVERIFY(cli({"new", "-o", path}).exitCode == 0);
    const Run run = cli(QStringList{"set", path} + assignments);
    QCOMPARE(run.exitCode, 0);
    // With no note expected, any text on standard error fails the row.
    if (note.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(note), qPrintable(run.err));
    const QByteArray file = readAll(path);
    // The address counts within the image, so it is shifted past the file's header.
    QCOMPARE(file.mid(datafile::HeaderSize + address, bytes.size()).toHex(' '), bytes.toHex(' '));
}

void CliTest::setRefusalsLeaveTheFile_data() {
    // Each row is a set that must be refused, with a text the message must contain.
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("message");
    QTest::newRow("RX outside the band") << QStringList{"ch1.rx=600"} << "400 - 520MHz";
    // The message begins with the assignment as it was given.
    QTest::newRow("RX not a number") << QStringList{"ch1.rx=."} << "ch1.rx=.:";
    // In a new file channel 1 is not in use, so only rx may be set on it.
    QTest::newRow("TX of a channel not in use") << QStringList{"ch1.tx=446"} << "not in use";
    QTest::newRow("flag of a channel not in use") << QStringList{"ch1.power=Low"} << "not in use";
    QTest::newRow("CTCSS below 30") << QStringList{"ch1.rx=446", "ch1.rxTone=25"} << "30.0";
    QTest::newRow("DCS digit 8") << QStringList{"ch1.rx=446", "ch1.rxTone=D089N"} << "D023N";
    QTest::newRow("flag word") << QStringList{"ch1.rx=446", "ch1.power=Medium"} << "\"High\"";
    QTest::newRow("channel 17") << QStringList{"ch17.rx=446"} << "channels are 1 to 16";
    QTest::newRow("channel 0") << QStringList{"ch0.rx=446"} << "no channel 0; channels are 1 to 16";
    // A number too large for any counter is still reported with all of its digits.
    QTest::newRow("channel number past any counter")
        << QStringList{"ch99999999999999999999.rx=446"}
        << "no channel 99999999999999999999; channels are 1 to 16";
    // The message lists the values that are allowed.
    QTest::newRow("text not in the list") << QStringList{"squelch=10"} << "\"9\"";
    QTest::newRow("FM bound below 70") << QStringList{"fmScanLower=69"} << "70.000";
    QTest::newRow("FM bound not a number") << QStringList{"fmScanLower=nan"} << "70.000";
    QTest::newRow("RX nan") << QStringList{"ch1.rx=nan"} << "ch1.rx=nan:";
    QTest::newRow("TX time-out the next open would reset")
        << QStringList{"txTimeout=600"} << "\"450\"";
    QTest::newRow("FM lower not below upper")
        << QStringList{"fmScanLower=110", "fmScanUpper=100"} << "below the upper";
    QTest::newRow("DTMF character") << QStringList{"botCode=12X"} << "0-9, A-D";
    QTest::newRow("stun code too long") << QStringList{"stunCode=12345678901"} << "10";
    QTest::newRow("long-press time not offered")
        << QStringList{"longPressTime=3.0"} << "\"0.5\", \"1.0\", \"1.5\", \"2.0\", \"2.5\"";
    QTest::newRow("serial number") << QStringList{"serial=AB12"} << "factory";
    QTest::newRow("unknown name") << QStringList{"sqelch=3"} << "unknown name";
    // The first two assignments are valid, yet because the third is refused none of them may be
    // stored.
    QTest::newRow("all or none") << QStringList{"ch1.rx=446", "squelch=3", "voxGain=11"}
                                 << "voxGain=11";
    // The message lists the English words.
    QTest::newRow("a word of no list names the English ones")
        << QStringList{"key1=Monitor Twice"} << "\"Momentary Monitor\", \"Scan\"";
}

// Every refused set run must exit with code 1 and leave the file byte for byte as before.
void CliTest::setRefusalsLeaveTheFile() {
    QFETCH(QStringList, assignments);
    QFETCH(QString, message);
    const QString path = dir.filePath(QStringLiteral("refused.dat"));
    QFile::remove(path);
    QVERIFY(cli({"new", "-o", path}).exitCode == 0);
    const QByteArray before = readAll(path);
    const Run run = cli(QStringList{"set", path} + assignments);
    // Code 1, a refused value, not the 2 of a usage error.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(readAll(path), before);
}

void CliTest::setTakesTheWordsInfoShowsAndTheOlderOnes_data() {
    // Each row gives a value to start from, the assignment under test and the word that info must
    // then show.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("shown");
    QTest::newRow("key 2, English") << "key2=Off"
                                    << "key2=Momentary Monitor"
                                    << "Momentary Monitor";
    QTest::newRow("key 2, older word") << "key2=Off"
                                       << "key2=Transient Monmome"
                                       << "Momentary Monitor";
    QTest::newRow("key 1, lower case") << "key1=Off"
                                       << "key1=remote alarm"
                                       << "Remote Alarm";
    QTest::newRow("key 1, older word in capitals") << "key1=Off"
                                                   << "key1=WARM-LOCAL"
                                                   << "Local Alarm";
    QTest::newRow("FM radio, older word") << "fmFunction=Disabled"
                                          << "fmFunction=Turn on"
                                          << "Enabled";
    QTest::newRow("FM radio, English") << "fmFunction=Enabled"
                                       << "fmFunction=disabled"
                                       << "Disabled";
    QTest::newRow("stun type, older word") << "stunType=TX Disabled"
                                           << "stunType=Tx/Rx Inhibit"
                                           << "TX and RX Disabled";
    QTest::newRow("TX inhibit, English") << "txInhibit=Off"
                                         << "txInhibit=low voltage"
                                         << "Low Voltage";
    QTest::newRow("VOX level, older capitals") << "voxGain=3"
                                               << "voxGain=OFF"
                                               << "Off";
    QTest::newRow("PTT ID mode, older word") << "pttIdMode=Start of TX"
                                             << "pttIdMode=BOTH"
                                             << "Start and End";
    QTest::newRow("voice, older word") << "voice=Off"
                                       << "voice=China"
                                       << "Chinese";
    QTest::newRow("battery saver, English") << "batterySave=1:2"
                                            << "batterySave=off"
                                            << "Off";
    QTest::newRow("numbers as they are") << "squelch=7"
                                         << "squelch=3"
                                         << "3";
}

// Checks that set takes the word under test, that info shows the row's word after it, and that
// this word fed back changes nothing.
void CliTest::setTakesTheWordsInfoShowsAndTheOlderOnes() {
    QFETCH(QString, start);
    QFETCH(QString, assignment);
    QFETCH(QString, shown);
    const QString path = dir.filePath(QStringLiteral("words.dat"));
    QFile::remove(path);
    QVERIFY(cli({"new", "-o", path}).exitCode == 0);
    // The setting's name, from the text before "=".
    const QString name = assignment.section(u'=', 0, 0);
    // Runs info again at each call, so it always shows the file as it is now.
    const auto shownNow = [&] {
        const Run info = cli({"info", path, "--json"});
        return QJsonDocument::fromJson(info.out).object()["settings"].toObject()[name].toString();
    };
    const Run first = cli({"set", path, start});
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    // The starting value must show something else, or the comparison after the set would prove
    // nothing.
    QVERIFY(shownNow() != shown);
    const Run set = cli({"set", path, assignment});
    QVERIFY2(set.exitCode == 0, qPrintable(set.err));
    QCOMPARE(shownNow(), shown);
    // what info shows goes back in and changes nothing
    const QByteArray before = readAll(path);
    // The whole file, header included, must come out identical after the shown word is set back.
    QCOMPARE(cli({"set", path, name + u'=' + shown}).exitCode, 0);
    QCOMPARE(readAll(path), before);
}

#ifdef Q_OS_UNIX
// Reads from one virtual radio into a file, then writes that file to a second one, with the waits
// that real radios need.
void CliTest::readThenWriteThroughVirtualRadio() {
    const Image radioImage = makeRadioImage(0xF1);
    // the one run of the tool with the waits real radios need, end to end
    SimRadio source(radioImage, {});
    // An empty path means that the virtual radio could not be set up.
    QVERIFY(!source.path().isEmpty());
    const QString path = dir.filePath(QStringLiteral("read.dat"));
    const Run read = cli({"read", "--port", source.path(), "-o", path}, LinkWaits::Real);
    QCOMPARE(read.exitCode, 0);
    // the result, then where the radio's own bytes were kept
    QVERIFY2(read.out.startsWith("Reading complete.\nBackup: "), read.out.constData());
    // Progress is printed on standard error, so standard output keeps only the results.
    QVERIFY2(read.err.contains(QStringLiteral("Reading: 100%")), qPrintable(read.err));

    // saved for the model and band the radio reported, its bytes as the program keeps them
    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), datafile::FileSize);
    QCOMPARE(file.left(8).toHex(' '), QByteArray("50 54 34 37 43 20 02 60"));
    // The expected image is the radio's own, after normaliseImage has made the same repairs as the
    // program.
    LinkTestData expected;
    prepareCore(expected);
    expected.image = radioImage;
    expected.model = Catalogue::builtIn().withModel(expected.model, QStringLiteral("T47C"), 0xF1);
    normaliseImage(expected);
    QCOMPARE(file.mid(datafile::HeaderSize, addr::ImageSize).toHex(' '),
             bytesOf(expected.image).toHex(' '));

    // a radio of the file's band: the read before the write refuses any other
    SimRadio target(makeRadioImage(0xF1), {});
    // the radio is read first, as every write does; no read back, to keep the run short
    const Run write = cli({"write", "--port", target.path(), "--no-verify", path}, LinkWaits::Real);
    QCOMPARE(write.exitCode, 0);
    QVERIFY2(write.out.startsWith("Backup: "), write.out.constData());
    QVERIFY2(write.out.endsWith("\nWriting complete.\n"), write.out.constData());
    const QByteArray image = file.mid(datafile::HeaderSize, addr::ImageSize);
    // the radio dumps after the read before the write too: wait for the write's own dump.
    // Everything but the new write time, up to the leave-factory time the radio keeps.
    QTRY_COMPARE(target.dumped().left(addr::WriteTime).toHex(' '),
                 image.left(addr::WriteTime).toHex(' '));
    const QByteArray dumped = target.dumped();
    // The bytes after the 7 bytes of write time, up to WriteSize, are those of the file.
    QCOMPARE(dumped.mid(addr::WriteTime + 7, addr::WriteSize - addr::WriteTime - 7),
             image.mid(addr::WriteTime + 7, addr::WriteSize - addr::WriteTime - 7));
    // From WriteSize on, the radio keeps its own 16 bytes.
    QCOMPARE(dumped.mid(addr::WriteSize), bytesOf(makeRadioImage(0xF1), addr::WriteSize, 16));
    // Writing leaves the source file untouched.
    QCOMPARE(readAll(path), file);
}

void CliTest::readFailures_data() {
    // Each row gives the fault options passed to SimRadio and a text the message must contain.
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown model") << QStringList{"--fault", "model=X99Z"} << "Wrong model type.";
    QTest::newRow("wrong key")
        << QStringList{"--fault", "wrong-key"}
        << "Please check all cable connections and the communication port settings.";
    QTest::newRow("stall")
        << QStringList{"--fault", "stall-after=3"}
        << "Please check all cable connections and the communication port settings.";
    // No faults means the run uses a device path that does not exist instead of the virtual radio.
    QTest::newRow("no such port") << QStringList() << "Cannot open the communication port.\n";
    // After 5 blocks the radio goes away, so the message names block 6 of the 54.
    QTest::newRow("radio gone mid-read")
        << QStringList{"--fault", "vanish-after=5"}
        << "Please check all cable connections and the communication port settings.\n"
           "The radio or its cable went away at block 6 of 54.";
}

// A failed read leaves no output file and prints nothing on standard output.
void CliTest::readFailures() {
    QFETCH(QStringList, faults);
    QFETCH(QString, message);
    SimRadio sim(makeRadioImage(0xF3), faults, FastRadioQuietMs);
    // The empty-fault row keeps its SimRadio but points the tool at the missing device.
    const QString port = faults.isEmpty() ? QStringLiteral("/dev/k904-no-such-port") : sim.path();
    const QString path =
        dir.filePath(QStringLiteral("read-fail-%1.dat").arg(QTest::currentDataTag()));
    const Run run = cli({"read", "--port", port, "-o", path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// A line that damages what the radio sends, once, at a place the virtual radio names.
void CliTest::readVerifyComparesTwoReads_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("a clean line, read twice")
        << QStringList() << true << 0 << "";
    // With --verify the image is read twice, so one byte changed in one of the reads shows up as a
    // difference at its address.
    QTest::newRow("a byte flipped, read twice")
        << QStringList{"--fault", "flip-read=0x01F"} << true << 1
        << "The two reads differ at 0x01F: ";
    // The message names the block's address, 0x1A8, not the fault's 0x1A9; the block is read
    // again, and the read succeeds without --verify.
    QTest::newRow("a damaged header, read again")
        << QStringList{"--fault", "bad-header=0x1A9"} << false << 0
        << "The reply for address 0x1A8 began 57 01 A0 08 instead of echoing the request; the "
           "block is read again.";
}

// Reads from a virtual radio with one fault, with or without --verify, and checks the outcome
// against the radio's image.
void CliTest::readVerifyComparesTwoReads() {
    QFETCH(QStringList, faults);
    QFETCH(bool, verify);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Image radioImage = makeRadioImage(0xF3);
    SimRadio sim(radioImage, faults, FastRadioQuietMs);
    QVERIFY(!sim.path().isEmpty());
    const QString path =
        dir.filePath(QStringLiteral("read-verify-%1.dat").arg(QTest::currentDataTag()));
    QStringList args{"read", "--port", sim.path(), "-o", path};
    if (verify) args << QStringLiteral("--verify");
    const Run run = cli(args);
    QCOMPARE(run.exitCode, exitCode);
    // Every string contains the empty one, so the clean row needs no message.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // On failure no file is saved and nothing is printed on standard output.
    if (exitCode != 0) {
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(path));
        return;
    }
    QVERIFY2(run.out.startsWith("Reading complete.\n"), run.out.constData());
    // the radio's own bytes, up to what the program repairs on taking them
    LinkTestData expected;
    prepareCore(expected);
    expected.image = radioImage;
    expected.model = Catalogue::builtIn().withModel(expected.model, QStringLiteral("T47C"), 0xF3);
    normaliseImage(expected);
    QCOMPARE(readAll(path).mid(datafile::HeaderSize, addr::ImageSize).toHex(' '),
             bytesOf(expected.image).toHex(' '));
}

void CliTest::writeFailures_data() {
    // Each row gives the fault options passed to SimRadio and a text the message must contain.
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("message");
    // The tool does not take the model code in small letters.
    QTest::newRow("model in small letters")
        << QStringList{"--fault", "model=t47c"} << "Wrong model type.";
    QTest::newRow("line break")
        << QStringList{"--fault", "break-after=2", "--writes-only"}
        << "Please check all cable connections and the communication port settings.";
    QTest::newRow("no such port") << QStringList() << "Cannot open the communication port.\n";
    QTest::newRow("radio gone mid-write")
        << QStringList{"--fault", "vanish-after=5", "--writes-only"}
        << "Please check all cable connections and the communication port settings.\n"
           "The radio or its cable went away at block";
}

// Writes a new file to a virtual radio that fails, and checks that the file itself is not changed.
void CliTest::writeFailures() {
    QFETCH(QStringList, faults);
    QFETCH(QString, message);
    const QString path = dir.filePath(QStringLiteral("write-source.dat"));
    QVERIFY(cli({"new", "-o", path}).exitCode == 0);
    const QByteArray before = readAll(path);
    SimRadio sim(makeRadioImage(0xF3), faults, FastRadioQuietMs);
    // The empty-fault row again uses the missing device path.
    const QString port = faults.isEmpty() ? QStringLiteral("/dev/k904-no-such-port") : sim.path();
    const Run run = cli({"write", "--port", port, path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(readAll(path), before);
}

void CliTest::writeStopsWithoutItsBackup_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("stops before writing") << QStringList() << 1;
    QTest::newRow("--no-backup writes all the same") << QStringList{"--no-backup"} << 0;
}

// Writes with a backup folder that cannot be made, with and without --no-backup.
void CliTest::writeStopsWithoutItsBackup() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    // A data home of this case's own, so blocking its backups leaves the other cases alone.
    QTemporaryDir dataHome;
    const QString folder = QDir::toNativeSeparators(blockBackups(dataHome));
    const QString path = dir.filePath(QStringLiteral("write-unbacked.dat"));
    QFile::remove(path);
    QVERIFY(cli({"new", "-o", path}).exitCode == 0);
    // A changed channel 2, so it can be seen whether the radio received the file.
    QVERIFY(cli({"set", path, "ch2.rx=446.10625"}).exitCode == 0);
    const QByteArray channel2 =
        readAll(path).mid(datafile::HeaderSize + addr::channelRecord(2), 16);
    SimRadio sim(makeRadioImage(0xF3), {}, FastRadioQuietMs);

    // cliIn, not cli, to run with the blocked data home.
    const Run run =
        cliIn(dataHome.path(), QStringList{"write", "--port", sim.path(), path} + options);
    QCOMPARE(run.exitCode, exitCode);
    // the folder and the reason, either way
    QVERIFY2(run.err.contains(QStringLiteral("The radio's data could not be kept in the backup "
                                             "folder: %1: the folder cannot be made")
                                  .arg(folder)),
             qPrintable(run.err));
    if (exitCode == 0) {
        // The virtual radio's dump comes after the tool returns, so this polls until channel 2
        // arrives.
        QTRY_COMPARE(sim.dumped().mid(addr::channelRecord(2), 16).toHex(' '), channel2.toHex(' '));
        return;
    }
    QVERIFY2(run.err.contains(QStringLiteral("The radio was not changed.")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("--no-backup")), qPrintable(run.err));
    // Right after the refused run, the radio's channel 2 is not the file's.
    QVERIFY(sim.dumped().mid(addr::channelRecord(2), 16) != channel2);
}
#endif

// Starts a QCoreApplication, without a GUI; print, which needs one, is only tried through the real
// program (see clirun.h).
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
