/*
 * Tests how SysInfo reads and writes the program's SysInfo.Ini into AppSettings, along with the
 * start-port choice, the help-file lookup and the search for the program's files. Before each test
 * function and each data row, init() gives fresh program and user temporary directories, so
 * nothing written by one row is seen by the next. A typical test writes a file into the program
 * directory with writeAll, loads it into AppSettings, compares the fields, and reads the saved
 * file back with IniFile. Several tests check the user copy: it is read before the program's file,
 * and it takes the writes once it exists or when the program directory cannot hold a file.
 */
#include "app/helpfile.h"
#include "app/portchoice.h"
#include "app/programfiles.h"
#include "app/sysinfo.h"
#include "i18n/inifile.h"

#include <QtTest>

namespace {

// The section under which the saved keys are read back with IniFile.
const QString kSection = QStringLiteral("SysInfo");

// True only if the file opened and every byte went in. Opening WriteOnly truncates any earlier
// file, so a row always starts from exactly these bytes.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class SysInfoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void load_data();
    void load();
    void saveWritesThreeKeysAndKeepsTheRest();
    void picIdThatIsNotANumber();
    void windowSizesLastBetweenRuns();
    void verifyAfterWriteIsOnUnlessTurnedOff_data();
    void verifyAfterWriteIsOnUnlessTurnedOff();
    void readTwiceIsOffUnlessTicked_data();
    void readTwiceIsOffUnlessTicked();
    void languageLists_data();
    void languageLists();
    void unwritableProgramDirectoryUsesTheUserCopy();
    void userCopyIsReadFirst();
    void startPort_data();
    void startPort();
    void helpFile_data();
    void helpFile();
    void programFiles_data();
    void programFiles();

private:
    // Ends in a slash so that file names can be appended directly, as programFile() and helpFile()
    // do; SysInfo is given the directory in this form too.
    QString programDir() const { return program->path() + u'/'; }
    QString programFile() const { return programDir() + QStringLiteral("SysInfo.Ini"); }
    // Held by pointer so that init() can replace both before every test; each QTemporaryDir
    // deletes its directory when it is destroyed.
    std::unique_ptr<QTemporaryDir> program, user;
};

// Runs before every test function and every data row. The "no file" rows depend on this, because
// they need a program directory with no SysInfo.Ini in it.
void SysInfoTest::init() {
    program = std::make_unique<QTemporaryDir>();
    user = std::make_unique<QTemporaryDir>();
}

void SysInfoTest::load_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("picture");
    // An empty file column writes nothing, so this row shows the values used when there is no file
    // at all.
    QTest::newRow("no file: the defaults, in English") << QByteArray() << "Com1" << 0 << "English"
                                                       << "K904" << 1;
    QTest::newRow("index 1 of Chinese|English")
        << QByteArray("[SysInfo]\nDefaultLanguage=1\nLanguage=Chinese|English\n") << "Com1" << 1
        << "English"
        << "K904" << 1;
    // an index that names no language of the list is out of range: the default's
    QTest::newRow("index past the list: the first language")
        << QByteArray("[SysInfo]\nDefaultLanguage=7\nLanguage=English|Chinese\n") << "Com1" << 0
        << "English"
        << "K904" << 1;
    // Negative and oversized indexes fall back to index 0, the same as an index past the list.
    QTest::newRow("negative index: the first language")
        << QByteArray("[SysInfo]\nDefaultLanguage=-1\n") << "Com1" << 0 << "English"
        << "K904" << 1;
    QTest::newRow("index past the largest int: the first language")
        << QByteArray("[SysInfo]\nDefaultLanguage=2147483647\n") << "Com1" << 0 << "English"
        << "K904" << 1;
    // The file's PicID is one less than pictureNumber; the port row maps PicID=4 to 5. Adding one
    // to 2147483647 would go past int, so the default of 1 is kept instead.
    QTest::newRow("picture number past the largest int: the default")
        << QByteArray("[SysInfo]\nPicID=2147483647\n") << "Com1" << 0 << "English"
        << "K904" << 1;
    QTest::newRow("index that is not a number")
        << QByteArray("[SysInfo]\nDefaultLanguage=x\n") << "Com1" << 0 << "English"
        << "K904" << 1;
    // The section and key names match whatever their case, and the port's text is kept as it was
    // written ("com3", not upper-cased).
    QTest::newRow("port as written, any case")
        << QByteArray("[sysinfo]\ncom=com3\nPicID=4\n") << "com3" << 0 << "English"
        << "K904" << 5;
    // A key that is present but empty loads as an empty string, not as the default; pictureNumber
    // is still 1 because PicID is missing.
    QTest::newRow("empty values stay empty")
        << QByteArray("[SysInfo]\nCom=\nHelp=\nLanguage=\n") << "" << 0 << ""
        << "" << 1;
}

