/*
 * Tests IniFile. parse takes a file's bytes and readString looks up a key with a default.
 * writeString changes or adds one key, toBytes gives the bytes back, and the path constructor and
 * save read and write a real file. Section and key names ignore case, and the first match wins. A
 * write keeps every untouched line byte for byte, whatever its encoding, and the written value
 * must read the same after a second parse. Cases that decode legacy Chinese bytes are skipped
 * where the system has no decoder for them.
 */
#include "i18n/inifile.h"

#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Whether the system reads the older GB18030 files: Windows has the code page, Wine lacks it.
bool hasLegacyCodePage() {
#ifdef Q_OS_WIN
    // This asks Windows whether the code page the legacy rows need is installed. If it is not,
    // those rows are skipped rather than failed.
    return ::IsValidCodePage(54936);
#else
    return true;
#endif
}
constexpr char kNoLegacyCodePage[] = "this system (Wine) has no GB18030 code page to decode with";
} // namespace

class IniFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void write_data();
    void write();
    void eachLineDecodedOnItsOwn();
    void unchangedLinesKeepTheirBytes_data();
    void unchangedLinesKeepTheirBytes();
    void lastLineReadsTheSameAfterAWrite_data();
    void lastLineReadsTheSameAfterAWrite();
    void saveAndLoadThroughAFile();
    void failedSaveLeavesNothingBehind();
};

// Every read passes "default" as its default, so a row that expects that word shows the key was
// not found.
void IniFileTest::read_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("names ignore case") << QByteArray("[SysInfo]\nCom=COM3\n") << "SYSINFO"
                                       << "com"
                                       << "COM3";
    QTest::newRow("first occurrence wins") << QByteArray("[S]\nA=1\nA=2\n") << "S"
                                           << "A"
                                           << "1";
    // Sections whose names match in any case are searched in file order. [S] has no A, and [T] is
    // a different section, so the A in [s] wins over the A in the later [S].
    QTest::newRow("first section holding the key wins")
        << QByteArray("[S]\nB=0\n[T]\nA=9\n[s]\nA=2\n[S]\nA=3\n") << "S"
        << "A"
        << "2";
    QTest::newRow("missing key gives the default") << QByteArray("[S]\nA=1\n") << "S"
                                                   << "B"
                                                   << "default";
    QTest::newRow("missing section gives the default") << QByteArray("[T]\nA=1\n") << "S"
                                                       << "A"
                                                       << "default";
    QTest::newRow("missing file gives the default") << QByteArray() << "S"
                                                    << "A"
                                                    << "default";
    QTest::newRow("empty value stays empty") << QByteArray("[S]\nA=\n") << "S"
                                             << "A"
                                             << "";
    // Blanks around section names, key names and values are trimmed, but not blanks inside the
    // value.
    QTest::newRow("blanks around name and value") << QByteArray("[ S ]\n  A  =  x y  \n") << "S"
                                                  << "A"
                                                  << "x y";
    QTest::newRow("quotes keep the blanks") << QByteArray("[S]\nInfo=\" Information\"\n") << "S"
                                            << "Info"
                                            << " Information";
    // Only the first equals sign splits the name from the value.
    QTest::newRow("equals sign inside the value") << QByteArray("[S]\nA=b=c\n") << "S"
                                                  << "A"
                                                  << "b=c";
    QTest::newRow("comments are not keys") << QByteArray("[S]\n;A=1\n#A=2\nA=3\n") << "S"
                                           << "A"
                                           << "3";
    // A key above the first section belongs to no section, so S does not see it.
    QTest::newRow("key before any section") << QByteArray("A=1\n[S]\n") << "S"
                                            << "A"
                                            << "default";
    QTest::newRow("utf-8 text") << QByteArray("[S]\nA=\xe4\xb8\xad\xe6\x96\x87\n") << "S"
                                << "A" << QString::fromUtf8("中文");
    QTest::newRow("utf-8 with byte order mark") << QByteArray("\xEF\xBB\xBF[S]\nA=1\n") << "S"
                                                << "A"
                                                << "1";
    // These bytes are not UTF-8 and are decoded with the legacy code page. The expected column
    // shows the text they must give.
    QTest::newRow("legacy GBK text")
        << QByteArray("[SysInfo]\nChinese=\xd3\xa2\xce\xc4|\xd6\xd0\xce\xc4\n") << "SysInfo"
        << "Chinese" << QString::fromUtf8("英文|中文");
    QTest::newRow("windows line ends") << QByteArray("[S]\r\nA=1\r\n") << "S"
                                       << "A"
                                       << "1";
}

void IniFileTest::read() {
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    if (!hasLegacyCodePage() && QByteArray(QTest::currentDataTag()) == "legacy GBK text")
        QSKIP(kNoLegacyCodePage);
    IniFile file;
    file.parse(text);
    QCOMPARE(file.readString(section, key, QStringLiteral("default")), expected);
}

