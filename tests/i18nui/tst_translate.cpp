/*
 * Tests translateForm, which sets the texts of a window's components from a text source or a
 * language file, keyed by section and component name, such as fTest/Label1.Caption. TestForm holds
 * one component of each handled kind, some tagged to be skipped in whole or in part, plus two
 * windows of its own that must stay untouched. TableSource answers from a fixed German table and
 * records each key it is asked for. The tests cover each kind, the switch for combo box entries,
 * and a second translation over a first. They also cover empty and missing values, and that markup
 * from a source is shown as written.
 */
#include "i18n/tag.h"
#include "i18nui/plaintext.h"
#include "i18nui/translate.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// A window with one component of each kind the translation step knows, plus a few it
// must leave alone.
class TestForm : public QWidget {
public:
    // The object names are the keys the translation asks for, and the form's own name, fTest, is
    // their section, so every component is named through named().
    TestForm() {
        setObjectName(QStringLiteral("fTest"));
        setWindowTitle(QStringLiteral("Test Window"));
        named(new QLabel(QStringLiteral("Label"), this), "Label1");
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        // A label holding a picture and no text. The table gives it the caption x, which must not
        // replace the picture.
        named(new QLabel(this), "ImApp")->setPixmap(picture);
        named(new QPushButton(QStringLiteral("&Ok"), this), "btnOk");
        named(new QCheckBox(QStringLiteral("Busy Lock"), this), "cxBusy");
        named(new QRadioButton(QStringLiteral("Wide"), this), "rbWide");
        named(new QGroupBox(QStringLiteral("Tones"), this), "gbTones");
        named(new QGroupBox(QStringLiteral("Port Settings"), this), "gbPort");
        // NotTranslated keeps gbPort's caption even though the table has one for it.
        setTag(findChild<QGroupBox*>(QStringLiteral("gbPort")), tag::NotTranslated);
        auto* tabs = new QTabWidget(this);
        // The page gets its parent from addTab; its caption is the tab's text, so tsCodes.Caption
        // lands in the tab bar.
        tabs->addTab(named(new QWidget, "tsCodes"), QStringLiteral("Codes"));

        // A tag of 0 means no tag. FirstEntryOnly lets only entry 0 be translated, and
        // NotTranslated keeps every entry.
        words = combo("cxWords", {"Low", "Middle", "High"}, 0);
        tone = combo("cxTone", {"None", "67.0", "69.3"}, tag::FirstEntryOnly);
        port = combo("cxPort", {"COM1", "COM2"}, tag::NotTranslated);
        // The selections are set after filling, so the test can check that replaced entries keep
        // index 2 and index 1.
        words->setCurrentIndex(2);
        tone->setCurrentIndex(1);

        list = named(new QListWidget(this), "lbSpeed");
        list->addItems({QStringLiteral("Slow"), QStringLiteral("Fast")});
        codes = named(new QListWidget(this), "lbCodes");
        codes->addItems({QStringLiteral("D023N")});
        setTag(codes, tag::NotTranslated);

        // Its headings are asked for from 1: gvData.1 is column 0 and gvData.2 is column 1.
        grid = named(new QTableWidget(2, 2, this), "gvData");
        grid->setHorizontalHeaderLabels({QStringLiteral("RX"), QStringLiteral("TX")});
        toneGrid = named(new QTableWidget(2, 1, this), "gvTones");
        toneGrid->setHorizontalHeaderLabels({QStringLiteral("67.0")});
        setTag(toneGrid, tag::NotTranslated);

        named(new QToolButton(this), "tbRead")->setText(QStringLiteral("Read"));
        findChild<QToolButton*>(QStringLiteral("tbRead"))->setToolTip(QStringLiteral("Read"));
        auto* menu = named(new QMenu(QStringLiteral("&File"), this), "nFile");
        auto* item = named(new QAction(QStringLiteral("&New"), this), "N1");
        item->setStatusTip(QStringLiteral("New"));
        menu->addAction(item);
        // A line edit is left alone although the table holds cxRxFreq.Caption.
        named(new QLineEdit(QStringLiteral("446.00625"), this), "cxRxFreq");

        // windows of their own inside this one: they translate themselves
        auto* area = new QMdiArea(this);
        // Both the MDI child and the dialog are descendants of the form, so a plain search of
        // children would reach them. The table's x texts show whether the translation entered
        // them.
        auto* child = new QWidget;
        named(new QLabel(QStringLiteral("Child label"), child), "LabelChild");
        area->addSubWindow(child);
        auto* dialog = new QDialog(this);
        named(new QPushButton(QStringLiteral("Dialog button"), dialog), "btnDialog");
    }

