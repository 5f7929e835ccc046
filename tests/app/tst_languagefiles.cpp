/*
 * Checks the shipped English.Ini and Chinese.Ini against the program. windowKeys builds the main
 * frame and the other named windows under a KeyCollector, which lists every translatable key with
 * its design text. The tests look those keys up in both files, compare the shape of the English
 * wording with the design texts, compare the two files' keys section by section, and check the
 * entries listed in Language::entries. The last test loads the Chinese messages and compares the
 * exact text of data-file and port errors. Files are read from the K904_RESOURCES directory
 * through shipped.
 */
#include "shellfixture.h"

#include "app/aboutbox.h"
#include "app/filemessage.h"
#include "i18n/inifile.h"
#include "i18n/language.h"
#include "i18n/languagefile.h"
#include "i18nui/languagedialog.h"
#include "i18nui/translate.h"
#include "link/linkresult.h"
#include "linkui/portwindow.h"
#include "linkui/readradiowindow.h"
#include "linkui/writeradiowindow.h"

#include "../i18nui/keycollector.h"
#include "../i18nui/textshape.h"

#include <QRegularExpression>
#include <QtTest>
#include <QtWidgets>

namespace {

// Joins the resource directory and a file name, e.g. shipped("English.Ini") gives K904_RESOURCES
// followed by /English.Ini.
QString shipped(const char* name) {
    return QStringLiteral(K904_RESOURCES "/") + QLatin1String(name);
}

// Every key of every window built so far, with its design text.
QMap<QString, QString> windowKeys() {
    // The windows are built with empty or default arguments and are never shown; only their keys
    // and design texts are collected.
    ShellFixture f;
    KeyCollector collector;
    f.frame->translate(collector);
    LanguageDialog language({}, {}, {}, {});
    translateForm(&language, collector, true);
    AboutBox about(Catalogue::builtIn().appTitle(), WindowTexts());
    about.translate(collector);
    // A port window is built in each picker style so that the keys of both are collected.
    for (const auto picker : {PortWindow::Picker::ComButtons, PortWindow::Picker::DeviceList}) {
        PortWindow port(f.settings().portName(), {}, f.db->language, nullptr, picker);
        port.translate(collector);
    }
    ReadRadioWindow read(f.db->document, f.db->language, {});
    translateForm(&read, collector, true);
    WriteRadioWindow write(f.db->document, f.db->language, {}, {});
    translateForm(&write, collector, true);
    return collector.keys;
}

// Qualifies each key as section/key, the same form used for the keys from windowKeys.
QStringList fileKeys(const IniFile& file, const QString& section) {
    QStringList keys;
    for (const QString& key : file.keys(section))
        keys << section + u'/' + key;
    return keys;
}

} // namespace

class LanguageFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowKeyIsInBothFiles_data();
    void everyWindowKeyIsInBothFiles();
    void englishFileKeepsTheShapeOfTheDesignTexts();
    void englishFileHasNoneOfTheOldMisspellings();
    void bothFilesHoldTheSameKeys();
    void everyMessageIsTranslated();
    void shippedConfigurationStartsInEnglish();
    void programMessagesFollowTheLanguage_data();
    void programMessagesFollowTheLanguage();
};

void LanguageFilesTest::everyWindowKeyIsInBothFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << shipped("English.Ini");
    QTest::newRow("Chinese") << shipped("Chinese.Ini");
}

void LanguageFilesTest::everyWindowKeyIsInBothFiles() {
    QFETCH(QString, file);
    const IniFile language(file);
    const QMap<QString, QString> keys = windowKeys();
    // Three known keys, from the main frame, the port window and the write window, are checked
    // first, so a collector that came back empty fails here instead of passing the loop with
    // nothing to check.
    QVERIFY(keys.contains(QStringLiteral("fMainFrm/nChInfo.Hint")));
    QVERIFY(keys.contains(QStringLiteral("fSetPort/gvPorts.4")));
    QVERIFY(keys.contains(QStringLiteral("fWriteRadio/fWriteRadio.Caption")));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // an empty design text (most menu items have no hint) leaves nothing to translate
        if (it.value().isEmpty()) continue;
        // A key such as fMainFrm/nChInfo.Hint splits into the section fMainFrm and the name
        // nChInfo.Hint; section(u'/', 1) keeps everything after the first slash.
        const QString section = it.key().section(u'/', 0, 0);
        QVERIFY2(language.hasKey(section, it.key().section(u'/', 1)), qPrintable(it.key()));
    }
}

