/*
 * Checks each message text of the English and Chinese language files, and of the program's
 * built-in English, against what its key is meant to say. A fixed table of required and forbidden
 * words per key feeds one data-driven test that makes three rows for each key. Other tests check
 * that each file holds exactly the keys of Language::entries plus Locale, and that the English
 * file equals the built-in texts. They also check that only question-kind messages end in a
 * question mark, and that Chinese values use the full-width comma. Language::find maps a key to an
 * entry whose text is a member pointer, read here from a default-constructed Language or from one
 * filled by loadMessages.
 */
#include "i18n/inifile.h"
#include "i18n/language.h"
#include "i18n/languagefile.h"

#include <QtTest>

// Each message key means one thing in every language: the texts under it say what the
// table below asks of them and nothing of what a neighbouring message says. A
// translation that swapped two keys, or a text that drifted from its key's meaning, shows
// here as a word missing or a word too many.
namespace {

// One row of the table: a key, and for each language the words its text must contain and the words
// it must not contain. All of them are matched without regard to case.
struct Meaning {
    const char* key;
    QStringList englishSays;
    QStringList englishNever;
    QStringList chineseSays;
    QStringList chineseNever;
};

// The program's own English and the English file share the English words.
const QList<Meaning>& meanings() {
    // Built on the first call and kept for the whole run. Placeholders such as %1 count as words,
    // so a text that drops or renames one fails too. The forbidden lists hold words of
    // neighbouring keys: ErrRange must not speak of the band, which OutRange names, and OutRange
    // must not say valid, which ErrRange says.
    static const QList<Meaning> table{
        {"OutRange", {"outside", "band"}, {"valid", "number"}, {"超出", "频段"}, {"有误", "无效"}},
        {"ErrRange",
         {"not", "valid"},
         {"band", "outside", "range"},
         {"数值", "有误"},
         {"超出", "频段"}},
        {"OutsideBand",
         {"%1 MHz", "outside", "band", "%2", "%3", "nothing was stored"},
         {"valid"},
         {"%1 MHz", "超出", "频段", "%2", "%3", "未存入"},
         {"已存入"}},
        {"NotFrequency",
         {"“%1”", "not a frequency", "nothing was stored"},
         {"band"},
         {"“%1”", "不是", "频率", "未存入"},
         {"频段"}},
        {"Snapped",
         {"%1 MHz", "raster", "%2 MHz stored"},
         {"nothing"},
         {"%1 MHz", "步进", "已存入 %2 MHz"},
         {"未存入"}},
        {"ErrTone",
         {"“%1”", "not a tone", "30.0", "290.0"},
         {"nothing was stored"},
         {"“%1”", "不是亚音", "30.0", "290.0"},
         {"未存入"}},
        {"ToneRange",
         {"%1 Hz", "outside", "30.0", "290.0", "nothing was stored"},
         {"not a tone"},
         {"%1 Hz", "超出", "30.0", "290.0", "未存入"},
         {"不是亚音"}},
        {"TitleInformation", {"Information"}, {"Warning", "Error"}, {"信息"}, {"警告", "错误"}},
        {"TitleWarning", {"Warning"}, {"Error", "Question"}, {"警告"}, {"错误", "询问"}},
        {"TitleError", {"Error"}, {"Warning", "Question"}, {"错误"}, {"警告", "询问"}},
        {"TitleQuestion", {"Question"}, {"Error", "Warning"}, {"询问"}, {"错误", "警告"}},
        {"WriteOk", {"complete"}, {"verified"}, {"写入完成"}, {"校验"}},
        {"WriteVerified", {"complete", "verified"}, {"not"}, {"写入", "校验"}, {"未"}},
        {"PortAccess",
         {"%1", "group \"%2\"", "sudo usermod -aG %2 $USER", "log out", "log in"},
         {"dialout", "in use"},
         {"%1", "“%2”", "sudo usermod -aG %2 $USER", "注销", "重新登录"},
         {"dialout", "占用"}},
        {"PortHeld",
         {"%1", "in use by %2", "process %3", "Close"},
         {"group", "usermod"},
         {"%1", "%2", "进程 %3", "占用", "关闭"},
         {"用户组", "usermod"}},
        {"PortMaybeHeld",
         {"%1", "in use", "%2", "process %3", "running"},
         {"group", "usermod"},
         {"%1", "占用", "%2", "进程 %3", "运行"},
         {"用户组", "usermod"}},
        {"PortStopService",
         {"sudo systemctl stop %1"},
         {"usermod"},
         {"sudo systemctl stop %1"},
         {"usermod"}},
        {"PortBusy",
         {"%1", "in use", "another program", "Close"},
         {"%2", "usermod"},
         {"%1", "占用", "另一个程序", "关闭"},
         {"%2", "usermod"}},
    };
    return table;
}

// Joins the directory named by K904_RESOURCES with a file name, so shipped("Chinese.Ini") gives
// that directory followed by /Chinese.Ini. The macro must expand to a string literal for the
// adjacent-literal concatenation to compile.
QString shipped(const char* name) {
    return QStringLiteral(K904_RESOURCES "/") + QLatin1String(name);
}

// Gives the built-in English text of a key, or an empty string when Language::find returns null.
// An empty result then fails the emptiness check of the test rather than a word check. The static
// Language is built once and read through the entry's member pointer.
QString builtInText(const QString& key) {
    static const Language english;
    const Language::Entry* entry = Language::find(key);
    return entry ? english.*entry->text : QString();
}

// The one section of both language files that holds the messages; every key lookup below reads
// from it.
const QString kSection = QStringLiteral("Language");

} // namespace

class MessageMeaningsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Makes three rows per table key: the English file, the built-in English and the Chinese file,
    // with the first two checked against the same English lists. A key a file lacks reads as empty
    // through the {} default, so it fails on emptiness and not on some missing word.
    void eachKeySaysItsMeaning_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QStringList>("never");
        const IniFile english(shipped("English.Ini"));
        const IniFile chinese(shipped("Chinese.Ini"));
        for (const Meaning& m : meanings()) {
            const QString key = QLatin1String(m.key);
            QTest::addRow("%s, English file", m.key)
                << english.readString(kSection, key, {}) << m.englishSays << m.englishNever;
            QTest::addRow("%s, built-in English", m.key)
                << builtInText(key) << m.englishSays << m.englishNever;
            QTest::addRow("%s, Chinese file", m.key)
                << chinese.readString(kSection, key, {}) << m.chineseSays << m.chineseNever;
        }
    }

    // The emptiness check comes first because every forbidden-word check passes trivially on an
    // empty text. A failure message is the word, " in " and the whole text, so a missing band
    // reads as "band in" followed by the text it was looked for in.
    void eachKeySaysItsMeaning() {
        QFETCH(QString, text);
        QFETCH(QStringList, says);
        QFETCH(QStringList, never);
        QVERIFY(!text.isEmpty());
        for (const QString& word : says)
            QVERIFY2(text.contains(word, Qt::CaseInsensitive),
                     qPrintable(word + QStringLiteral(" in ") + text));
        for (const QString& word : never)
            QVERIFY2(!text.contains(word, Qt::CaseInsensitive),
                     qPrintable(word + QStringLiteral(" in ") + text));
    }

    // A Chinese text sets its commas as Chinese does, and so does a name the program puts
    // together from Chinese parts ("接收频率，信道 12").
    void chineseTextsTakeTheChineseComma() {
        // The file is read raw rather than through IniFile, so comment lines starting with ';' and
        // section headers, which hold no '=', are skipped by hand. The value is everything after
        // the first '=', so an '=' inside a text stays part of it.
        QFile file(shipped("Chinese.Ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QStringList wrong;
        for (const QString& line : lines) {
            if (line.startsWith(u';') || !line.contains(u'=')) continue;
            const QString value = line.section(u'=', 1);
            // A value counts as Chinese when any character is at or above U+2E80, where the CJK
            // blocks begin. An all-ASCII value may therefore keep an ASCII comma.
            const bool chinese = std::any_of(value.begin(), value.end(),
                                             [](QChar c) { return c.unicode() >= 0x2E80; });
            if (chinese && value.contains(u',')) wrong << line;
        }
        // All offending lines are gathered first, so one failing run lists every one of them.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // Beyond the text of the file, loading it must also set the list separator to the
        // full-width comma.
        Language messages;
        QVERIFY(loadMessages(messages, shipped("Chinese.Ini")).ok());
        QCOMPARE(messages.listSeparator, QStringLiteral("，"));
    }

    void theBuiltInEnglishIsSpelledRight() {
        // Each entry is read from a default-constructed Language, that is from the built-in
        // English. A text fails when it holds any of the three listed strings, whatever their
        // case, and the failure names the entry's key.
        for (const Language::Entry& entry : Language::entries) {
            const QString text = Language().*entry.text;
            for (const char* garble : {"frequecy", "come amiss", "Out of range"})
                QVERIFY2(!text.contains(QLatin1String(garble), Qt::CaseInsensitive), entry.key);
        }
    }

    // The files hold every message and nothing else, and the English file says what the
    // program says with no file at all, so a message reads the same whether or not the
    // English file could be read (the command-line tool never reads it).
    void eachFileHoldsTheDeclaredMessages_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << shipped("English.Ini");
        QTest::newRow("Chinese") << shipped("Chinese.Ini");
    }

    // Locale is added by hand because the section holds it though no entry declares it. Both lists
    // are sorted before comparing, so the order of keys in the file does not matter. The last
    // check fails when a key is declared twice.
    void eachFileHoldsTheDeclaredMessages() {
        QFETCH(QString, file);
        QStringList declared{QStringLiteral("Locale")}; // the toolkit's locale, no message
        for (const Language::Entry& entry : Language::entries)
            declared << QLatin1String(entry.key);
        QStringList held = IniFile(file).keys(kSection);
        declared.sort();
        held.sort();
        QCOMPARE(held, declared);
        QCOMPARE(declared.removeDuplicates(), 0);
    }

    // The comparison is exact, so any difference in wording, punctuation or spacing fails.
    // Together with the key-set test above, this makes the English file and the built-in texts
    // match one for one.
    void theEnglishFileSaysTheBuiltInEnglish() {
        const IniFile english(shipped("English.Ini"));
        const Language builtIn;
        for (const Language::Entry& entry : Language::entries)
            QCOMPARE(english.readString(kSection, QLatin1String(entry.key), {}),
                     builtIn.*entry.text);
    }

    // A question ends with a question mark in every language, and nothing else does: the
    // box offers Yes and No to a question only.
    void questionsAndOnlyQuestionsAsk_data() {
        // Rows come from Language::entries, so every declared message is checked in both files. A
        // key a file lacks reads as empty, which counts as no question.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("question");
        const IniFile english(shipped("English.Ini"));
        const IniFile chinese(shipped("Chinese.Ini"));
        for (const Language::Entry& entry : Language::entries) {
            const QString key = QLatin1String(entry.key);
            const bool question = entry.kind == MessageKind::Question;
            QTest::addRow("%s, English", entry.key)
                << english.readString(kSection, key, {}) << question;
            QTest::addRow("%s, Chinese", entry.key)
                << chinese.readString(kSection, key, {}) << question;
        }
    }

    // Both the ASCII '?' and the full-width '？' count as asking, but only as the very last
    // character. A space after the mark would make the text count as no question.
    void questionsAndOnlyQuestionsAsk() {
        QFETCH(QString, text);
        QFETCH(bool, question);
        const bool asks = text.endsWith(u'?') || text.endsWith(u'？');
        QVERIFY2(asks == question, qPrintable(text));
    }

    // Locale and a window's key such as LModel must both find no entry, so their expected text is
    // empty. The second row holds that lookup ignores case, as the files' key matching does.
    void aKeyFindsItsMessage_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text"); // empty: no such message
        QTest::newRow("as declared") << "FChBigT"
                                     << "The start channel must be lower than the end channel.";
        QTest::newRow("in other case, as the files match keys")
            << "fchbigt"
            << "The start channel must be lower than the end channel.";
        QTest::newRow("the locale is no message") << "Locale"
                                                  << "";
        QTest::newRow("a window's key is no message") << "LModel"
                                                      << "";
    }

    void aKeyFindsItsMessage() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // A null entry stands for the empty text, so an unknown key compares equal to an empty
        // expected column.
        const Language::Entry* entry = Language::find(key);
        QCOMPARE(entry ? Language().*entry->text : QString(), text);
    }
};

QTEST_GUILESS_MAIN(MessageMeaningsTest)
#include "tst_messagemeanings.moc"