    // Returns the object it was given, so creating, naming and using a component fit in one
    // expression.
    template <typename T> T* named(T* object, const char* name) {
        object->setObjectName(QLatin1String(name));
        return object;
    }
    // A tag of 0 leaves the box untagged, as the words combo box is.
    QComboBox* combo(const char* name, std::initializer_list<const char*> items, int t) {
        auto* c = named(new QComboBox(this), name);
        for (const char* i : items)
            c->addItem(QLatin1String(i));
        if (t) setTag(c, t);
        return c;
    }

    // Both readers look a child up by name and read its text; they return nothing useful when no
    // such child exists.
    QString label(const char* name) const {
        return findChild<QLabel*>(QLatin1String(name))->text();
    }
    QString button(const char* name) const {
        return findChild<QAbstractButton*>(QLatin1String(name))->text();
    }

    // Kept as fields so the tests read entries and selections without looking them up.
    QComboBox *words, *tone, *port;
    QListWidget *list, *codes;
    QTableWidget *grid, *toneGrid;
};

// Answers from a fixed table; records every key asked for.
class TableSource : public TextSource {
public:
    // Looks up by key alone, ignoring the section, and falls back to the current text when the key
    // is absent. The section still goes into asked, so a test can tell which window's keys were
    // read.
    explicit TableSource(QHash<QString, QString> texts) : texts_(std::move(texts)) {}
    QString text(const QString& section, const QString& key, const QString& current) override {
        asked << section + u'/' + key;
        return texts_.value(key, current);
    }
    QStringList asked;

private:
    QHash<QString, QString> texts_;
};

// Keys are a component name plus .Caption, .Hint or an entry or heading number. Texts for skipped
// components are ones that must never show, such as Port one for cxPort.0 and x for the inner
// windows.
const QHash<QString, QString> kGerman = {
    {"fTest.Caption", "Testfenster"},
    {"Label1.Caption", "Beschriftung"},
    {"btnOk.Caption", "&OK"},
    {"cxBusy.Caption", "Besetztsperre"},
    {"rbWide.Caption", "Breit"},
    {"gbTones.Caption", "Töne"},
    {"gbPort.Caption", "Anschluss"},
    {"tsCodes.Caption", "Kodes"},
    {"cxWords.0", "Niedrig"},
    {"cxWords.1", "Mittel"},
    {"cxWords.2", "Hoch"},
    {"cxTone.0", "Kein"},
    {"cxTone.1", "sixty-seven"},
    {"cxPort.0", "Port one"},
    {"lbSpeed.0", "Langsam"},
    {"lbSpeed.1", "Schnell"},
    {"lbCodes.0", "code"},
    {"gvData.1", "Empfang"},
    {"gvData.2", "Senden"},
    {"gvTones.1", "tone"},
    {"tbRead.Caption", "Lesen"},
    {"tbRead.Hint", "Aus dem Funkgerät lesen"},
    {"nFile.Caption", "&Datei"},
    {"N1.Caption", "&Neu"},
    {"N1.Hint", "Neu anlegen"},
    {"cxRxFreq.Caption", "1"},
    {"LabelChild.Caption", "x"},
    {"btnDialog.Caption", "x"},
    {"ImApp.Caption", "x"},
};

} // namespace

class TranslateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void translatesEachKind_data();
    void translatesEachKind();
    void itemListsOnlyWhenAsked();
    void secondFileWithoutKeyShowsTheBuiltInText();
    void emptyValueGivesEmptyText();
    void missingFileChangesNothing();
    void markupInCaptionsIsShownAsWritten();
};

