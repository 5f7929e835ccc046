/*
 * Tests the about box built from the program title and a language file's window texts. Each case
 * shows a box and finds its parts by object name. The cases cover the placeholder texts when the
 * file is missing, the English texts and their fit, the close button and the margins, the licence
 * and Qt version lines per language, and which mouse clicks close the box.
 */
#include "app/aboutbox.h"

#include <QtTest>
#include <QtWidgets>

class AboutBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void withoutLanguageFileShowsThePlaceholders();
    void textsComeFromTheLanguageFile();
    void closeButtonAndMargins();
    void namesTheLicenceAndTheToolkit_data();
    void namesTheLicenceAndTheToolkit();
    void clicks_data();
    void clicks();

private:
    // Reads the six labels in the order whose placeholders are 1 to 6 and joins them with '|'. As
    // soon as a label is not at x = 97, it returns "misplaced" and the label's name instead, so
    // the comparison fails and names that label.
    QString labels(AboutBox& about) {
        QStringList texts;
        for (const char* name : {"Label1", "Label2", "Label3", "Label8", "Label4", "Label9"}) {
            auto* label = about.findChild<QLabel*>(QLatin1String(name));
            texts << label->text();
            if (label->x() != 97) return QStringLiteral("misplaced ") + QLatin1String(name);
        }
        return texts.join(u'|');
    }
    QString memo(AboutBox& about) {
        return about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    }
    // Every box gets this title, and the tests expect the caption to stay this title.
    const QString title = QStringLiteral("K-904");
};

void AboutBoxTest::init() {}

void AboutBoxTest::withoutLanguageFileShowsThePlaceholders() {
    // A path that does not exist gives no texts, so each line keeps its placeholder number.
    AboutBox about(title, WindowTexts(QStringLiteral("/nonexistent/.Ini")));
    about.show();
    QCOMPARE(labels(about), QStringLiteral("1|2|3|4|5|6"));
    // section(0, 3) keeps the first four lines of the notes: 7, 8, an empty line, and 9.
    QCOMPARE(memo(about).section(u'\n', 0, 3), QStringLiteral("7\n8\n\n9"));
    QCOMPARE(about.windowTitle(), QStringLiteral("K-904"));
    QCOMPARE(about.width(), 408);
}

