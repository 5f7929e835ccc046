/*
 * Tests loading a language file into a Language. loadMessages sets each message from the
 * [Language] section. It gives back the built-in English text for any key that is absent and for a
 * missing or unreadable file, and reports the outcome as a FileResult. languageFilePath finds a
 * language's file regardless of case, and languageLocale reads its Locale key. Files are written
 * into the temporary folder that the test object holds.
 */
#include "i18n/inifile.h"
#include "i18n/languagefile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the path even if the file could not be opened.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

} // namespace

class LanguageFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingFileGivesEnglish();
    void keysReplaceTextsAndMissingKeysFallBackToEnglish();
    void emptyValueGivesEmptyText();
    void fileNameMatchesWithoutRegardToCase();
    void locale();
    void unreadableFileSaysWhyAndGivesEnglish_data();
    void unreadableFileSaysWhyAndGivesEnglish();

private:
    QTemporaryDir dir;
};

// A value set before loading does not survive. Each entry matches a fresh Language, including
// information's leading blank.
void LanguageFileTest::missingFileGivesEnglish() {
    Language messages;
    messages.exitProgram = QStringLiteral("left over");
    loadMessages(messages, dir.filePath(QStringLiteral("Klingon.Ini")));
    const Language english;
    for (const Language::Entry& entry : Language::entries)
        QCOMPARE(messages.*entry.text, english.*entry.text);
    QCOMPARE(messages.information, QStringLiteral(" Information"));
}

// Key names ignore case (exitprogram), keys in other sections are not messages, and absent keys
// keep their English text.
void LanguageFileTest::keysReplaceTextsAndMissingKeysFallBackToEnglish() {
    const QString first = writeFile(dir, QStringLiteral("First.Ini"),
                                    "[Language]\nConfirmation=\xe7\xa1\xae\xe8\xae\xa4\n"
                                    "exitprogram=Quit?\n[fMainFrm]\nReadOk=not a message\n");
    const QString second =
        writeFile(dir, QStringLiteral("Second.Ini"), "[Language]\nConfirmation=Please confirm\n");
    Language messages;
    loadMessages(messages, first);
    QCOMPARE(messages.confirmationTitle, QString::fromUtf8("确认"));
    QCOMPARE(messages.exitProgram, QStringLiteral("Quit?"));
    QCOMPARE(messages.readComplete, QStringLiteral("Reading complete."));

    // a second language without the key does not keep the first one's text
    loadMessages(messages, second);
    QCOMPARE(messages.confirmationTitle, QStringLiteral("Please confirm"));
    QCOMPARE(messages.exitProgram, QStringLiteral("Do you want to exit the program?"));
}

// An empty value gives an empty text rather than the English one.
void LanguageFileTest::emptyValueGivesEmptyText() {
    const QString path = writeFile(dir, QStringLiteral("Empty.Ini"), "[Language]\nCaution=\n");
    Language messages;
    loadMessages(messages, path);
    QCOMPARE(messages.cautionTitle, QString());
    QCOMPARE(messages.frequencyOutsideBand,
             QStringLiteral("The frequency is outside the radio's band."));
}

// Where case matters, the file's own spelling is returned. A language with no file gets Name.Ini,
// and an empty name gives just .Ini.
void LanguageFileTest::fileNameMatchesWithoutRegardToCase() {
    const QString programDir = dir.path() + u'/';
    writeFile(dir, QStringLiteral("english.ini"), "[Language]\n");
#ifdef Q_OS_WIN
    // the file system itself ignores case there: the name asked for opens the file
    QCOMPARE(languageFilePath(programDir, QStringLiteral("English")),
             programDir + QStringLiteral("English.Ini"));
    QVERIFY(QFile::exists(programDir + QStringLiteral("English.Ini")));
#else
    QCOMPARE(languageFilePath(programDir, QStringLiteral("English")),
             programDir + QStringLiteral("english.ini"));
#endif
    // an absent language names the file it would have
    QCOMPARE(languageFilePath(programDir, QStringLiteral("German")),
             programDir + QStringLiteral("German.Ini"));
    QCOMPARE(languageFilePath(programDir, QString()), programDir + QStringLiteral(".Ini"));
}

void LanguageFileTest::locale() {
    const QString path =
        writeFile(dir, QStringLiteral("Chinese.Ini"), "[Language]\nLocale=zh_CN\n");
    QCOMPARE(languageLocale(path), QStringLiteral("zh_CN"));
    QCOMPARE(languageLocale(dir.filePath(QStringLiteral("None.Ini"))), QString());
}

void LanguageFileTest::unreadableFileSaysWhyAndGivesEnglish_data() {
    QTest::addColumn<QByteArray>("content"); // "folder": a folder of that name
    QTest::addColumn<int>("kind");
    const QByteArray chinese("[Language]\nLocale=zh_CN\nConfirmation=\xe7\xa1\xae\xe8\xae\xa4\n");
    QTest::newRow("a folder") << QByteArray("folder") << int(FileResult::Folder);
    // one byte past the limit, the texts in front do not count
    QTest::newRow("larger than any language file")
        << chinese + QByteArray(IniFile::MaxFileSize - chinese.size() + 1, ';')
        << int(FileResult::TooLarge);
    // Exactly MaxFileSize bytes still loads, so the limit is inclusive.
    QTest::newRow("as large as one may be")
        << chinese + QByteArray(IniFile::MaxFileSize - chinese.size(), ';') << int(FileResult::Ok);
}

void LanguageFileTest::unreadableFileSaysWhyAndGivesEnglish() {
    QFETCH(QByteArray, content);
    QFETCH(int, kind);
    QTemporaryDir here;
    QString path = here.filePath(QStringLiteral("Chinese.Ini"));
    // The content "folder" means a directory is made at the path instead of a file.
    if (content == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        path = writeFile(here, QStringLiteral("Chinese.Ini"), content);
    Language messages;
    // On failure the locale is cleared, so this stale value must not survive.
    QString locale = QStringLiteral("left over");
    const FileResult read = loadMessages(messages, path, &locale);
    QCOMPARE(int(read.kind), kind);
    // An unreadable file leaves every message in English.
    const bool ok = kind == FileResult::Ok;
    QCOMPARE(messages.confirmationTitle,
             ok ? QString::fromUtf8("确认") : QStringLiteral("Confirmation"));
    QCOMPARE(locale, ok ? QStringLiteral("zh_CN") : QString());
}

QTEST_GUILESS_MAIN(LanguageFileTest)
#include "tst_languagefile.moc"