void SysInfoTest::load() {
    QFETCH(QByteArray, file);
    QFETCH(QString, port);
    QFETCH(int, index);
    QFETCH(QString, language);
    QFETCH(QString, help);
    QFETCH(int, picture);
    // Only a non-empty column writes a file. The loader therefore sees either a missing file or
    // exactly these bytes.
    if (!file.isEmpty()) QVERIFY(writeAll(programFile(), file));
    AppSettings all;
    SysInfo(programDir(), user->path()).load(all);
    QCOMPARE(all.portName, port);
    QCOMPARE(all.languageIndex, index);
    QCOMPARE(all.languageName, language);
    QCOMPARE(all.helpPrefix, help);
    QCOMPARE(all.pictureNumber, picture);
}

// Save rewrites Com, DefaultLanguage and PicID and leaves every other line as it was: the comment,
// Help, Language, the key order and the CRLF line ends.
void SysInfoTest::saveWritesThreeKeysAndKeepsTheRest() {
    QVERIFY(writeAll(programFile(), "; shipped\r\n[SysInfo]\r\nCom=Com1\r\nHelp=K904\r\n"
                                    "Language=English|Chinese\r\n"));
    AppSettings all;
    all.portName = QStringLiteral("COM3");
    all.languageIndex = 1;
    all.pictureNumber = 1;
    QVERIFY(SysInfo(programDir(), user->path()).save(all));
    QFile f(programFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Com is replaced in place. The two keys the file lacked are appended at the end of the
    // section, and pictureNumber 1 is written as PicID=0.
    QCOMPARE(f.readAll(), QByteArray("; shipped\r\n[SysInfo]\r\nCom=COM3\r\nHelp=K904\r\n"
                                     "Language=English|Chinese\r\nDefaultLanguage=1\r\n"
                                     "PicID=0\r\n"));
    // The program directory was writable, so no user copy was made.
    QVERIFY(QDir(user->path()).isEmpty());
}

// The sizes users gave windows go to their own section and come back; a size that is not
// one (hand-edited) is passed over.
void SysInfoTest::windowSizesLastBetweenRuns() {
    // Both entries are dropped on load: "wide" is not a size, and the test expects the zero-width
    // "0x300" to be passed over too.
    QVERIFY(writeAll(programFile(), "[SysInfo]\r\nCom=Com1\r\n[WindowSizes]\r\nBroken=wide\r\n"
                                    "Zero=0x300\r\n"));
    AppSettings all;
    SysInfo(programDir(), user->path()).load(all);
    QVERIFY(all.windowSizes.isEmpty());
    all.windowSizes = {{QStringLiteral("ReportPreview"), QSize(1200, 700)},
                       {QStringLiteral("ImportPreview"), QSize(900, 480)}};
    QVERIFY(SysInfo(programDir(), user->path()).save(all));
    AppSettings again;
    SysInfo(programDir(), user->path()).load(again);
    // Two real sizes survive a save and a load with fresh SysInfo objects unchanged.
    QCOMPARE(again.windowSizes, all.windowSizes);
}

// A PicID that does not parse loads as the default 1, and saving writes that default back in the
// file's form, 0.
void SysInfoTest::picIdThatIsNotANumber() {
    QVERIFY(writeAll(programFile(), "[SysInfo]\nPicID=abc\n"));
    const SysInfo sysInfo(programDir(), user->path());
    AppSettings all;
    sysInfo.load(all);
    QCOMPARE(all.pictureNumber, 1);
    QVERIFY(sysInfo.save(all));
    QCOMPARE(IniFile(programFile()).readString(kSection, QStringLiteral("PicID"), {}),
             QStringLiteral("0"));
}

void SysInfoTest::verifyAfterWriteIsOnUnlessTurnedOff_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("verify");
    // The saved column reads the key with an empty default, so an empty string here means the key
    // is absent.
    QTest::addColumn<QString>("saved"); // the key after a save; empty: not in the file
    QTest::newRow("no key: on, and none written") << QByteArray("[SysInfo]\n") << true << "";
    QTest::newRow("turned off") << QByteArray("[SysInfo]\nVerifyAfterWrite=0\n") << false << "0";
    // Any non-zero number, and text that does not parse, load as on. Once the file has the key,
    // save writes it back as "1".
    QTest::newRow("any number but 0 is on")
        << QByteArray("[SysInfo]\nVerifyAfterWrite=5\n") << true << "1";
    QTest::newRow("not a number: on")
        << QByteArray("[SysInfo]\nVerifyAfterWrite=x\n") << true << "1";
    // every write reads the radio first: the old box is no longer read, and left alone
    QTest::newRow("the old check box changes nothing")
        << QByteArray("[SysInfo]\nCheckBeforeWrite=0\n") << true << "";
}

