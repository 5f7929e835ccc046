// What a frequency or tone field lets in: typed keys and pasted text through one filter.

#include "editors/keyfilter.h"
#include "editors/tonebox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

// The field a kind of filter sits on: a frequency field, or a tone box's edit.
struct Field {
    QLineEdit frequency;
    ToneBox tone;
    Field() { KeyFilter::frequency(&frequency); }
    QWidget* widget(const QString& kind) {
        return kind == u"tone" ? static_cast<QWidget*>(&tone) : &frequency;
    }
    QLineEdit* edit(const QString& kind) { return kind == u"tone" ? tone.lineEdit() : &frequency; }
};

// The field's own menu, once it shows: its Paste item.
void pasteFromMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    const auto paste = std::find_if(items.begin(), items.end(), [](QAction* item) {
        return item->text().startsWith(QLineEdit::tr("&Paste"));
    });
    QVERIFY(paste != items.end());
    (*paste)->trigger();
    menu->close();
}

} // namespace

class KeyFilterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedAndPasted_data();
    void typedAndPasted();
};

void KeyFilterTest::typedAndPasted_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");  // the field's text, all of it selected
    QTest::addColumn<QString>("text");   // typed, or on the clipboard
    QTest::addColumn<QString>("typed");  // what the field holds after typing it
    QTest::addColumn<QString>("pasted"); // and after pasting it
    // a paste the filter would cut goes in whole: the window refuses it on commit
    QTest::newRow("frequency with words") << "frequency"
                                          << "44"
                                          << "446.125 MHz repeater input"
                                          << "446.125"
                                          << "446.125 MHz repeater input";
    QTest::newRow("frequency with a decimal comma") << "frequency"
                                                    << ""
                                                    << "446,5"
                                                    << "446.5"
                                                    << "446.5";
    QTest::newRow("frequency, spaces around") << "frequency"
                                              << "400.00000"
                                              << " 446.5 "
                                              << "446.5"
                                              << "446.5";
    // typing what the field does not take leaves it as it was
    QTest::newRow("frequency, no digit at all") << "frequency"
                                                << "446.00625"
                                                << "hello"
                                                << "446.00625"
                                                << "hello";
    QTest::newRow("frequency, minus and exponent") << "frequency"
                                                   << ""
                                                   << "-1e3"
                                                   << "13"
                                                   << "-1e3";
    QTest::newRow("tone, both cases") << "tone"
                                      << "67.0"
                                      << "d023n"
                                      << "d023n"
                                      << "d023n";
    QTest::newRow("tone with words") << "tone"
                                     << "67.0"
                                     << "tone: 88.5 Hz"
                                     << "n88.5"
                                     << "tone: 88.5 Hz";
    QTest::newRow("blanks only") << "tone"
                                 << "67.0"
                                 << "   "
                                 << "67.0"
                                 << "67.0";
}

void KeyFilterTest::typedAndPasted() {
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    Field field;
    QWidget* widget = field.widget(kind);
    QLineEdit* edit = field.edit(kind);
    widget->show();
    QApplication::setActiveWindow(widget);
    widget->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(widget));

    const auto start = [&] {
        edit->setText(shown);
        edit->selectAll();
    };
    start();
    QTest::keyClicks(widget, text);
    QCOMPARE(edit->text(), typed);
    // pasted with either paste key, and from the field's menu (a tone box has none)
    QStringList got;
    QGuiApplication::clipboard()->setText(text);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                         std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        start();
        QTest::keyClick(widget, key, modifiers);
        got << edit->text();
    }
    if (kind == u"frequency") {
        start();
        pasteFromMenu(edit);
        got << edit->text();
    }
    QCOMPARE(got, QStringList(int(got.size()), pasted));
}

QTEST_MAIN(KeyFilterTest)
#include "tst_keyfilter.moc"
