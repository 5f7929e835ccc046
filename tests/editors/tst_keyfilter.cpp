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
    TToneBox tone;
    Field() { TKeyFilter::Frequency(&frequency); }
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
    void typedAndPastedAlike_data();
    void typedAndPastedAlike();
};

void KeyFilterTest::typedAndPastedAlike_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");    // the field's text, all of it selected
    QTest::addColumn<QString>("text");     // typed, or on the clipboard
    QTest::addColumn<QString>("expected"); // what the field then holds
    QTest::newRow("frequency with words") << "frequency"
                                          << "44"
                                          << "446.125 MHz repeater input"
                                          << "446.125";
    QTest::newRow("frequency with a decimal comma") << "frequency"
                                                    << ""
                                                    << "446,5"
                                                    << "446.5";
    QTest::newRow("frequency, spaces around") << "frequency"
                                              << "400.00000"
                                              << " 446.5 "
                                              << "446.5";
    // nothing the field takes: what was there stays, the selection too
    QTest::newRow("frequency, no digit at all") << "frequency"
                                                << "446.00625"
                                                << "hello"
                                                << "446.00625";
    QTest::newRow("frequency, minus and exponent") << "frequency"
                                                   << ""
                                                   << "-1e3"
                                                   << "13";
    QTest::newRow("tone, both cases") << "tone"
                                      << "67.0"
                                      << "d023n"
                                      << "d023n";
    QTest::newRow("tone with words") << "tone"
                                     << "67.0"
                                     << "tone: 88.5 Hz"
                                     << "n88.5";
    QTest::newRow("tone, nothing it takes") << "tone"
                                            << "67.0"
                                            << "hello"
                                            << "67.0";
}

void KeyFilterTest::typedAndPastedAlike() {
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(QString, expected);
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
    QStringList got;
    // typed
    start();
    QTest::keyClicks(widget, text);
    got << edit->text();
    // pasted with either paste key
    QGuiApplication::clipboard()->setText(text);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                         std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        start();
        QTest::keyClick(widget, key, modifiers);
        got << edit->text();
    }
    // pasted from the field's menu (a tone box has none)
    if (kind == u"frequency") {
        start();
        pasteFromMenu(edit);
        got << edit->text();
    }

    QCOMPARE(got, QStringList(int(got.size()), expected));
}

QTEST_MAIN(KeyFilterTest)
#include "tst_keyfilter.moc"