void SysInfoTest::verifyAfterWriteIsOnUnlessTurnedOff() {
    QFETCH(QByteArray, file);
    QFETCH(bool, verify);
    QFETCH(QString, saved);
    QVERIFY(writeAll(programFile(), file));
    const SysInfo sysInfo(programDir(), user->path());
    AppSettings all;
    sysInfo.load(all);
    QCOMPARE(all.verifyAfterWrite, verify);
    QVERIFY(sysInfo.save(all));
    const IniFile written(programFile());
    QCOMPARE(written.readString(kSection, QStringLiteral("VerifyAfterWrite"), {}), saved);
    // CheckBeforeWrite is left in the file exactly when the input had it; save neither adds it nor
    // removes it.
    QCOMPARE(written.hasKey(kSection, QStringLiteral("CheckBeforeWrite")),
             file.contains("CheckBeforeWrite"));
}

void SysInfoTest::readTwiceIsOffUnlessTicked_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("saved"); // the key after a save; empty: not in the file
    // Unlike VerifyAfterWrite, a ReadTwice value that does not parse loads as off and is written
    // back as "0". The key is only written when the file already had it.
    QTest::newRow("no key: off, and none written") << QByteArray("[SysInfo]\n") << false << "";
    QTest::newRow("ticked") << QByteArray("[SysInfo]\nReadTwice=1\n") << true << "1";
    QTest::newRow("turned off again: kept") << QByteArray("[SysInfo]\nReadTwice=0\n") << false
                                            << "0";
    QTest::newRow("not a number: off") << QByteArray("[SysInfo]\nReadTwice=x\n") << false << "0";
}

void SysInfoTest::readTwiceIsOffUnlessTicked() {
    QFETCH(QByteArray, file);
    QFETCH(bool, twice);
    QFETCH(QString, saved);
    QVERIFY(writeAll(programFile(), file));
    const SysInfo sysInfo(programDir(), user->path());
    AppSettings all;
    sysInfo.load(all);
    QCOMPARE(all.readTwice, twice);
    QVERIFY(sysInfo.save(all));
    QCOMPARE(IniFile(programFile()).readString(kSection, QStringLiteral("ReadTwice"), {}), saved);
}

void SysInfoTest::languageLists_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("displayNames");
    QTest::addColumn<QStringList>("languages");
    // The Language key lists the language names. Each language's own key gives the display names
    // in that language, and the current language picks which row fills the names list.
    const QByteArray shipped = QString::fromUtf8("[SysInfo]\nLanguage=English|Chinese\n"
                                                 "English=English|Chinese\nChinese=英文|中文\n")
                                   .toUtf8();
    QTest::newRow("in English") << shipped << "English" << QStringList{"English", "Chinese"}
                                << QStringList{"English", "Chinese"};
    QTest::newRow("in Chinese") << shipped << "Chinese"
                                << QStringList{QString::fromUtf8("英文"), QString::fromUtf8("中文")}
                                << QStringList{"English", "Chinese"};
    // With no file there are still two languages. Their display names are the built-in ones shown
    // here, not a full row of either language.
    QTest::newRow("no file") << QByteArray() << "English"
                             << QStringList{"English", QString::fromUtf8("中文")}
                             << QStringList{"English", "Chinese"};
    // "A||B|" gives three languages, keeping the empty entry between the bars but not one after
    // the last bar. "a|" gives one name, so the names list is not padded to the length of the
    // languages list.
    QTest::newRow("two bars give an empty entry, a last bar none")
        << QByteArray("[SysInfo]\nLanguage=A||B|\nA=a|\n") << "A" << QStringList{"a"}
        << QStringList{"A", "", "B"};
}

