/*
 * Tests `TonePicker`, a dialog with radio buttons that show a CTCSS table, a normal DCS table or
 * an inverted DCS table, or choose no tone. The dialog is built from the channel's current tone
 * text and a `WindowTexts` with either the default strings or those from a language file. A
 * double-click or Enter on a tone cell, or Ok, accepts and sets `pickedTone`. Cancel, Escape and
 * closing the frame reject with no tone, which `picked` turns into "<nothing>". The tests check
 * the layout of the tables against the model's picker charts, which cell is marked on opening, the
 * accept and reject paths, and the translation.
 */
#include "editors/tonepicker.h"
#include "model/tones.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using List = TonePicker::List;

// What the picker returned, "<nothing>" when cancelled.
QString picked(const TonePicker& picker) {
    // An empty optional means cancelled, while an empty string is the None choice. `value_or`
    // keeps the two apart.
    return picker.pickedTone().value_or(QStringLiteral("<nothing>"));
}

class ToneOptionTest : public QObject {
    Q_OBJECT

private:
    // Gives a cell's rectangle in viewport coordinates, which is where mouse events must be sent.
    static QRect cellRect(QTableWidget* table, int row, int column) {
        return table->visualRect(table->model()->index(row, column));
    }
    // On its round mark: a radio button takes clicks on its mark and its text only.
    static void clickButton(QRadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // The cell is clicked first so it is current before the double-click arrives.
    static void doubleClick(QTableWidget* table, int row, int column) {
        const QPoint at = cellRect(table, row, column).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

private Q_SLOTS:
    // The picker offers exactly the tones the model marks for it, in the model's order,
    // down each column group and then across.
    void offersTheModelsPickerTones() {
        // Builds the expected lists from the model: only entries flagged `InPicker`, in table
        // order, with every DCS entry giving both a normal and an inverted code.
        QStringList ctcss, dcsNormal, dcsInverted;
        for (const CtcssEntry& entry : ctcssTable())
            if (entry.offeredIn & InPicker) ctcss << entry.tone().text();
        for (const DcsEntry& entry : dcsTable())
            if (entry.offeredIn & InPicker) {
                dcsNormal << entry.tone(false).text();
                dcsInverted << entry.tone(true).text();
            }
        TonePicker picker({}, WindowTexts());
        const auto shown = [&](List list) {
            const TonePickerChart& chart =
                list == List::Ctcss ? ctcssPickerChart() : dcsPickerChart();
            QTableWidget* table = picker.table(list);
            // The table repeats the chart's columns once per group, so `c % perGroup` finds the
            // kind of column `c` holds.
            const int perGroup = int(chart.columns.size());
            QStringList tones;
            // Reads down each column and then across, which matches the model's order, and skips
            // non-tone columns and empty cells at the end.
            for (int c = 0; c < table->columnCount(); ++c)
                for (int r = 0; r < table->rowCount(); ++r)
                    if (chart.columns[size_t(c % perGroup)].shows ==
                            TonePickerColumn::PickableTone &&
                        !table->item(r, c)->text().isEmpty())
                        tones << table->item(r, c)->text();
            return tones;
        };
        QCOMPARE(shown(List::Ctcss), ctcss);
        QCOMPARE(shown(List::DcsNormal), dcsNormal);
        QCOMPARE(shown(List::DcsInverted), dcsInverted);
    }

    void tablesHoldTheTones() {
        TonePicker picker(QStringLiteral("67.0"), WindowTexts());
        QTableWidget* ctcss = picker.table(List::Ctcss);
        // The first tone is in column 1, because column 0 is the index column that the picking
        // rows refuse.
        QCOMPARE(ctcss->item(0, 1)->text(), QStringLiteral("67.0"));
        QCOMPARE(ctcss->item(5, 13)->text(), QStringLiteral("254.1")); // the 42nd tone
        QCOMPARE(ctcss->item(6, 13)->text(), QString());
        // The index column has a fixed width of 32, while the tone column only has a minimum of
        // 43.
        QCOMPARE(ctcss->columnWidth(0), 32);
        QVERIFY(ctcss->columnWidth(1) >= 43);
        QCOMPARE(ctcss->item(0, 0)->background().color(), QColor(249, 141, 227));
        QTableWidget* dcsI = picker.table(List::DcsInverted);
        QCOMPARE(dcsI->item(0, 1)->text(), QStringLiteral("D023I"));
        QCOMPARE(dcsI->item(7, 15)->text(), QStringLiteral("D754I")); // the 85th code
        QCOMPARE(picker.table(List::DcsNormal)->item(10, 3)->text(), QStringLiteral("D143N"));
        QVERIFY(picker.button(List::Ctcss)->isChecked());
        QVERIFY(ctcss->isVisibleTo(&picker));
    }

    void picking_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("tone");
        QTest::newRow("ctcss tone") << 0 << 0 << 1 << true << "67.0";
        QTest::newRow("dcs inverted") << 2 << 0 << 1 << true << "D023I";
        // Index, code-name and DCS-number cells pick nothing, and the dialog stays open.
        QTest::newRow("index column") << 0 << 0 << 0 << false << "";
        QTest::newRow("code name column") << 0 << 2 << 2 << false << "";
        QTest::newRow("dcs number column") << 1 << 3 << 0 << false << "";
        // A double-click on the empty last cell closes the dialog but leaves no tone picked.
        QTest::newRow("empty cell at the end") << 2 << 10 << 15 << true << "<nothing>";
    }
    void picking() {
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, closes);
        QFETCH(QString, tone);
        TonePicker picker({}, WindowTexts());
        picker.show();
        // Waits until the window is exposed, so mouse events reach laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        clickButton(picker.button(List(list)));
        doubleClick(picker.table(List(list)), row, column);
        QCOMPARE(picker.isVisible(), !closes);
        QCOMPARE(picked(picker), closes ? tone : QStringLiteral("<nothing>"));
    }