void TranslateTest::translatesEachKind_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("expected");
    QTest::newRow("window caption") << "caption"
                                    << "Testfenster";
    QTest::newRow("label") << "Label1"
                           << "Beschriftung";
    QTest::newRow("push button") << "btnOk"
                                 << "&OK";
    // a button the file gives no accelerator gets a free one: O is OK's, B the check box's
    QTest::newRow("check box") << "cxBusy"
                               << "&Besetztsperre";
    // Breit starts with B, which the check box already holds, so the mark moves to its next letter
    // and gives B&reit.
    QTest::newRow("radio button") << "rbWide"
                                  << "B&reit";
    QTest::newRow("group box") << "gbTones"
                               << "Töne";
    QTest::newRow("group box tagged -2 keeps its caption") << "gbPort"
                                                           << "Port Settings";
    QTest::newRow("tab page") << "tsCodes"
                              << "Kodes";
    QTest::newRow("combo box entries") << "cxWords"
                                       << "Niedrig|Mittel|Hoch";
    QTest::newRow("combo box keeps its selection") << "cxWords.selected"
                                                   << "2";
    QTest::newRow("tag -3: entry 0 alone") << "cxTone"
                                           << "Kein|67.0|69.3";
    QTest::newRow("tag -3 keeps its selection") << "cxTone.selected"
                                                << "1";
    QTest::newRow("tag -2 combo box untouched") << "cxPort"
                                                << "COM1|COM2";
    QTest::newRow("list box entries") << "lbSpeed"
                                      << "Langsam|Schnell";
    QTest::newRow("tag -2 list box untouched") << "lbCodes"
                                               << "D023N";
    // The heading keys count from 1, so gvData.1 and gvData.2 give both columns, Empfang and
    // Senden.
    QTest::newRow("grid headings from 1") << "gvData"
                                          << "Empfang|Senden";
    QTest::newRow("tag -2 grid untouched") << "gvTones"
                                           << "67.0";
    QTest::newRow("tool button caption") << "tbRead"
                                         << "Lesen";
    QTest::newRow("tool button hint") << "tbRead.hint"
                                      << "Aus dem Funkgerät lesen";
    QTest::newRow("menu") << "nFile"
                          << "&Datei";
    QTest::newRow("menu item caption") << "N1"
                                       << "&Neu";
    QTest::newRow("menu item hint") << "N1.hint"
                                    << "Neu anlegen";
    QTest::newRow("text edit untouched") << "cxRxFreq"
                                         << "446.00625";
    // The picture label shows no text before or after, so the table's x was not applied.
    QTest::newRow("label holding a picture untouched") << "ImApp"
                                                       << "";
    QTest::newRow("editor window inside untouched") << "LabelChild"
                                                    << "Child label";
    QTest::newRow("owned dialog untouched") << "btnDialog"
                                            << "Dialog button";
}

// Each row builds a new form, translates it with entries switched on, and reads one component
// through the shown table. The helpers join entries with |, so an expected value lists them in
// order.
void TranslateTest::translatesEachKind() {
    QFETCH(QString, part);
    QFETCH(QString, expected);
    TestForm form;
    TableSource source(kGerman);
    translateForm(&form, source, true);

    const auto entries = [](QComboBox* c) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items.join(u'|');
    };
    const auto listEntries = [](QListWidget* l) {
        QStringList items;
        for (int i = 0; i < l->count(); ++i)
            items << l->item(i)->text();
        return items.join(u'|');
    };
    const auto headings = [](QTableWidget* t) {
        QStringList items;
        for (int c = 0; c < t->columnCount(); ++c)
            items << t->horizontalHeaderItem(c)->text();
        return items.join(u'|');
    };
    const QHash<QString, std::function<QString()>> shown = {
        {"caption", [&] { return form.windowTitle(); }},
        {"Label1", [&] { return form.label("Label1"); }},
        {"btnOk", [&] { return form.button("btnOk"); }},
        {"cxBusy", [&] { return form.button("cxBusy"); }},
        {"rbWide", [&] { return form.button("rbWide"); }},
        {"gbTones", [&] { return form.findChild<QGroupBox*>("gbTones")->title(); }},
        {"gbPort", [&] { return form.findChild<QGroupBox*>("gbPort")->title(); }},
        {"tsCodes", [&] { return form.findChild<QTabWidget*>()->tabText(0); }},
        {"cxWords", [&] { return entries(form.words); }},
        {"cxWords.selected", [&] { return QString::number(form.words->currentIndex()); }},
        {"cxTone", [&] { return entries(form.tone); }},
        {"cxTone.selected", [&] { return QString::number(form.tone->currentIndex()); }},
        {"cxPort", [&] { return entries(form.port); }},
        {"lbSpeed", [&] { return listEntries(form.list); }},
        {"lbCodes", [&] { return listEntries(form.codes); }},
        {"gvData", [&] { return headings(form.grid); }},
        {"gvTones", [&] { return headings(form.toneGrid); }},
        {"tbRead", [&] { return form.button("tbRead"); }},
        {"tbRead.hint", [&] { return form.findChild<QToolButton*>("tbRead")->toolTip(); }},
        {"nFile", [&] { return form.findChild<QMenu*>("nFile")->title(); }},
        {"N1", [&] { return form.findChild<QAction*>("N1")->text(); }},
        {"N1.hint", [&] { return form.findChild<QAction*>("N1")->statusTip(); }},
        {"cxRxFreq", [&] { return form.findChild<QLineEdit*>("cxRxFreq")->text(); }},
        {"ImApp", [&] { return form.label("ImApp"); }},
        {"LabelChild", [&] { return form.findChild<QLabel*>("LabelChild")->text(); }},
        {"btnDialog", [&] { return form.findChild<QPushButton*>("btnDialog")->text(); }},
    };
    // Each data row's part must be a key of shown, since an absent key yields an empty
    // std::function.
    QCOMPARE(shown.value(part)(), expected);
}