void LanguageFilesTest::englishFileKeepsTheShapeOfTheDesignTexts() {
    // the English file rewords the built-in texts but keeps what the program fills in and
    // the letters the menus underline; the about box alone has placeholders by design
    const IniFile english(shipped("English.Ini"));
    const QMap<QString, QString> keys = windowKeys();
    QStringList wrong;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString section = it.key().section(u'/', 0, 0);
        if (section == QLatin1String("fFrmAbout")) continue;
        // readString falls back to the design text, so a key missing from the file is compared
        // with itself and passes here; everyWindowKeyIsInBothFiles catches missing keys instead.
        const QString text = english.readString(section, it.key().section(u'/', 1), it.value());
        if (const QString m = shapeMismatch(it.key(), it.value(), text); !m.isEmpty()) wrong << m;
    }
    // A default Language holds the built-in messages; entry.text is a member pointer, so
    // defaults.*entry.text is the built-in text for that entry.
    const Language defaults;
    for (const Language::Entry& entry : Language::entries) {
        const QString key = QLatin1String(entry.key);
        const QString text = english.readString(QStringLiteral("Language"), key, {});
        // A missing entry is reported and is still passed on to shapeMismatch against the built-in
        // text.
        if (text.isEmpty()) wrong << key + QStringLiteral(": missing");
        if (const QString m = shapeMismatch(key, defaults.*entry.text, text); !m.isEmpty())
            wrong << m;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void LanguageFilesTest::englishFileHasNoneOfTheOldMisspellings() {
    // The whole file is read as UTF-8 and searched for each listed string; the first one found
    // fails the test and is named.
    QFile file(shipped("English.Ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* garble :
         {"Monmome", "Warm-L", "Incept", "Deconde", "frequecy", "Frequecy", "come amiss",
          "PassWard", "Pass Word", "Interdict", "Vol Inhibit", "Do you wish", "must less"})
        QVERIFY2(!text.contains(QLatin1String(garble)), garble);
}

void LanguageFilesTest::bothFilesHoldTheSameKeys() {
    const IniFile english(shipped("English.Ini"));
    const IniFile chinese(shipped("Chinese.Ini"));
    for (const char* section : {"Language", "fMainFrm", "fSetLanguage", "fFrmAbout", "fSetPort",
                                "fReadRadio", "fWriteRadio"}) {
        QStringList a = fileKeys(english, QLatin1String(section));
        QStringList b = fileKeys(chinese, QLatin1String(section));
        // Both lists are sorted, so the keys may appear in any order; QCOMPARE stops at the first
        // section that differs.
        a.sort();
        b.sort();
        QCOMPARE(b, a);
    }
}

void LanguageFilesTest::everyMessageIsTranslated() {
    const IniFile english(shipped("English.Ini"));
    const IniFile chinese(shipped("Chinese.Ini"));
    const Language defaults;
    const QString section = QStringLiteral("Language");
    for (const Language::Entry& entry : Language::entries) {
        const QString key = QLatin1String(entry.key);
        QVERIFY2(!english.readString(section, key, {}).isEmpty(), entry.key);
        const QString text = chinese.readString(section, key, {});
        // The English text only needs to be there, but the Chinese text must also differ from the
        // built-in default, which an untranslated copy would match.
        QVERIFY2(!text.isEmpty() && text != defaults.*entry.text, entry.key);
    }
    QCOMPARE(chinese.readString(section, QStringLiteral("Locale"), {}), QStringLiteral("zh_CN"));
}

void LanguageFilesTest::shippedConfigurationStartsInEnglish() {
    ShellFixture f;
    QCOMPARE(f.db->language.name(), QStringLiteral("English"));
    QCOMPARE(f.db->language.choice().index, 0);
    QStringList names, files;
    // languageLists fills the display names in the given language and the file names; the file
    // names stay the same, while the names come out in Chinese for Chinese.
    f.db->sysInfo.languageLists(QStringLiteral("English"), names, files);
    QCOMPARE(files, (QStringList{"English", "Chinese"}));
    QCOMPARE(names, (QStringList{"English", "Chinese"}));
    names.clear();
    files.clear();
    f.db->sysInfo.languageLists(QStringLiteral("Chinese"), names, files);
    QCOMPARE(names, (QStringList{QString::fromUtf8("英文"), QString::fromUtf8("中文")}));
}

void LanguageFilesTest::programMessagesFollowTheLanguage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("a short file")
        << "short"
        << "无法打开文件 /r/a.dat。\n不是数据文件：它有 3 字节，数据文件应有 464 字节。";
    QTest::newRow("band digits")
        << "band"
        << "无法保存文件 /r/a.dat。\n不是数据文件：其频段数字 A00 不是数字。";
    QTest::newRow("the port and the group to join")
        << "port"
        << "无法打开通信端口。\n端口 COM1 (/dev/ttyS0)：Permission denied\n"
           "要使用 /dev/ttyS0，请把您的用户加入用户组“dialout”（sudo usermod -aG dialout "
           "$USER），然后注销并重新登录。";
    QTest::newRow("the program that holds the port")
        << "held"
        << "无法打开通信端口。\n端口 ttyUSB0 (/dev/ttyUSB0)：Permission denied\n"
           "/dev/ttyUSB0 正被 ModemManager（进程 812）占用。请关闭该程序后重试。\n"
           "停止它的命令：sudo systemctl stop ModemManager";
}

void LanguageFilesTest::programMessagesFollowTheLanguage() {
    QFETCH(QString, message);
    QFETCH(QString, chinese);
    // a data file's path is shown as the system writes it
    const QString path = QStringLiteral("/r/a.dat");
    // Rewrites the expected path with native separators, e.g. \r\a.dat where the separator is a
    // backslash.
    chinese.replace(path, QDir::toNativeSeparators(path));
    Language zh;
    // The messages are loaded into a fresh Language, so the texts below depend only on zh and not
    // on the fixture's language.
    loadMessages(zh, shipped("Chinese.Ini"));
    QString text;
    if (message == QLatin1String("short"))
        text = dataFileMessage(zh, FileAction::Open, path, {DataFileResult::WrongSize, "3"});
    if (message == QLatin1String("band"))
        text = dataFileMessage(zh, FileAction::Save, path, {DataFileResult::BadBandDigits, "A00"});
    if (message == QLatin1String("port")) {
        LinkResult result;
        result.kind = LinkResult::PortFailed;
        result.message = &Language::portCannotOpen;
        result.detail = QStringLiteral("Permission denied");
        result.port = QStringLiteral("COM1");
        result.location = QStringLiteral("/dev/ttyS0");
        result.trouble.kind = PortTrouble::NoAccess;
        result.trouble.group = QStringLiteral("dialout");
        text = linkResultText(zh, result);
    }
    if (message == QLatin1String("held")) {
        LinkResult result;
        result.kind = LinkResult::PortFailed;
        result.message = &Language::portCannotOpen;
        result.detail = QStringLiteral("Permission denied");
        result.port = QStringLiteral("ttyUSB0");
        result.location = QStringLiteral("/dev/ttyUSB0");
        // Filled in by position; the expected text shows ModemManager and process 812 taken from
        // these values.
        result.trouble = {PortTrouble::Held,
                          {},
                          QStringLiteral("ModemManager"),
                          812,
                          QStringLiteral("ModemManager"),
                          {}};
        text = linkResultText(zh, result);
    }
    // The whole message must match exactly, including its line breaks.
    QCOMPARE(text, chinese);
}

QTEST_MAIN(LanguageFilesTest)
#include "tst_languagefiles.moc"