void SysInfoTest::languageLists() {
    QFETCH(QByteArray, file);
    QFETCH(QString, current);
    QFETCH(QStringList, displayNames);
    QFETCH(QStringList, languages);
    if (!file.isEmpty()) QVERIFY(writeAll(programFile(), file));
    QStringList names, files;
    SysInfo(programDir(), user->path()).languageLists(current, names, files);
    QCOMPARE(names, displayNames);
    QCOMPARE(files, languages);
}

// The "gone" subdirectory is never created, so the file cannot be written there. The save must
// still succeed by creating the user directory and writing there.
void SysInfoTest::unwritableProgramDirectoryUsesTheUserCopy() {
    // a program directory that cannot take a file, even for a user allowed everything
    const QString gone = program->path() + QStringLiteral("/gone/");
    const QString userDir = user->path() + QStringLiteral("/K-904");
    const SysInfo sysInfo(gone, userDir);
    AppSettings all;
    sysInfo.load(all);
    all.portName = QStringLiteral("COM4");
    QVERIFY(sysInfo.save(all));
    QVERIFY(!QFileInfo::exists(gone + QStringLiteral("SysInfo.Ini")));
    QCOMPARE(IniFile(sysInfo.userFile()).readString(kSection, QStringLiteral("Com"), {}),
             QStringLiteral("COM4"));
    AppSettings again;
    // Loading again reads the port from the user copy, because the program directory still has no
    // file.
    sysInfo.load(again);
    QCOMPARE(again.portName, QStringLiteral("COM4"));
}

// Keys in the user copy override the program's file. DefaultLanguage=1 from the copy indexes the
// Language list from the program's file, which gives Chinese.
void SysInfoTest::userCopyIsReadFirst() {
    QVERIFY(writeAll(programFile(), "[SysInfo]\nCom=COM1\nDefaultLanguage=0\n"
                                    "Language=English|Chinese\n"));
    const SysInfo sysInfo(programDir(), user->path());
    QVERIFY(writeAll(sysInfo.userFile(), "[SysInfo]\nCom=COM2\nDefaultLanguage=1\n"));
    AppSettings all;
    sysInfo.load(all);
    QCOMPARE(all.portName, QStringLiteral("COM2"));
    // keys the copy lacks come from the program's file
    QCOMPARE(all.languageName, QStringLiteral("Chinese"));
    // and once there is a copy it is the one written
    all.portName = QStringLiteral("COM5");
    // Once a user copy exists, save writes to it, and the program's file keeps its COM1.
    QVERIFY(sysInfo.save(all));
    QCOMPARE(IniFile(sysInfo.userFile()).readString(kSection, QStringLiteral("Com"), {}),
             QStringLiteral("COM5"));
    QCOMPARE(IniFile(programFile()).readString(kSection, QStringLiteral("Com"), {}),
             QStringLiteral("COM1"));
}

// A selected value of -1 means no entry of the present list is chosen and the configured name is
// kept. A "COMn" name is upper-cased, as "com3" becomes "COM3", while device names keep their
// case.
void SysInfoTest::startPort_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("there"); // devices that exist without being listed
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("selected");
    QTest::newRow("no port present: configured, in capitals")
        << "com3" << QStringList{} << QStringList{} << "COM3" << -1;
    QTest::newRow("configured port present")
        << "Com2" << QStringList{"COM1", "COM2"} << QStringList{} << "COM2" << 1;
    QTest::newRow("configured port absent: the first present")
        << "COM9" << QStringList{"COM1", "COM2"} << QStringList{} << "COM1" << 0;
    QTest::newRow("device names keep their case")
        << "ttyUSB0" << QStringList{"ttyS0", "ttyUSB0"} << QStringList{} << "ttyUSB0" << 1;
    // a pseudo-terminal, such as the virtual radio's, is in no port list
    QTest::newRow("configured device there but not listed: kept")
        << "/dev/pts/7" << QStringList{"ttyS0"} << QStringList{"/dev/pts/7"} << "/dev/pts/7" << -1;
    // A configured path that is neither listed nor still there gives way to the first listed port,
    // index 0.
    QTest::newRow("configured device gone: the first present")
        << "/dev/pts/7" << QStringList{"ttyS0"} << QStringList{"/dev/pts/8"} << "ttyS0" << 0;
    // COM1 is /dev/ttyS0, whose device file is there with or without a port behind it
    QTest::newRow("COMn of an unlisted ttyS: the first present")
        << "COM1" << QStringList{"ttyUSB0"} << QStringList{"COM1", "/dev/ttyS0"} << "ttyUSB0" << 0;
    // A bare device name that exists but is not listed is not kept, unlike the /dev/pts row.
    QTest::newRow("device name not listed: the first present")
        << "ttyS4" << QStringList{"ttyUSB0"} << QStringList{"ttyS4"} << "ttyUSB0" << 0;
}