// With the switch off, combo box entries are neither asked for nor changed, while list boxes and
// grids are still translated.
void TranslateTest::itemListsOnlyWhenAsked() {
    TestForm form;
    TableSource source(kGerman);
    translateForm(&form, source, false);
    QCOMPARE(form.words->itemText(0), QStringLiteral("Low"));
    QCOMPARE(form.tone->itemText(0), QStringLiteral("None"));
    // list boxes and grids follow the file either way
    QCOMPARE(form.list->item(0)->text(), QStringLiteral("Langsam"));
    QCOMPARE(form.grid->horizontalHeaderItem(0)->text(), QStringLiteral("Empfang"));
    // fTest/ is the form's object name acting as the section.
    QVERIFY(!source.asked.contains(QStringLiteral("fTest/cxWords.0")));
}

// The second file writes its section and key in another case than the form's names and still
// matches; it has no Label1 key.
void TranslateTest::secondFileWithoutKeyShowsTheBuiltInText() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("First.Ini"));
    const QString second = dir.filePath(QStringLiteral("Second.Ini"));
    QFile f1(first), f2(second);
    QVERIFY(f1.open(QIODevice::WriteOnly) && f2.open(QIODevice::WriteOnly));
    f1.write("[fTest]\nLabel1.Caption=First label\nbtnOk.Caption=First ok\n");
    f2.write("[FTEST]\nbtnok.caption=Second ok\n");
    f1.close();
    f2.close();

    TestForm form;
    // The path overload reads the file itself; the two calls run on the same form in turn.
    translateForm(&form, first, true);
    translateForm(&form, second, true);
    // a text the second language lacks is the window's own, never the first language's
    QCOMPARE(form.label("Label1"), QStringLiteral("Label"));
    // "Second ok" brings no accelerator, so it gets one on its first letter, S.
    QCOMPARE(form.button("btnOk"), QStringLiteral("&Second ok"));
}

// An empty value is a text, not a missing key: the label goes empty rather than keeping Label.
void TranslateTest::emptyValueGivesEmptyText() {
    TestForm form;
    TableSource source({{"Label1.Caption", ""}});
    translateForm(&form, source, true);
    QCOMPARE(form.label("Label1"), QString());
}

// A file that cannot be opened leaves the caption, the label and the combo box entries as
// designed.
void TranslateTest::missingFileChangesNothing() {
    TestForm form;
    translateForm(&form, QStringLiteral("/nonexistent/.Ini"), true);
    QCOMPARE(form.windowTitle(), QStringLiteral("Test Window"));
    QCOMPARE(form.label("Label1"), QStringLiteral("Label"));
    QCOMPARE(form.words->itemText(2), QStringLiteral("High"));
}

void TranslateTest::markupInCaptionsIsShownAsWritten() {
    // a language file's texts are words, never markup that changes the window or loads
    // a picture from the disk
    const QString caption = QStringLiteral("<h1>BIG<font color=red>RED<a href=x>LINK");
    // The hint mixes a picture tag, a bare ampersand and bold markup.
    const QString hint = QStringLiteral("<img src=\"/etc/picture.png\">Read & <b>more</b>");
    TestForm form;
    TableSource source({{"Label1.Caption", caption}, {"tbRead.Hint", hint}});
    translateForm(&form, source, true);
    auto* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
    // The label is switched to plain format, so the markup shows as its characters.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), caption);

    // a tool tip has no plain setting: what it shows, taken as the toolkit takes it
    const auto shownTip = [&form] {
        QTextDocument shown;
        shown.setHtml(form.findChild<QToolButton*>(QStringLiteral("tbRead"))->toolTip());
        return shown.toPlainText();
    };
    // The tip reads back as the hint once rendered, so its markup was escaped; comparing the raw
    // tool tip would not show that.
    QCOMPARE(shownTip(), hint);
    // another language without them brings back the window's own texts, as plain as before
    TableSource other({});
    // An empty source answers every key with the current text it is passed. The expected texts are
    // still the designed ones, so translateForm must pass each component's design text and not the
    // text it shows now.
    translateForm(&form, other, true);
    QCOMPARE(shownTip(), QStringLiteral("Read"));
    QCOMPARE(label->text(), QStringLiteral("Label"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TranslateTest)
#include "tst_translate.moc"
