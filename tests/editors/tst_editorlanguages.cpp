/*
 * Each editor window and dialog is built against a test host, and the language keys each one reads
 * are gathered through a key collector. Those keys are checked against the shipped English and
 * Chinese files: every captioned key must exist in both, and the English text must keep the shape
 * of the built-in text. A last test switches language while windows are open and checks that
 * titles, a list's current text and a column header take the new words and return to the English
 * ones.
 */
#include "editorfixture.h"

#include "editors/channeleditor.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/dtmfwindow.h"
#include "editors/embeddedmessagedialog.h"
#include "editors/keyfunctionwindow.h"
#include "editors/modelchoicedialog.h"
#include "editors/optionalfunctionwindow.h"
#include "editors/passwordwindow.h"
#include "editors/radioinfowindow.h"
#include "editors/scanwindow.h"
#include "editors/tonepicker.h"
#include "editors/voxwindow.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "i18nui/translate.h"

#include "../i18nui/keycollector.h"
#include "../i18nui/textshape.h"

#include "model/settings.h"

#include <QtTest>

namespace {

// Joins the resource directory compiled in as K904_RESOURCES with a file name, so the tests read
// the same language files the program ships.
QString shipped(const char* name) {
    return QStringLiteral(K904_RESOURCES "/") + QLatin1String(name);
}

// Every key the channel and settings windows, the tone picker and the model and embedded
// message dialogs read.
QMap<QString, QString> windowKeys() {
    TestHost host;
    KeyCollector collector;
    KeyFunctionWindow keys(host);
    OptionalFunctionWindow options(host);
    VoxWindow vox(host);
    ScanWindow scan(host);
    DtmfWindow dtmf(host);
    RadioInfoWindow info(host);
    PasswordWindow password(host);
    EmbeddedMessageDialog message({});
    ModelChoiceDialog model(host.document().model(), {});
    ChannelTableWindow channels(host);
    ChannelEditor channel(host);
    // The settings windows translate through their own translate method. The two dialogs and the
    // channel editor go through translateForm, and the channel table and tone picker through
    // theirs, so that every key lands in one collector.
    for (SettingsWindow* w : std::initializer_list<SettingsWindow*>{&keys, &options, &vox, &scan,
                                                                    &dtmf, &info, &password})
        w->translate(collector);
    for (QWidget* w : std::initializer_list<QWidget*>{&message, &model, &channel})
        translateForm(w, collector, true);
    channels.translate(collector);
    TonePicker picker({}, WindowTexts());
    picker.translate(collector);
    // Each entry maps "section/key" to the built-in text, which the tests below use as the default
    // and the design text.
    return collector.keys;
}

} // namespace

class EditorLanguagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyKeyIsInTheFile_data();
    void everyKeyIsInTheFile();
    void englishFileKeepsTheShapeOfTheDesignTexts();
    void openWindowsFollowTheLanguage();
};

void EditorLanguagesTest::everyKeyIsInTheFile_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << shipped("English.Ini");
    QTest::newRow("Chinese") << shipped("Chinese.Ini");
}

void EditorLanguagesTest::everyKeyIsInTheFile() {
    QFETCH(QString, file);
    const IniFile language(file);
    const QMap<QString, QString> keys = windowKeys();
    QVERIFY(keys.contains(QStringLiteral("fKeyFun/List_Long.5")));
    QVERIFY(keys.contains(QStringLiteral("fVoxFun/cxVox.0")));
    QVERIFY(!keys.contains(QStringLiteral("fVoxFun/cxVox.1"))); // numbers stay
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.value().isEmpty()) continue; // a check box without caption
        // The key splits at its first slash, so "fVoxFun/cxVox.0" gives section fVoxFun and key
        // cxVox.0.
        const QString section = it.key().section(u'/', 0, 0);
        QVERIFY2(language.hasKey(section, it.key().section(u'/', 1)), qPrintable(it.key()));
    }
}

void EditorLanguagesTest::englishFileKeepsTheShapeOfTheDesignTexts() {
    // the English file rewords the built-in texts but keeps what the program fills in and
    // the letters a control underlines
    const IniFile english(shipped("English.Ini"));
    const QMap<QString, QString> keys = windowKeys();
    QStringList wrong;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString section = it.key().section(u'/', 0, 0);
        // readString falls back to the built-in text when the file lacks the key, so a missing key
        // compares the design text with itself. Missing keys are left to everyKeyIsInTheFile.
        const QString text = english.readString(section, it.key().section(u'/', 1), it.value());
        // Mismatches are collected rather than failing at the first, so one run reports every text
        // whose shape differs.
        if (const QString m = shapeMismatch(it.key(), it.value(), text); !m.isEmpty()) wrong << m;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Another language chosen: the open windows take its words where they stand, keep what
// they show, and come back to the same words when the first language is chosen again.
void EditorLanguagesTest::openWindowsFollowTheLanguage() {
    TestHost host;
    host.useLanguage(QStringLiteral("English"), 0);
    KeyFunctionWindow keys(host);
    ChannelTableWindow channels(host);
    ChannelEditor channel(host);
    const QList<QWidget*> windows{&keys, &channels, &channel};
    for (QWidget* w : windows)
        w->show();
    auto* key1 = part<QComboBox>(&keys, "cxKey1_S");
    // The index is kept so the Chinese entry for the same list item can be looked up after the
    // switch, and so the selection can be checked as unchanged.
    const int key1Index = key1->currentIndex();
    const QString rxTitle =
        QLatin1String(langkey::ColumnTitles) + u'.' + QString::number(int(chcol::RxFreq));
    // Order matters for the comparisons: first the three window titles, then KEY-1's current text,
    // then the RX frequency column header.
    const auto shown = [&] {
        QStringList texts;
        for (QWidget* w : windows)
            texts << w->windowTitle();
        texts << key1->currentText()
              << channels.model()
                     ->headerData(chcol::RxFreq, Qt::Horizontal, Qt::DisplayRole)
                     .toString();
        return texts;
    };
    const QStringList english = shown();

    host.useLanguage(QStringLiteral("Chinese"));
    const IniFile chinese(shipped("Chinese.Ini"));
    const auto word = [&chinese](const char* section, const QString& key) {
        return chinese.readString(QLatin1String(section), key, {});
    };
    const auto caption = [&word](const char* section) {
        return word(section, QLatin1String(section) + QStringLiteral(".Caption"));
    };
    // Built in the same order as shown(). The list entry key is the setting's words prefix, a dot
    // and the kept index; index 5 gives "<prefix>.5".
    const QStringList expected{
        caption(langkey::KeyFunctions), caption(langkey::ChannelTable),
        caption(langkey::ChannelEditor),
        word(langkey::KeyFunctions, QLatin1String(findSetting(setting::Key1)->shown.words) + u'.' +
                                        QString::number(key1Index)),
        word(langkey::ChannelTable, rxTitle)};
    // With an empty default, readString returns an empty string for a missing key. This check
    // keeps an absent Chinese word from matching a window that shows nothing.
    QVERIFY(!expected.contains(QString()));
    QCOMPARE(shown(), expected);
    QCOMPARE(key1->currentIndex(), key1Index);
    for (QWidget* w : windows)
        QVERIFY(w->isVisible());

    host.useLanguage(QStringLiteral("English"), 0);
    // Switching back must restore exactly the texts captured before the first switch.
    QCOMPARE(shown(), english);
}

QTEST_MAIN(EditorLanguagesTest)
#include "tst_editorlanguages.moc"