void SysInfoTest::startPort() {
    QFETCH(QString, configured);
    QFETCH(QStringList, present);
    QFETCH(QStringList, there);
    QFETCH(QString, port);
    QFETCH(int, selected);
    // The lambda answers the existence check from the there column, so rows can say which devices
    // exist without touching the file system.
    const PortChoice choice =
        choosePort(configured, present, [&](const QString& name) { return there.contains(name); });
    QCOMPARE(choice.portName, port);
    QCOMPARE(choice.selected, selected);
}

// A compiled .chm of the language is preferred over its .html guide. A language without a guide
// falls back to English, and with no guide at all the result names no file.
void SysInfoTest::helpFile_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opened");
    const QStringList guides{"K904_English.html", "K904_Chinese.html"};
    QTest::newRow("the guide of the language") << guides << "Chinese"
                                               << "K904_Chinese.html";
    QTest::newRow("a compiled help file first")
        << (guides + QStringList{"K904_Chinese.chm"}) << "Chinese"
        << "K904_Chinese.chm";
    QTest::newRow("no guide for the language: English") << guides << "German"
                                                        << "K904_English.html";
    QTest::newRow("no guide at all") << QStringList{} << "English"
                                     << "";
}

void SysInfoTest::helpFile() {
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, opened);
    // Only the file names matter to the lookup, so every file gets the same small content.
    for (const QString& name : files)
        QVERIFY(writeAll(programDir() + name, "<html></html>"));
    AppSettings all;
    all.programDir = programDir();
    all.helpPrefix = QStringLiteral("K904");
    all.languageName = language;
    // The global qualifier reaches the free function, which this test slot's own name would
    // otherwise hide. With no guide, fileName() of an empty path is empty, which matches the last
    // row.
    QCOMPARE(QFileInfo(::helpFile(all)).fileName(), opened);
}

// English.Ini beside the program's bin directory wins; otherwise share/k904 under the parent
// prefix is used and marked installed. With neither, the result stays beside the program.
void SysInfoTest::programFiles_data() {
    QTest::addColumn<QStringList>("files"); // under the temporary root
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("installed");
    QTest::newRow("a build: beside the program")
        << QStringList{"bin/English.Ini"} << "bin/" << false;
    QTest::newRow("installed under a prefix")
        << QStringList{"share/k904/English.Ini"} << "share/k904/" << true;
    QTest::newRow("files beside the program win")
        << QStringList{"bin/English.Ini", "share/k904/English.Ini"} << "bin/" << false;
    QTest::newRow("none anywhere: beside the program") << QStringList{} << "bin/" << false;
}

void SysInfoTest::programFiles() {
    QFETCH(QStringList, files);
    QFETCH(QString, dir);
    QFETCH(bool, installed);
    // The bin directory always exists, because locateProgramFiles is given its path as the
    // program's own directory.
    QVERIFY(QDir(program->path()).mkpath(QStringLiteral("bin")));
    for (const QString& file : files) {
        QVERIFY(QDir(program->path()).mkpath(QFileInfo(file).path()));
        QVERIFY(writeAll(program->filePath(file), "[Language]\n"));
    }
    const ProgramFiles found = locateProgramFiles(program->filePath(QStringLiteral("bin")));
    QCOMPARE(found.dir, program->path() + u'/' + dir);
    QCOMPARE(found.installed, installed);
}

// No widgets are needed here, so a core application is enough.
QTEST_GUILESS_MAIN(SysInfoTest)
#include "tst_sysinfo.moc"