    void enterPicksTheCurrentCell() {
        TonePicker picker({}, WindowTexts());
        picker.show();
        // `click()` brings up the DCS normal table, and Enter accepts the tone in the current
        // cell, (3, 3).
        picker.button(List::DcsNormal)->click();
        picker.table(List::DcsNormal)->setCurrentCell(3, 3);
        QTest::keyClick(picker.table(List::DcsNormal), Qt::Key_Return);
        QCOMPARE(picked(picker), QStringLiteral("D114N"));
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    void translatesFromTheLanguageFile() {
        // `K904_RESOURCES` gives the folder that holds the language file.
        TonePicker picker({}, WindowTexts(QStringLiteral(K904_RESOURCES "/Chinese.Ini")));
        QCOMPARE(picker.windowTitle(), QStringLiteral("信道亚音选择"));
        QCOMPARE(picker.currentToneLabel()->text(), QStringLiteral("本信道当前亚音：无亚音"));
        QCOMPARE(picker.okButton()->text(), QStringLiteral("确定(&O)"));
        picker.button(List::DcsInverted)->click();
        QVERIFY(picker.findChild<QWidget*>(QStringLiteral("gbList")));
        QVERIFY(picker.table(List::DcsInverted)->isVisibleTo(&picker));
        // a screen reader hears the list shown by its caption
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(picker.table(List::DcsInverted));
        QVERIFY(list);
        // The table's accessible name is the title of the group box that is shown.
        QCOMPARE(list->text(QAccessible::Name),
                 picker.findChild<QGroupBox*>(QStringLiteral("gbList"))->title());
        QVERIFY(!list->text(QAccessible::Name).isEmpty());
    }

    // The channel's tone is chosen and marked when the picker opens, in its own list.
    void opensOnTheChannelTone_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("list");
        QTest::addColumn<QPoint>("marked"); // (column, row); (-1, -1) for none
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("ctcss") << "67.0" << int(List::Ctcss) << QPoint(1, 0) << true;
        QTest::newRow("last ctcss") << "254.1" << int(List::Ctcss) << QPoint(13, 5) << true;
        QTest::newRow("dcs normal") << "D754N" << int(List::DcsNormal) << QPoint(15, 7) << true;
        QTest::newRow("dcs inverted") << "D023I" << int(List::DcsInverted) << QPoint(1, 0) << true;
        // With no tone, the NoTone list is shown, nothing is marked and Ok stays enabled.
        QTest::newRow("no tone") << "" << int(List::NoTone) << QPoint(-1, -1) << true;
        // A tone missing from the table leaves nothing marked and disables Ok, but its list is
        // still the one shown.
        QTest::newRow("ctcss the table lacks")
            << "69.4" << int(List::Ctcss) << QPoint(-1, -1) << false;
        QTest::newRow("dcs the table lacks")
            << "D017N" << int(List::DcsNormal) << QPoint(-1, -1) << false;
    }
    void opensOnTheChannelTone() {
        QFETCH(QString, current);
        QFETCH(int, list);
        QFETCH(QPoint, marked);
        QFETCH(bool, okEnabled);
        TonePicker picker(current, WindowTexts());
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(int(picker.shownList()), list);
        QVERIFY(picker.button(List(list))->isChecked());
        QCOMPARE(picker.okButton()->isEnabled(), okEnabled);
        QCOMPARE(picker.currentToneLabel()->text(),
                 QStringLiteral("The channel's tone now: %1")
                     .arg(current.isEmpty() ? QStringLiteral("None") : current));
        // exactly the one cell is marked, in every list
        QList<QPoint> marks;
        // Adding 100 times the list number to the column keeps equal cells in different tables
        // apart in one list.
        for (List l : {List::Ctcss, List::DcsNormal, List::DcsInverted})
            for (int r = 0; r < picker.table(l)->rowCount(); ++r)
                for (int c = 0; c < picker.table(l)->columnCount(); ++c)
                    if (TonePicker::isCurrentTone(picker.table(l), r, c))
                        marks << QPoint(c + 100 * int(l), r);
        // A marked x below 0 means that no cell in any table may be marked.
        if (marked.x() < 0) {
            QVERIFY(marks.isEmpty());
            return;
        }
        QCOMPARE(marks, QList<QPoint>{marked + QPoint(100 * list, 0)});
        QTableWidget* table = picker.table(List(list));
        QCOMPARE(table->currentRow(), marked.y());
        QCOMPARE(table->currentColumn(), marked.x());
        QVERIFY(table->currentItem()->isSelected());
        QVERIFY(table->hasFocus());
        // filled in a colour of its own, unlike the other tone cells
        const QTableWidgetItem* other = table->item(marked.y() == 0 ? 1 : 0, marked.x());
        QVERIFY(table->currentItem()->background() != other->background());
    }