void AboutBoxTest::closeButtonAndMargins() {
    AboutBox about(title, WindowTexts(QStringLiteral(K904_RESOURCES "/English.Ini")));
    about.show();
    auto* close = about.findChild<QPushButton*>(QStringLiteral("btnClose"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    // nothing touches the frame: the notes and the button keep 12 pixels from every edge
    const QRect inside = about.rect().adjusted(12, 12, -12, -12);
    for (QWidget* part :
         {static_cast<QWidget*>(close), static_cast<QWidget*>(about.findChild<QPlainTextEdit*>()),
          static_cast<QWidget*>(about.findChild<QLabel*>("Label1"))})
        QVERIFY2(inside.contains(part->geometry()), qPrintable(part->objectName()));
    // Beyond the margins, the button must not overlap the notes.
    QVERIFY(!close->geometry().intersects(about.findChild<QPlainTextEdit*>()->geometry()));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    // Clicking Close hides the box and accepts it.
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void AboutBoxTest::textsComeFromTheLanguageFile() {
    // the shipped English file fills every line; the caption stays the program's title
    AboutBox about(title, WindowTexts(QStringLiteral(K904_RESOURCES "/English.Ini")));
    about.show();
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("K-904 Programming Software"));
    // The last label no longer shows its placeholder 6.
    QVERIFY(!labels(about).contains(QStringLiteral("|6")));
    const QStringList lines = memo(about).split(u'\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[4], QString());
    QVERIFY(lines[0].startsWith(QStringLiteral("Read the radio")));
    QCOMPARE(about.windowTitle(), QStringLiteral("K-904"));
    // every line fits the window
    for (QLabel* label : about.findChildren<QLabel*>())
        if (label->isVisibleTo(&about) && !label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
}

void AboutBoxTest::namesTheLicenceAndTheToolkit_data() {
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QString>("licence");
    // With no language file, the box shows the same English licence as the English file.
    QTest::newRow("no language file") << "/nonexistent/.Ini"
                                      << "This program is free software under the GNU General "
                                         "Public License, version 3 or later (GPL-3.0-or-later), "
                                         "and comes with no warranty.";
    QTest::newRow("English") << K904_RESOURCES "/English.Ini"
                             << "This program is free software under the GNU General Public "
                                "License, version 3 or later (GPL-3.0-or-later), and comes with "
                                "no warranty.";
    QTest::newRow("Chinese") << K904_RESOURCES "/Chinese.Ini"
                             << QString::fromUtf8("本程序是自由软件，依据 GNU 通用公共许可证第 3 "
                                                  "版或（您选择的）任何更高版本（GPL-3.0-or-"
                                                  "later）发布，不提供任何担保。");
}

void AboutBoxTest::namesTheLicenceAndTheToolkit() {
    QFETCH(QString, languageFile);
    QFETCH(QString, licence);
    AboutBox about(title, WindowTexts(languageFile));
    about.show();
    const QStringList lines = memo(about).split(u'\n');
    // The licence is the next-to-last line. value() gives an empty string when there are too few
    // lines, so the comparison fails instead of reading out of range.
    QCOMPARE(lines.value(lines.size() - 2), licence);
    // the Qt the program runs on, which may be newer than the one it was built with
    QCOMPARE(lines.last(), QStringLiteral("Qt ") + QLatin1String(qVersion()));
    // the notes open at their first line, the one a newcomer reads first, and show all
    // of them, the licence included, without scrolling
    auto* notes = about.findChild<QPlainTextEdit*>();
    QCOMPARE(notes->textCursor().position(), 0);
    // QTRY_COMPARE waits, because the scroll bar's range settles only after the shown box is laid
    // out.
    QTRY_COMPARE(notes->verticalScrollBar()->maximum(), 0);
}

// A row names the target's object name, with "" for the bare window and ".frame" for the named
// widget's first pixel column, then the button, and whether the click should close the box.
void AboutBoxTest::clicks_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a line of text") << "Label3" << Qt::LeftButton << true;
    QTest::newRow("a line of text, right button") << "Label3" << Qt::RightButton << true;
    QTest::newRow("the bare window") << "" << Qt::LeftButton << true;
    QTest::newRow("the icon") << "ImApp" << Qt::LeftButton << false;
    QTest::newRow("the icon, middle button") << "ImApp" << Qt::MiddleButton << false;
    QTest::newRow("the notes") << "Memo1" << Qt::LeftButton << false;
    QTest::newRow("the notes, middle button") << "Memo1" << Qt::MiddleButton << false;
    QTest::newRow("the notes, right button") << "Memo1" << Qt::RightButton << false;
    QTest::newRow("the notes' frame") << "Memo1.frame" << Qt::LeftButton << false;
    QTest::newRow("the notes' frame, right button") << "Memo1.frame" << Qt::RightButton << false;
}

void AboutBoxTest::clicks() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, closes);
    AboutBox about(title, WindowTexts(QStringLiteral(K904_RESOURCES "/English.Ini")));
    about.show();
    QWidget* widget = &about;
    // (10, 110) is the point clicked when the target is the bare window.
    QPoint at(10, 250 - 140); // left of the text column, above the notes
    if (target == QLatin1String("Memo1"))
        widget = about.findChild<QPlainTextEdit*>(target)->viewport();
    else if (!target.isEmpty())
        widget = about.findChild<QWidget*>(target.section(u'.', 0, 0));
    if (widget != &about) at = widget->rect().center();
    // the frame is the notes box's own first pixel column, outside its text area
    if (target.endsWith(QLatin1String(".frame"))) at = QPoint(0, widget->height() / 2);
    QTest::mouseClick(widget, button, {}, at);
    // a right click on the notes opens their Copy menu; it is not the window closing
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QCOMPARE(about.isVisible(), !closes);
}

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
