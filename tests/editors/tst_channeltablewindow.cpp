/*
 * Drives the channel table window one cell at a time, covering typed and committed values, lists
 * picked by their first letter, the tone picker, arrow and Tab moves, accessibility names, undo
 * and a Chinese interface. For each test, init gives a fresh TestHost, a message catcher and an
 * active table window, and loads no channels. Keys go to the focused widget, so helpers set the
 * grid's current cell and focus before typing. Checks read three layers: the model's shown text,
 * the raw 16-byte record from the host, and the document's undo text and notes. Refused values
 * appear as warnings in NotedMessages and leave the record and undo stack as they were.
 */
#include "channelfixture.h"

#include "editors/channelcolumns.h"
#include "editors/channelgrid.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/tonepicker.h"
#include "model/channel.h"
#include "model/typedtext.h"
#include "model/valuecodecs.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// The channel table driven through its cells with the keys a dealer presses.
class ChInfoTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHost> host;
    std::unique_ptr<NotedMessages> messages;
    std::unique_ptr<ChannelTableWindow> window;

    ChannelGrid* grid() { return window->grid(); }
    QModelIndex cell(int channel, int column) {
        return window->model()->index(channel - 1, column);
    }
    QString text(int channel, int column) { return cell(channel, column).data().toString(); }
    // Collects texts from RX Frequency on, for the visible columns only. The number column and
    // hidden ones such as Compander are left out, so a row in use gives ten texts.
    QStringList row(int channel) {
        QStringList texts;
        for (int c = chcol::RxFreq; c < chcol::Count; ++c)
            if (!grid()->isColumnHidden(c)) texts << text(channel, c);
        return texts;
    }
    // Keys go where the keyboard focus is, as they would from a keyboard.
    void keys(const QString& typed) {
        for (QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    void goTo(int channel, int column) {
        grid()->setCurrentIndex(cell(channel, column));
        grid()->setFocus();
    }
    // Enter in an open cell: the cell closes once the key is done with.
    void commit() {
        // processEvents lets the editor close and the model store the value before the caller
        // checks it.
        key(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A frequency typed into a cell and committed with Enter.
    void enter(int channel, int column, const QString& typed) {
        // Each call opens the cell by typing into it, so the typed text replaces what the cell
        // held.
        goTo(channel, column);
        keys(typed);
        commit();
    }

private Q_SLOTS:
    void init() {
        host = std::make_unique<TestHost>();
        messages = std::make_unique<NotedMessages>();
        window = std::make_unique<ChannelTableWindow>(*host);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        messages.reset();
        host.reset();
    }

    // A screen reader, through the toolkit's accessibility interface, hears each cell as
    // its column, its channel and its value.
    void cellsSayWhatTheyAre() {
        // The grid's accessible table must exist, offer a table interface, and carry the window
        // title as its name.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
        QVERIFY(table && table->tableInterface());
        QVERIFY(!window->windowTitle().isEmpty());
        QCOMPARE(table->text(QAccessible::Name), window->windowTitle());
        // cellAt counts rows from 0: row 2 is channel 3.
        QAccessibleInterface* rx = table->tableInterface()->cellAt(2, chcol::RxFreq);
        QVERIFY(rx);
        // The name joins the column title, the channel and the shown value. The description is the
        // column title alone.
        QCOMPARE(rx->text(QAccessible::Name),
                 QStringLiteral("RX Frequency, channel 3: ") + text(3, chcol::RxFreq));
        QCOMPARE(rx->text(QAccessible::Description), QStringLiteral("RX Frequency"));
        QAccessibleInterface* tone = table->tableInterface()->cellAt(0, chcol::TxTone);
        QCOMPARE(tone->text(QAccessible::Name),
                 QStringLiteral("TX Tone, channel 1: ") + text(1, chcol::TxTone));
    }

    void columnsFollowTheLayoutList() {
        QStringList titles;
        for (int c = 0; c < chcol::Count; ++c)
            titles << window->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titles.mid(0, 5),
                 (QStringList{"No.", "RX Frequency", "TX Frequency", "RX Tone", "TX Tone"}));
        QVERIFY(grid()->isColumnHidden(chcol::Compander));
        QVERIFY(grid()->isColumnHidden(chcol::Scrambler));
        QVERIFY(!grid()->isColumnHidden(chcol::BusyLock));
        // The number column is 50 pixels wide, and frequencies are aligned right and centred
        // vertically.
        QCOMPARE(grid()->columnWidth(chcol::Number), 50);
        QCOMPARE(window->model()->rowCount(), 16);
        QCOMPARE(cell(3, chcol::RxFreq).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(text(3, chcol::Number), QStringLiteral("3"));
    }

    void typingInAnEmptyRowStartsAChannel() {
        // what an unused record held before does not matter: busy lock, PTT ID on here
        host->poke(addr::channelRecord(1) + chrec::Flags, QByteArray(1, char(0x01)));
        // Only the RX frequency is typed. The TX frequency follows it, and every other field shows
        // its default whatever the flag byte held.
        enter(1, chcol::RxFreq, QStringLiteral("446"));
        QCOMPARE(row(1), (QStringList{"446.00000", "446.00000", "None", "None", "High", "Wide",
                                      "No", "No", "Off", "ON"}));
        const QByteArray record = host->record(1);
        // RX and TX store the same four bytes, since TX follows RX.
        QCOMPARE(record.left(12).toHex(' '), QByteArray("00 00 60 44 00 00 60 44 ff ff ff ff"));
        // Wide (bit 3) clear; High, Epilogue ON and scan add, compander, scrambler, busy
        // lock and PTT ID off (the other bits) set
        QCOMPARE(quint8(record[chrec::Flags]), 0xF7);
        // Enter goes down to the next row, ready for the next channel
        QCOMPARE(grid()->currentIndex(), cell(2, chcol::RxFreq));
        // The new channel is one undo step, named for the column typed into.
        QCOMPARE(host->document().undoText(), QStringLiteral("RX Frequency, channel 1"));
        QVERIFY(messages->texts.isEmpty());
    }

    void typedFrequencyIsCheckedAgainstTheBand_data() {
        QTest::addColumn<QString>("held"); // what the row holds first; empty: not in use
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // %1 takes the text as typed, so 600 appears as "600" in the message.
        const QString outside =
            QStringLiteral("The frequency is outside the radio's band.\n%1 MHz is outside the "
                           "band of this radio, 400.00000 to 520.00000 MHz; nothing was stored.");
        // refused where it is typed: no channel on the band's edge, the cell shows what it held
        QTest::newRow("above the band, no channel started") << ""
                                                            << "600"
                                                            << "" << outside.arg("600");
        QTest::newRow("far above the band, no channel started") << ""
                                                                << "1000"
                                                                << "" << outside.arg("1000");
        QTest::newRow("below the band, no channel started") << ""
                                                            << "300"
                                                            << "" << outside.arg("300");
        QTest::newRow("above the band, the channel keeps its frequency")
            << "446"
            << "600"
            << "446.00000" << outside.arg("600");
        // 520 is the band's top edge, so it is stored.
        QTest::newRow("upper limit") << ""
                                     << "520"
                                     << "520.00000"
                                     << "";
        // 446.007 is stored at 446.00625, the nearest raster step. It leaves a note on the host
        // rather than a warning.
        QTest::newRow("off the raster") << ""
                                        << "446.007"
                                        << "446.00625"
                                        << "";
        // A comma is read as the decimal point.
        QTest::newRow("comma for point") << ""
                                         << "446,5"
                                         << "446.50000"
                                         << "";
        QTest::newRow("not a number")
            << ""
            << "."
            << ""
            << "The frequency is not a valid number.\n“.” is not a frequency in MHz; nothing "
               "was stored.";
        // Letters are dropped from the typed text, so 4x4y6 reads as 446.
        QTest::newRow("letters dropped") << ""
                                         << "4x4y6"
                                         << "446.00000"
                                         << "";
    }
    // A value the radio cannot hold leaves the cell current and open, holding what was
    // typed, all of it selected for typing over; the corrected value is stored from there.
    void refusedEntryStaysOpenForCorrection() {
        // 600 is above the band, so the warning comes and the cell reopens.
        enter(2, chcol::RxFreq, QStringLiteral("600"));
        QTRY_COMPARE(messages->texts.size(), 1);
        QTRY_VERIFY(grid()->isEditing());
        QCOMPARE(grid()->currentIndex(), cell(2, chcol::RxFreq));
        auto* edit = qobject_cast<QLineEdit*>(grid()->indexWidget(cell(2, chcol::RxFreq)));
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("600"));
        // The whole typed text is selected, so the next keys replace it rather than add to it.
        QCOMPARE(edit->selectedText(), QStringLiteral("600"));
        keys(QStringLiteral("446.1"));
        commit();
        QCOMPARE(text(2, chcol::RxFreq), QStringLiteral("446.10000"));
        // The corrected value raises no second message.
        QCOMPARE(messages->texts.size(), 1);
    }

    void typedFrequencyIsCheckedAgainstTheBand() {
        QFETCH(QString, held);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        // For the held row, 446 goes in first as its own step, so undoBefore names it.
        if (!held.isEmpty()) enter(2, chcol::RxFreq, held);
        const QByteArray before = host->record(2);
        const QString undoBefore = host->document().undoText();
        enter(2, chcol::RxFreq, typed);
        QCOMPARE(text(2, chcol::RxFreq), shown);
        // the message comes once the cell is closed
        QTRY_COMPARE(messages->texts,
                     message.isEmpty() ? QStringList() : QStringList{"Warning:" + message});
        Channel decoded;
        // decodeChannel reads channel 2's 16 bytes from the image and reports whether the channel
        // is in use. Its RX frequency, as text, must match the cell.
        const bool inUse = decodeChannel(
            std::span(host->document().image()).subspan(addr::channelRecord(2), 16), decoded);
        QCOMPARE(frequencyText(decoded.rxFrequency), shown);
        if (!message.isEmpty()) {
            QCOMPARE(host->record(2), before);
            QCOMPARE(host->document().undoText(), undoBefore);
        }
        // An undo step exists just when the channel ends in use. A refused entry into an empty row
        // leaves it unused with nothing to undo, and a refused entry into the held row leaves only
        // the held step.
        QCOMPARE(host->document().canUndo(), inUse);
        // Only the off-raster entry leaves a note on the host; every other row leaves none.
        const QStringList notes =
            typed == u"446.007"
                ? QStringList{"446.007 MHz is off the 5 / 6.25 kHz raster; 446.00625 MHz stored."}
                : QStringList{};
        QCOMPARE(host->notes, notes);
    }

    void deletingTheRxTextEmptiesTheRecord() {
        enter(3, chcol::RxFreq, QStringLiteral("446"));
        goTo(3, chcol::RxFreq);
        // F2 opens the cell. Selecting all and pressing Backspace empties it, which clears the
        // whole channel: all 16 bytes become 0xFF and every text goes blank.
        key(Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        edit->selectAll();
        key(Qt::Key_Backspace);
        commit();
        QCOMPARE(host->record(3), QByteArray(16, char(0xFF)));
        QCOMPARE(row(3), QStringList(10, QString()));
        // An unused row's TX cell cannot be edited.
        QVERIFY(!(window->model()->flags(cell(3, chcol::TxFreq)) & Qt::ItemIsEditable));
    }

    void deletingTheTxTextDropsTxFrequencyAndTone() {
        enter(4, chcol::RxFreq, QStringLiteral("446"));
        // The TX tone is set first, so that clearing the TX frequency can be seen taking the tone
        // with it.
        goTo(4, chcol::TxTone);
        key(Qt::Key_F2);
        keys(QStringLiteral("d023n"));
        commit();
        QCOMPARE(text(4, chcol::TxTone), QStringLiteral("D023N"));
        goTo(4, chcol::TxFreq);
        key(Qt::Key_F2);
        // clear() empties the open editor without keys.
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->clear();
        commit();
        QCOMPARE(text(4, chcol::TxFreq), QString());
        QCOMPARE(text(4, chcol::TxTone), QStringLiteral("None"));
        QCOMPARE(host->record(4).mid(chrec::TxFreq, 4), QByteArray(4, char(0xFF)));
        QCOMPARE(host->record(4).mid(chrec::TxTone, 2), QByteArray(2, char(0xFF)));
        // the TX tone box no longer opens for that row
        goTo(4, chcol::TxTone);
        key(Qt::Key_F2);
        QVERIFY(!grid()->isEditing());
    }

    void selectorsStoreTheirBit_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("bit"); // in the record's flag byte
        QTest::addColumn<bool>("set");
        // set says whether the picked value leaves its flag bit at 1. Only Narrow sets its bit,
        // bit 3; the other picks clear theirs, as Low clears bit 0.
        QTest::newRow("narrow") << int(chcol::WideNarrow) << "n"
                                << "Narrow" << 3 << true;
        QTest::newRow("scan add yes") << int(chcol::ScanAdd) << "y"
                                      << "Yes" << 4 << false;
        QTest::newRow("busy lock yes") << int(chcol::BusyLock) << "y"
                                       << "Yes" << 2 << false;
        QTest::newRow("low power") << int(chcol::Power) << "l"
                                   << "Low" << 0 << false;
        QTest::newRow("ptt id on") << int(chcol::PttId) << "o"
                                   << "On" << 7 << false;
    }
    void selectorsStoreTheirBit() {
        QFETCH(int, column);
        QFETCH(QString, letter);
        QFETCH(QString, shown);
        QFETCH(int, bit);
        QFETCH(bool, set);
        enter(5, chcol::RxFreq, QStringLiteral("446"));
        goTo(5, column);
        keys(letter); // the first letter opens the cell's list and picks
        QTRY_COMPARE(text(5, column), shown);
        // Tests the one bit named by the row in the record's flag byte.
        QCOMPARE(bool(quint8(host->record(5)[chrec::Flags]) & (1 << bit)), set);
        QVERIFY(!grid()->isEditing());
        // A single pick is one step, named for the column and channel 5.
        QCOMPARE(host->document().undoText(),
                 window->model()->texts().titles[column] + QStringLiteral(", channel 5"));
    }

    void enterOpensTheListOfASelectorCell() {
        enter(6, chcol::RxFreq, QStringLiteral("446"));
        goTo(6, chcol::WideNarrow);
        // Enter on a list cell opens its drop-down instead of moving down a row. Down and Enter
        // then pick the entry after Wide.
        commit();
        auto* box = qobject_cast<QComboBox*>(grid()->indexWidget(cell(6, chcol::WideNarrow)));
        QVERIFY(box);
        // Waits until the popup is shown before sending keys to it.
        QTRY_VERIFY(box->view()->isVisible());
        key(Qt::Key_Down);
        commit();
        QTRY_COMPARE(text(6, chcol::WideNarrow), QStringLiteral("Narrow"));
    }

    void escapeCancelsTheEdit() {
        enter(7, chcol::RxFreq, QStringLiteral("446"));
        goTo(7, chcol::RxFreq);
        keys(QStringLiteral("450"));
        // Escape drops the typed 450. The cell keeps 446 and stays current.
        key(Qt::Key_Escape);
        QCOMPARE(text(7, chcol::RxFreq), QStringLiteral("446.00000"));
        QCOMPARE(grid()->currentIndex(), cell(7, chcol::RxFreq));
    }

    void typedToneIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("in the range") << "88.5"
                                      << "88.5"
                                      << "";
        QTest::newRow("the lowest") << "30"
                                    << "30.0"
                                    << "";
        // refused, not moved to the nearer end
        QTest::newRow("below the range")
            << "25"
            << "67.0"
            << "25 Hz is outside the CTCSS tones the radio holds, 30.0 to 290.0 Hz; nothing was "
               "stored.";
        QTest::newRow("above the range")
            << "300"
            << "67.0"
            << "300 Hz is outside the CTCSS tones the radio holds, 30.0 to 290.0 Hz; nothing "
               "was stored.";
    }
    void typedToneIsChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        enter(8, chcol::RxFreq, QStringLiteral("446"));
        // setData puts 67.0 in without keys, so a refused entry has a known tone to keep.
        window->model()->setData(cell(8, chcol::RxTone), QStringLiteral("67.0"));
        const QByteArray before = host->record(8);
        goTo(8, chcol::RxTone);
        keys(typed);
        commit();
        QCOMPARE(text(8, chcol::RxTone), shown);
        QTRY_COMPARE(messages->texts,
                     message.isEmpty() ? QStringList() : QStringList{"Warning:" + message});
        // The record's RX tone bytes must equal toneToBytes of the shown tone, so the stored bytes
        // agree with the text.
        const auto bytes = toneToBytes(parseToneText(shown).tone);
        QCOMPARE(host->record(8).mid(chrec::RxTone, 2),
                 QByteArray(reinterpret_cast<const char*>(bytes.data()), 2));
        if (!message.isEmpty()) QCOMPARE(host->record(8), before);
    }

    void arrowsAndTabMoveBetweenCells() {
        // Down and Up keep the column; Right and Tab move one column right, from TX Frequency to
        // RX Tone.
        goTo(2, chcol::RxFreq);
        key(Qt::Key_Down);
        QCOMPARE(grid()->currentIndex(), cell(3, chcol::RxFreq));
        key(Qt::Key_Right);
        QCOMPARE(grid()->currentIndex(), cell(3, chcol::TxFreq));
        key(Qt::Key_Up);
        QCOMPARE(grid()->currentIndex(), cell(2, chcol::TxFreq));
        key(Qt::Key_Tab);
        QCOMPARE(grid()->currentIndex(), cell(2, chcol::RxTone));
    }

    void selectingARowMakesItsChannelCurrent() {
        // The spy counts currentChanged signals from the host's shared selection.
        QSignalSpy changed(&host->selection(), &ChannelSelection::currentChanged);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(cell(5, chcol::Power)).center());
        QCOMPARE(host->selection().current(), 5);
        // One click gives exactly one signal.
        QCOMPARE(changed.size(), 1);
        key(Qt::Key_Down);
        QCOMPARE(host->selection().current(), 6);
    }

    void rowFollowsTheChannelPickedElsewhere() {
        grid()->setCurrentIndex(cell(2, chcol::Power));
        // A channel selected on the host moves the grid's current row and keeps its column.
        host->selection().select(9);
        QCOMPARE(grid()->currentIndex(), cell(9, chcol::Power));
        // a new image fills the table again; the row stays with the channel
        host->document().newImage(QDateTime(QDate(2024, 5, 2), QTime(8, 0, 0)));
        // After the new image, only the row is compared.
        QCOMPARE(grid()->currentIndex().row(), cell(9, chcol::RxFreq).row());
    }

    void undoAndRedoShowInTheRow() {
        // Two entries are two steps. Undo goes back to 446 and then to an unused record; redo
        // brings 446 back, with TX following RX.
        enter(9, chcol::RxFreq, QStringLiteral("446"));
        enter(9, chcol::RxFreq, QStringLiteral("450"));
        host->document().undo();
        QCOMPARE(text(9, chcol::RxFreq), QStringLiteral("446.00000"));
        host->document().undo();
        QCOMPARE(text(9, chcol::RxFreq), QString());
        QCOMPARE(host->record(9), QByteArray(16, char(0xFF)));
        host->document().redo();
        QCOMPARE(text(9, chcol::TxFreq), QStringLiteral("446.00000"));
    }

    void doubleClickOnAToneCellOpensThePicker() {
        enter(10, chcol::RxFreq, QStringLiteral("446"));
        // The callback acts on the picker once it opens. It shows the DCS normal list, makes row 0
        // column 1 current and accepts with Enter.
        whenPickerOpens([](TonePicker* picker) {
            picker->button(TonePicker::DcsNormal)->click();
            QTableWidget* table = picker->table(TonePicker::DcsNormal);
            table->setCurrentCell(0, 1);
            QTest::keyClick(table, Qt::Key_Return);
        });
        const QPoint centre = grid()->visualRect(cell(10, chcol::TxTone)).center();
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(text(10, chcol::TxTone), QStringLiteral("D023N"));
        QCOMPARE(host->record(10).mid(chrec::TxTone, 2).toHex(' '), QByteArray("23 80"));
    }

    // The picker opens on the cell's tone; Cancel or the same tone stores nothing, None
    // clears the tone.
    void pickerResultGoesToTheCell_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stored");
        QTest::newRow("cancelled") << "cancel"
                                   << "D023N" << false;
        QTest::newRow("the same tone") << "ok"
                                       << "D023N" << false;
        QTest::newRow("none") << "none"
                              << "None" << true;
    }
    void pickerResultGoesToTheCell() {
        QFETCH(QString, choice);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        enter(12, chcol::RxFreq, QStringLiteral("446"));
        // D023N goes in directly, as its own step, before the picker opens.
        window->model()->setData(cell(12, chcol::TxTone), QStringLiteral("D023N"));
        const QString undoBefore = host->document().undoText();
        bool opensOnIt = false;
        whenPickerOpens([&](TonePicker* picker) {
            // opensOnIt records whether the picker opened on the DCS normal list with row 0 column
            // 1, the cell's D023N, as the current tone.
            opensOnIt = picker->shownList() == TonePicker::DcsNormal &&
                        TonePicker::isCurrentTone(picker->table(TonePicker::DcsNormal), 0, 1);
            if (choice == u"cancel") {
                picker->reject();
                return;
            }
            if (choice == u"none") picker->button(TonePicker::NoTone)->click();
            // Clicking None before OK clears the tone; OK alone returns the tone the picker opened
            // on.
            picker->okButton()->click();
        });
        const QPoint centre = grid()->visualRect(cell(12, chcol::TxTone)).center();
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(opensOnIt);
        QCOMPARE(text(12, chcol::TxTone), shown);
        // a stored change is one more step; otherwise the last step is still the tone typed
        host->document().undo();
        QCOMPARE(text(12, chcol::TxTone),
                 stored ? QStringLiteral("D023N") : QStringLiteral("None"));
        QVERIFY(!undoBefore.isEmpty());
    }

    void endInCellEditingCommitsTheText() {
        goTo(11, chcol::RxFreq);
        keys(QStringLiteral("446"));
        // The open editor's 446 is committed as Enter would commit it, and the cell closes.
        window->endInCellEditing();
        QCOMPARE(text(11, chcol::RxFreq), QStringLiteral("446.00000"));
        QVERIFY(!grid()->isEditing());
    }

    void chineseTitlesFitTheirColumns() {
        // useLanguage switches the host's texts. A new window built afterwards uses them and
        // replaces init's window.
        host->useLanguage(QStringLiteral("Chinese"));
        window = std::make_unique<ChannelTableWindow>(*host);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(window->windowTitle(), QStringLiteral("信道信息"));
        enter(1, chcol::RxFreq, QStringLiteral("446"));
        QCOMPARE(text(1, chcol::RxTone), QStringLiteral("无"));
        QCOMPARE(text(1, chcol::Power), QStringLiteral("高"));
        QHeaderView* header = grid()->horizontalHeader();
        // Every visible column must be at least as wide as its header's size hint, so no Chinese
        // title is cut.
        for (int c = 0; c < chcol::Count; ++c)
            if (!grid()->isColumnHidden(c))
                QVERIFY2(grid()->columnWidth(c) >= header->sectionSizeHint(c),
                         qPrintable(window->model()->texts().titles[c]));
        // "None" in Chinese is still no tone
        QCOMPARE(host->record(1).mid(chrec::RxTone, 2), QByteArray(2, char(0xFF)));
    }
};

QTEST_MAIN(ChInfoTest)
#include "tst_channeltablewindow.moc"
