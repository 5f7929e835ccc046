/*
 * Drives LanguageDialog with a temporary Chinese.Ini and checks the list it shows, the index it
 * selects, the choice it returns and the texts it translates. init rewrites that file and resets
 * the current choice to English at index 0 before each test. texts() turns the current choice into
 * the WindowTexts the dialog is built from, with no file behind index 0. chosen() yields a choice
 * only when OK is pressed on a language other than the current one; Cancel and an unchanged or
 * empty selection both yield none.
 */
#include "i18nui/languagedialog.h"

#include <QtTest>
#include <QtWidgets>

class LanguageDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void listsTheLanguagesAndSelectsTheCurrentOne();
    void okWithAnotherLanguage();
    void okWithTheSameLanguageChangesNothing();
    void cancelChangesNothing();
    void translatedOnlyAboveIndexZero_data();
    void translatedOnlyAboveIndexZero();
    void languageWithoutDisplayNameShowsItsFileName();
    void indexBeyondTheListSelectsNothing();

private:
    // Both helpers find controls by object name, so they return null when the dialog has no child
    // of that name.
    QComboBox* selector(LanguageDialog& d) { return d.findChild<QComboBox*>("cbLanguage"); }
    QPushButton* button(LanguageDialog& d, const char* name) {
        return d.findChild<QPushButton*>(QLatin1String(name));
    }

    // One directory serves all the tests of this object; init writes Chinese.Ini into it again
    // before each test.
    QTemporaryDir dir;
    LanguageChoice current;
    // the current language's texts, as the main window passes them: the built-in ones at
    // index 0
    WindowTexts texts() const {
        // Index 0 gets an empty path, so the dialog keeps its design texts. A higher index points
        // at the file named after the language: index 1 with the name Chinese gives Chinese.Ini in
        // the temporary directory.
        return WindowTexts(current.index > 0 ? dir.filePath(current.name + QStringLiteral(".Ini"))
                                             : QString());
    }
    // Display names and file names are matched by index. The dialog may be given fewer display
    // names than languages.
    const QStringList displayNames{QStringLiteral("English"), QString::fromUtf8("中文")};
    const QStringList languages{QStringLiteral("English"), QStringLiteral("Chinese")};
};

void LanguageDialogTest::init() {
    current = {QStringLiteral("English"), 0};
    QFile f(dir.filePath(QStringLiteral("Chinese.Ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file translates the caption and the OK button. It also gives cbLanguage.0 a text that
    // the dialog must ignore, since its entries are names.
    f.write(QString::fromUtf8("[fSetLanguage]\nfSetLanguage.Caption=语言文件设置\n"
                              "btnOk.Caption=确定(&O)\ncbLanguage.0=not a word\n")
                .toUtf8());
}

void LanguageDialogTest::listsTheLanguagesAndSelectsTheCurrentOne() {
    // Index 1 selects the second entry, 中文, which the display names list pairs with Chinese.
    current.index = 1;
    current.name = QStringLiteral("Chinese");
    LanguageDialog dialog(current, texts(), displayNames, languages);
    dialog.show();
    QCOMPARE(selector(dialog)->count(), 2);
    QCOMPARE(selector(dialog)->itemText(0), QStringLiteral("English"));
    QCOMPARE(selector(dialog)->itemText(1), QString::fromUtf8("中文"));
    QCOMPARE(selector(dialog)->currentIndex(), 1);
}

void LanguageDialogTest::okWithAnotherLanguage() {
    LanguageDialog dialog(current, texts(), displayNames, languages);
    dialog.show();
    selector(dialog)->setCurrentIndex(1);
    QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
    QVERIFY(dialog.chosen());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosen()->name, QStringLiteral("Chinese"));
    QCOMPARE(dialog.chosen()->index, 1);
}

// Pressing OK while the selection still equals the current language returns no choice.
void LanguageDialogTest::okWithTheSameLanguageChangesNothing() {
    LanguageDialog dialog(current, texts(), displayNames, languages);
    dialog.show();
    QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
    QVERIFY(!dialog.chosen());
}

void LanguageDialogTest::cancelChangesNothing() {
    LanguageDialog dialog(current, texts(), displayNames, languages);
    dialog.show();
    selector(dialog)->setCurrentIndex(1);
    // Cancel discards the changed selection.
    QTest::mouseClick(button(dialog, "btnCancel"), Qt::LeftButton);
    QVERIFY(!dialog.chosen());
}

void LanguageDialogTest::translatedOnlyAboveIndexZero_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    QTest::newRow("index 0 keeps the design texts") << 0 << "Language File Setup"
                                                    << "&Ok";
    QTest::newRow("index 1 reads the language file")
        << 1 << QString::fromUtf8("语言文件设置") << QString::fromUtf8("确定(&O)");
}

void LanguageDialogTest::translatedOnlyAboveIndexZero() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    // the file of the current language is Chinese.Ini in both rows
    current.name = QStringLiteral("Chinese");
    current.index = index;
    LanguageDialog dialog(current, texts(), displayNames, languages);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(button(dialog, "btnOk")->text(), ok);
    // the selector's entries are names, never translated
    QCOMPARE(selector(dialog)->itemText(0), QStringLiteral("English"));
}

// Only one display name is given, so the third language shows its file name, German. It can still
// be chosen, with its index 2.
void LanguageDialogTest::languageWithoutDisplayNameShowsItsFileName() {
    LanguageDialog dialog(
        current, texts(), {QStringLiteral("English")},
        {QStringLiteral("English"), QStringLiteral("Chinese"), QStringLiteral("German")});
    dialog.show();
    QCOMPARE(selector(dialog)->count(), 3);
    QCOMPARE(selector(dialog)->itemText(2), QStringLiteral("German"));
    selector(dialog)->setCurrentIndex(2);
    QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
    QVERIFY(dialog.chosen());
    QCOMPARE(dialog.chosen()->name, QStringLiteral("German"));
    QCOMPARE(dialog.chosen()->index, 2);
}

// An index past the end of the list leaves the selector at -1, and OK then returns no choice.
void LanguageDialogTest::indexBeyondTheListSelectsNothing() {
    current.index = 7;
    current.name.clear();
    LanguageDialog dialog(current, texts(), displayNames, languages);
    dialog.show();
    QCOMPARE(selector(dialog)->currentIndex(), -1);
    QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
    QVERIFY(!dialog.chosen());
}

QTEST_MAIN(LanguageDialogTest)
#include "tst_languagedialog.moc"
