// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z while the user types: they act on the text of
// the field, the cell editor or the tone box's edit that has the focus. Elsewhere they are
// the main window's Save As, Print Preview, Exit and Undo.

#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/editorregistration.h"
#include "app/navtree.h"
#include "editors/channelcolumns.h"
#include "editors/channeleditor.h"
#include "editors/channelgrid.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/tonebox.h"
#include "i18n/languagekeys.h"
#include "model/addresses.h"

#include <QClipboard>
#include <QtTest>
#include <QtWidgets>

namespace {

// The main window with its real editor windows, the channel table open and active.
struct EditorsFixture : ShellFixture {
    EditorsFixture() {
        registerEditorWindows(frame->editors());
        frame->editors().destroyNow(EditorKind::ChannelTable);
        frame->editors().open(EditorKind::ChannelTable);
        frame->activateWindow();
        log.clear();
    }
    ChannelTableWindow* table() {
        return static_cast<ChannelTableWindow*>(frame->editors().find(EditorKind::ChannelTable));
    }
    // Opened, and active before the focus is set in it.
    ChannelEditor* editWindow() {
        auto* window = static_cast<ChannelEditor*>(frame->editors().open(EditorKind::ChannelEdit));
        QCoreApplication::processEvents();
        return window;
    }
    // Channel 1 in use, so that its tone cells can be edited.
    void useChannel1() {
        ChannelTableModel* model = table()->model();
        QVERIFY(model->setData(model->index(0, chcol::RxFreq), QStringLiteral("446.00625")));
    }
};

// Starts editing a cell of channel 1's row: the cell editor has the focus.
QWidget* editCell(EditorsFixture& f, int column) {
    ChannelGrid* grid = f.table()->grid();
    const QModelIndex index = grid->model()->index(0, column);
    grid->setFocus();
    grid->setCurrentIndex(index);
    grid->edit(index);
    return QApplication::focusWidget();
}

// The focus goes where the row says; the text field there, if any.
QWidget* focusOn(EditorsFixture& f, const QString& where) {
    QWidget* target = nullptr;
    if (where == u"table RX cell") return editCell(f, chcol::RxFreq);
    if (where == u"table RX tone cell") return editCell(f, chcol::RxTone);
    if (where == u"edit window RX") target = f.editWindow()->rxFrequencyEdit();
    if (where == u"edit window RX tone") target = f.editWindow()->rxToneBox();
    if (where == u"edit window bandwidth") target = f.editWindow()->flagBox(FieldNarrow);
    if (where == u"tree") target = f.frame->tree();
    if (where == u"table") target = f.table()->grid();
    target->setFocus();
    return target;
}

QLineEdit* textOf(QWidget* focused) {
    if (auto* box = qobject_cast<QComboBox*>(focused)) return box->lineEdit();
    return qobject_cast<QLineEdit*>(focused);
}

const QStringList kTextPlaces{"table RX cell", "table RX tone cell", "edit window RX",
                              "edit window RX tone"};

} // namespace

class EditingKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editingKeysActOnTheText_data();
    void editingKeysActOnTheText();
    void acceleratorsStayOutsideTextFields_data();
    void acceleratorsStayOutsideTextFields();
    void channelTableTakesCopyAndPaste();
    void helpKeyWorksEverywhere_data();
    void helpKeyWorksEverywhere();
};

void EditingKeysTest::editingKeysActOnTheText_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("keys"); // letters pressed with Ctrl, in order
    QTest::addColumn<QString>("text"); // what the field then holds
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboard");
    // each starts with "44" in the field, the cursor at its end and "6.125" on the clipboard
    for (const QString& where : kTextPlaces) {
        const QByteArray w = where.toUtf8();
        QTest::addRow("%s: Ctrl+A selects all", w.data()) << where << "A"
                                                          << "44"
                                                          << "44"
                                                          << "6.125";
        QTest::addRow("%s: Ctrl+V pastes", w.data()) << where << "V"
                                                     << "446.125"
                                                     << ""
                                                     << "6.125";
        QTest::addRow("%s: Ctrl+C copies", w.data()) << where << "AC"
                                                     << "44"
                                                     << "44"
                                                     << "44";
        QTest::addRow("%s: Ctrl+X cuts", w.data()) << where << "AX"
                                                   << ""
                                                   << ""
                                                   << "44";
        QTest::addRow("%s: Ctrl+Z takes back the paste", w.data()) << where << "VZ"
                                                                   << "44"
                                                                   << ""
                                                                   << "6.125";
    }
}