// Each row gives the bytes before one writeString and the exact bytes after it. Any change to
// untouched lines, comments or blank lines therefore fails the comparison.
void IniFileTest::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QByteArray config("; settings\n[SysInfo]\nCom=COM1\n; the help file\nHelp=K904\n\n"
                            "[Other]\nX=1\n");
    QTest::newRow("changes only its own line")
        << config << "sysinfo"
        << "COM"
        << "COM3"
        << QByteArray("; settings\n[SysInfo]\nCom=COM3\n; the help file\nHelp=K904\n\n"
                      "[Other]\nX=1\n");
    // A new key goes after the last key line of its section, before the blank line that leads to
    // the next section.
    QTest::newRow("new key at the end of its section")
        << config << "SysInfo"
        << "PicID"
        << "0"
        << QByteArray("; settings\n[SysInfo]\nCom=COM1\n; the help file\nHelp=K904\nPicID=0\n\n"
                      "[Other]\nX=1\n");
    QTest::newRow("new section at the end")
        << config << "Language"
        << "All"
        << "All"
        << QByteArray("; settings\n[SysInfo]\nCom=COM1\n; the help file\nHelp=K904\n\n"
                      "[Other]\nX=1\n\n[Language]\nAll=All\n");
    QTest::newRow("empty file") << QByteArray() << "SysInfo"
                                << "Com"
                                << "COM1" << QByteArray("[SysInfo]\nCom=COM1\n");
    // Only the first of two duplicate keys is changed, which is the one that reads.
    QTest::newRow("only the first of two keys") << QByteArray("[S]\nA=1\nA=2\n") << "S"
                                                << "A"
                                                << "3" << QByteArray("[S]\nA=3\nA=2\n");
    // The line keeps its indentation and the key's spelling from the file. The blanks around the
    // equals sign are dropped.
    QTest::newRow("indentation kept") << QByteArray("[S]\n  A = 1\n") << "S"
                                      << "a"
                                      << "2" << QByteArray("[S]\n  A=2\n");
    // Added lines use the file's own line end.
    QTest::newRow("windows line ends kept") << QByteArray("[S]\r\nA=1\r\n") << "S"
                                            << "B"
                                            << "2" << QByteArray("[S]\r\nA=1\r\nB=2\r\n");
    // A value that starts with a blank is quoted, so the trimming on read does not lose the blank.
    QTest::newRow("leading blank quoted")
        << QByteArray("[S]\n") << "S"
        << "Info"
        << " Information" << QByteArray("[S]\nInfo=\" Information\"\n");
    // A line break in the value is written as a space. The read-back check below applies the same
    // replacement.
    QTest::newRow("line break cannot split the line") << QByteArray("[S]\n") << "S"
                                                      << "A"
                                                      << "x\ny" << QByteArray("[S]\nA=x y\n");
}

void IniFileTest::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniFile file;
    file.parse(before);
    file.writeString(section, key, value);
    QCOMPARE(file.toBytes(), after);
    // what was written reads back, through a second parse as well
    IniFile again;
    again.parse(file.toBytes());
    QCOMPARE(again.readString(section, key, {}), QString(value).replace(u'\n', u' '));
}

// The file mixes an odd byte in a comment, a UTF-8 line and a legacy line. Each line is decoded by
// itself, so the comment byte does not spoil the UTF-8 line.
void IniFileTest::eachLineDecodedOnItsOwn() {
    // one Latin-1 byte in a comment, one line saved by an older program in GB18030
    IniFile file;
    file.parse("; caf\xe9\n[SysInfo]\nChinese=\xe8\x8b\xb1\xe6\x96\x87|\xe4\xb8\xad\xe6\x96\x87\n"
               "Legacy=\xd3\xa2\xce\xc4|\xd6\xd0\xce\xc4\n");
    const QString section = QStringLiteral("SysInfo");
    QCOMPARE(file.readString(section, QStringLiteral("Chinese"), {}),
             QString::fromUtf8("英文|中文"));
    // The UTF-8 check above runs everywhere. Only the legacy line needs the code page.
    if (!hasLegacyCodePage()) QSKIP(kNoLegacyCodePage);
    QCOMPARE(file.readString(section, QStringLiteral("Legacy"), {}),
             QString::fromUtf8("英文|中文"));
}