    // What the picker returns: a tone, None (the empty text) or nothing when cancelled.
    void returns_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("code");
        const int ok = QDialog::Accepted;
        const int cancel = QDialog::Rejected;
        QTest::newRow("None, then Ok") << "67.0"
                                       << "none ok"
                                       << "" << ok;
        QTest::newRow("None, then Enter") << "D023N"
                                          << "none enter"
                                          << "" << ok;
        // The cell marked on opening is current and has focus, so Enter accepts the channel's
        // tone.
        QTest::newRow("Enter at once takes the channel's tone") << "88.5"
                                                                << "enter"
                                                                << "88.5" << ok;
        QTest::newRow("Ok at once on no tone") << ""
                                               << "ok"
                                               << "" << ok;
        QTest::newRow("another tone, then Ok") << "67.0"
                                               << "cell ok"
                                               << "69.3" << ok;
        QTest::newRow("Cancel") << "67.0"
                                << "cell cancel"
                                << "<nothing>" << cancel;
        QTest::newRow("Escape") << "67.0"
                                << "none escape"
                                << "<nothing>" << cancel;
        QTest::newRow("closed by its frame") << "67.0"
                                             << "close"
                                             << "<nothing>" << cancel;
        // Ok on an index cell neither accepts nor closes, so Escape is what ends the dialog.
        QTest::newRow("Ok does nothing on an index cell") << ""
                                                          << "ctcss index ok escape"
                                                          << "<nothing>" << cancel;
    }
    void returns() {
        QFETCH(QString, current);
        QFETCH(QString, action);
        QFETCH(QString, result);
        QFETCH(int, code);
        TonePicker picker(current, WindowTexts());
        picker.show();
        // The picker must be the active window, so `focusWidget` has a target for Enter and
        // Escape.
        QApplication::setActiveWindow(&picker);
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        // Each word of `action` is one user step, carried out in order.
        for (const QString& step : action.split(u' ')) {
            if (step == u"none") {
                clickButton(picker.button(List::NoTone));
            } else if (step == u"ctcss") {
                clickButton(picker.button(List::Ctcss));
            } else if (step == u"cell") {
                // Cell (1, 1) of the CTCSS table holds 69.3, the tone that "cell ok" expects.
                QTest::mouseClick(picker.table(List::Ctcss)->viewport(), Qt::LeftButton, {},
                                  cellRect(picker.table(List::Ctcss), 1, 1).center());
            } else if (step == u"index") {
                QTest::mouseClick(picker.table(List::Ctcss)->viewport(), Qt::LeftButton, {},
                                  cellRect(picker.table(List::Ctcss), 1, 0).center());
            } else if (step == u"ok") {
                QTest::mouseClick(picker.okButton(), Qt::LeftButton);
            } else if (step == u"cancel") {
                QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                                  Qt::LeftButton);
            } else if (step == u"enter") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (step == u"escape") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (step == u"close") {
                picker.close();
            }
        }
        // Every action list ends with the dialog hidden, whether it was accepted or rejected.
        QVERIFY(!picker.isVisible());
        QCOMPARE(picked(picker), result);
        QCOMPARE(picker.result(), code);
    }
};

QTEST_MAIN(ToneOptionTest)
#include "tst_tonepicker.moc"