void EditingKeysTest::editingKeysActOnTheText() {
    QFETCH(QString, where);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    EditorsFixture f;
    f.useChannel1();
    const Image before = f.document().image();
    const QString undo = f.db->document.undoText();
    QWidget* focused = focusOn(f, where);
    QLineEdit* edit = textOf(focused);
    QVERIFY2(edit, qPrintable(where));
    edit->setText(QStringLiteral("44"));
    edit->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("6.125"));
    f.log.clear();
    f.messages.answers = {Answer::No, Answer::No};

    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key.unicode()), Qt::ControlModifier);

    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // no Save As, no preview, no exit question; nothing stored, nothing taken back
    QCOMPARE(f.log, QStringList{});
    QCOMPARE(f.messages.texts, QStringList{});
    QVERIFY(f.frame->isVisible());
    QVERIFY(f.document().image() == before);
    QCOMPARE(f.db->document.undoText(), undo);
}

void EditingKeysTest::acceleratorsStayOutsideTextFields_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("seen"); // in the desktop's log or a message
    for (const char* where : {"tree", "table", "edit window bandwidth"}) {
        QTest::addRow("%s: Ctrl+A is Save As", where) << where << int(Qt::Key_A) << "save-dialog";
        // the channel table pastes with it instead (channelTableTakesCopyAndPaste)
        if (where != std::string_view("table"))
            QTest::addRow("%s: Ctrl+V is Print Preview", where)
                << where << int(Qt::Key_V) << "dialog:fReportPreview";
        QTest::addRow("%s: Ctrl+X is Exit", where)
            << where << int(Qt::Key_X) << "Do you want to exit the program?";
        QTest::addRow("%s: Ctrl+Z is Undo", where) << where << int(Qt::Key_Z) << "undone";
    }
}

void EditingKeysTest::acceleratorsStayOutsideTextFields() {
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(QString, seen);
    EditorsFixture f;
    f.useChannel1();
    const Image before = f.document().image();
    f.edit(addr::SquelchLevel, 7);
    QWidget* focused = focusOn(f, where);
    QCOMPARE(QApplication::focusWidget(), focused);
    f.log.clear();
    f.messages.answers = {Answer::No, Answer::No}; // do not exit; do not save
    f.desktop.saveNames = {QString()};

    QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);

    if (f.document().image() == before) f.log << QStringLiteral("undone");
    QVERIFY2((f.log + f.messages.texts).contains(seen), qPrintable(f.log.join(u',')));
    QVERIFY(f.frame->isVisible());
}

// With the focus in the channel table and no cell open, Ctrl+C and Ctrl+V copy and paste
// channels, as a spreadsheet does; no Print Preview opens.
void EditingKeysTest::channelTableTakesCopyAndPaste() {
    EditorsFixture f;
    f.useChannel1();
    QWidget* table = focusOn(f, QStringLiteral("table"));
    QCOMPARE(QApplication::focusWidget(), table);
    f.log.clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Location\t")));

    QGuiApplication::clipboard()->setText(QStringLiteral("Frequency\tPower\n446.5\tLow\n"));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.log, QStringList{});
    QVERIFY2(f.db->document.undoText().startsWith(QStringLiteral("Paste, channel ")),
             qPrintable(f.db->document.undoText()));
}

void EditingKeysTest::helpKeyWorksEverywhere_data() {
    QTest::addColumn<QString>("where");
    for (const char* where : {"tree", "table", "table RX cell", "table RX tone cell",
                              "edit window RX", "edit window bandwidth"})
        QTest::newRow(where) << where;
}

void EditingKeysTest::helpKeyWorksEverywhere() {
    QFETCH(QString, where);
    EditorsFixture f;
    f.useChannel1();
    QWidget* focused = focusOn(f, where);
    QCOMPARE(QApplication::focusWidget(), focused);
    f.log.clear();
    QTest::keyClick(focused, Qt::Key_F1);
    QCOMPARE(f.log, QStringList{QStringLiteral("url:K904_English.html")});
}

QTEST_MAIN(EditingKeysTest)
#include "tst_editingkeys.moc"