// Each row changes Com to COM2. Every other line must keep its bytes, including an odd comment
// byte, a byte order mark, CR LF line ends and trailing blanks.
void IniFileTest::unchangedLinesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("latin-1 comment, gb18030 and utf-8 lines")
        << QByteArray(
               "; caf\xe9\n[SysInfo]\nChinese=\xe8\x8b\xb1\xe6\x96\x87|\xe4\xb8\xad\xe6\x96\x87\n"
               "Legacy=\xd3\xa2\xce\xc4\nCom=COM1\n")
        << QByteArray(
               "; caf\xe9\n[SysInfo]\nChinese=\xe8\x8b\xb1\xe6\x96\x87|\xe4\xb8\xad\xe6\x96\x87\n"
               "Legacy=\xd3\xa2\xce\xc4\nCom=COM2\n");
    QTest::newRow("windows line ends and a byte order mark")
        << QByteArray("\xEF\xBB\xBF[SysInfo]\r\nCom=COM1\r\nHelp = K904 \r\n")
        << QByteArray("\xEF\xBB\xBF[SysInfo]\r\nCom=COM2\r\nHelp = K904 \r\n");
    // When the file has no final line break, one is added in the file's CR LF style before the new
    // key.
    QTest::newRow("no line break at the end")
        << QByteArray("[SysInfo]\r\nHelp=K904")
        << QByteArray("[SysInfo]\r\nHelp=K904\r\nCom=COM2\r\n");
    QTest::newRow("trailing blanks and an odd byte after the changed key")
        << QByteArray("[SysInfo]\nCom=COM1\n  ; \xff  \n")
        << QByteArray("[SysInfo]\nCom=COM2\n  ; \xff  \n");
}

void IniFileTest::unchangedLinesKeepTheirBytes() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    IniFile file;
    file.parse(before);
    file.writeString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QStringLiteral("COM2"));
    QCOMPARE(file.toBytes(), after);
}

// The last line of a file may end in a CR without LF, and in half a legacy character: a
// key written after it must not change how it reads, nor its bytes.
void IniFileTest::lastLineReadsTheSameAfterAWrite_data() {
    // In the unix row the stray CR gets only an LF, which completes a CR LF pair, and the new key
    // ends in the file's LF. Each case checks K's value before the write, after it and after a
    // reparse.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // An unfinished legacy character reads as a single replacement character.
    const QString unfinished(QChar::ReplacementCharacter);
    QTest::newRow("lead byte and CR, windows line ends")
        << QByteArray("[Language]\r\nA=1\r\nK=\x84\r") << unfinished
        << QByteArray("[Language]\r\nA=1\r\nK=\x84\r\nFuzzKey=2\r\n");
    QTest::newRow("lead byte and CR, unix line ends")
        << QByteArray("[Language]\nA=1\nK=\x84\r") << unfinished
        << QByteArray("[Language]\nA=1\nK=\x84\r\nFuzzKey=2\n");
    QTest::newRow("lead byte alone")
        << QByteArray("[Language]\r\nK=\x84") << unfinished
        << QByteArray("[Language]\r\nK=\x84\r\nFuzzKey=2\r\n");
    QTest::newRow("plain value and CR, windows line ends")
        << QByteArray("[Language]\r\nK=v\r") << "v"
        << QByteArray("[Language]\r\nK=v\r\nFuzzKey=2\r\n");
}

void IniFileTest::lastLineReadsTheSameAfterAWrite() {
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString section = QStringLiteral("Language");
    if (!hasLegacyCodePage() && value == QString(QChar::ReplacementCharacter))
        QSKIP(kNoLegacyCodePage);
    IniFile file;
    file.parse(before);
    QCOMPARE(file.readString(section, QStringLiteral("K"), {}), value);
    file.writeString(section, QStringLiteral("FuzzKey"), QStringLiteral("2"));
    QCOMPARE(file.toBytes(), after);
    IniFile reread;
    reread.parse(file.toBytes());
    QCOMPARE(reread.readString(section, QStringLiteral("K"), {}), value);
    QCOMPARE(reread.readString(section, QStringLiteral("FuzzKey"), {}), QStringLiteral("2"));
}

// The path constructor starts empty when the file is absent. Once saved, the file is loaded by a
// second IniFile. Lookups and keys() ignore case, and keys keep their written spelling.
void IniFileTest::saveAndLoadThroughAFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SysInfo.Ini"));
    IniFile file(path); // absent: starts empty
    file.writeString(QStringLiteral("SysInfo"), QStringLiteral("Chinese"),
                     QString::fromUtf8("英文|中文"));
    QVERIFY(file.save(path));
    const IniFile loaded(path);
    QCOMPARE(loaded.readString(QStringLiteral("sysinfo"), QStringLiteral("chinese"), {}),
             QString::fromUtf8("英文|中文"));
    QCOMPARE(loaded.keys(QStringLiteral("SYSINFO")), QStringList{QStringLiteral("Chinese")});
}

// Saving into a folder that does not exist fails and leaves no file at the path.
void IniFileTest::failedSaveLeavesNothingBehind() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/SysInfo.Ini"));
    IniFile file;
    file.writeString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"));
    QVERIFY(!file.save(path));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
