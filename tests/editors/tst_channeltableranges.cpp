/*
 * Drives the channel table window with keys, mouse clicks, the clipboard and its menu commands,
 * then checks three things: the shown cells, the raw channel records and the document's undo
 * stack. For each test, init builds a fresh host, a message catcher and a table window, waits
 * until the window is active and loads channels 1 to 10 at 401 to 410 MHz; cleanup tears these
 * down, window first. Helpers turn channel numbers into model rows, read cells as text, and copy
 * records as byte blocks straight out of the document image. Keys go to whatever widget has focus,
 * so tests give the grid focus before they type.
 */
#include "channelfixture.h"

#include "editors/channelcolumns.h"
#include "editors/channelgrid.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "model/channelclipboard.h"
#include "model/channelops.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>

namespace {

// The RX frequencies of channels from 1 on, "-" for an empty one.
const QString kFive = QStringLiteral("446.1 446.2 446.3 446.4 446.5");

} // namespace

// The channel table as a spreadsheet: ranges of cells filled at once, channels copied and
// pasted, and the context menu's channel commands, each one undo step.
class ChannelTableRangesTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt for every test in init. The window is built from *host, so cleanup drops it before
    // the host.
    std::unique_ptr<TestHost> host;
    std::unique_ptr<NotedMessages> messages;
    std::unique_ptr<ChannelTableWindow> window;

    ChannelGrid* grid() { return window->grid(); }
    // Channels count from 1 and model rows from 0, so channel 3 is row 2.
    QModelIndex cell(int channel, int column) {
        return window->model()->index(channel - 1, column);
    }
    QString text(int channel, int column) { return cell(channel, column).data().toString(); }
    // Sends to the focus widget rather than the grid, so keys reach an open cell editor when it
    // has taken focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    void keys(const QString& typed) {
        for (QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // The cells of one column from `first` to `last`, selected with Shift+Down.
    void selectDown(int first, int last, int column) {
        // Ctrl from an earlier key let go too: a plain move starts a new selection
        QTest::keyRelease(grid(), Qt::Key_Control);
        // Without a modifier held, this makes the starting cell the whole selection, and
        // Shift+Down then extends it. The loop sends last minus first presses: selecting 2 to 9
        // takes seven, and channel 9 ends up as the current cell.
        grid()->setCurrentIndex(cell(first, column));
        grid()->setFocus();
        for (int n = first; n < last; ++n)
            key(Qt::Key_Down, Qt::ShiftModifier);
        // Shift let go, as a hand would: the next selection starts afresh
        QTest::keyRelease(grid(), Qt::Key_Shift);
    }
    // Channels holding the RX frequencies of `layout`, as a file would bring them.
    void load(TestHost& target, const QString& layout) {
        // Edits a copy of the image and writes channels 1 to 16 back in one poke, not as document
        // edits. Loading therefore adds no undo step, which the tests' canUndo checks after one
        // undo rely on.
        Image image = target.document().image();
        // A word's place in the list is its channel: the third word goes to channel 3. Channels
        // past the list keep what the image held.
        const QStringList rx = layout.split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < rx.size(); ++i) {
            // A "-" clears the channel. Any other word becomes its RX frequency, checked against
            // the document's band.
            const ChannelChange change =
                rx[i] == u"-" ? clearChannel(image, i + 1)
                              : setRxFrequency(image, i + 1, rx[i], target.document().model().band);
            applyEdit(image, change.edit());
        }
        target.poke(addr::channelRecord(1), records(image, 1, 16));
    }
    // Records lie back to back from addr::channelRecord(first), so first to last spans (last -
    // first + 1) records: 1 to 16 is sixteen of them.
    static QByteArray records(const Image& image, int first, int last) {
        return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(first),
                          (last - first + 1) * addr::ChannelRecordSize);
    }
    QByteArray records(int first, int last) {
        return records(host->document().image(), first, last);
    }
    // The table's RX frequencies as `load` takes them, trailing empty channels left out.
    QString layout() {
        QStringList rx;
        for (int n = 1; n <= window->model()->rowCount(); ++n) {
            const QString shown = text(n, chcol::RxFreq);
            rx << (shown.isEmpty() ? QStringLiteral("-")
                                   : QString::number(shown.toDouble(), 'g', 10));
        }
        // Dropping trailing dashes lets a layout compare equal however many empty channels follow
        // it.
        while (!rx.isEmpty() && rx.last() == u"-")
            rx.removeLast();
        return rx.join(u' ');
    }
    // The caller owns the returned window. The copy test uses this to show a second one on another
    // host.
    std::unique_ptr<ChannelTableWindow> showTable(TestHost& target) {
        auto table = std::make_unique<ChannelTableWindow>(target);
        table->show();
        QApplication::setActiveWindow(table.get());
        return table;
    }

private Q_SLOTS:
    void init() {
        host = std::make_unique<TestHost>();
        messages = std::make_unique<NotedMessages>();
        window = showTable(*host);
        // Keys follow focus, and focus only settles once the window is active, so every test waits
        // for that first.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        load(*host, QStringLiteral("401 402 403 404 405 406 407 408 409 410"));
    }
    void cleanup() {
        window.reset();
        messages.reset();
        host.reset();
    }

    // Typed into a range of one column: Ctrl+Enter stores the text into every cell, a pick
    // from a fixed list goes into every cell at once.
    void aValueGoesIntoEveryCellOfTheRange_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ctrlEnter");
        QTest::addColumn<QString>("shown");
        // Rows with ctrlEnter false are list columns, where the typed letter alone picks the
        // value. The text columns need Ctrl+Return to store into the whole range; "446.5" shows as
        // "446.50000".
        QTest::newRow("power from the list") << int(chcol::Power) << "l" << false << "Low";
        QTest::newRow("bandwidth from the list")
            << int(chcol::WideNarrow) << "n" << false << "Narrow";
        QTest::newRow("rx frequency") << int(chcol::RxFreq) << "446.5" << true << "446.50000";
        QTest::newRow("tx frequency") << int(chcol::TxFreq) << "450" << true << "450.00000";
        QTest::newRow("rx tone") << int(chcol::RxTone) << "67.0" << true << "67.0";
    }
    void aValueGoesIntoEveryCellOfTheRange() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, ctrlEnter);
        QFETCH(QString, shown);
        // Snapshot of all 16 records, to prove that one undo restores every byte of the range
        // edit.
        const QByteArray before = records(1, 16);
        // Channels 2 to 9; channels 1 and 10 border the range and must keep their values.
        selectDown(2, 9, column);
        keys(typed);
        if (ctrlEnter) key(Qt::Key_Return, Qt::ControlModifier);
        // Waits for channel 9, the far end of the range, then checks every cell from 2 on at once.
        QTRY_COMPARE(text(9, column), shown);
        for (int n = 2; n <= 9; ++n)
            QCOMPARE(text(n, column), shown);
        QVERIFY(text(1, column) != shown);
        QVERIFY(text(10, column) != shown);
        QVERIFY(!grid()->isEditing());
        QCOMPARE(host->document().undoText(),
                 window->model()->texts().titles[column] + QStringLiteral(", channels 2-9"));
        // the whole range is one step
        host->document().undo();
        QCOMPARE(records(1, 16), before);
        // Since init's load is no undo step, nothing is left after one undo.
        QVERIFY(!host->document().canUndo());
    }

    // Enter alone stores the text only in the cell typed into, as spreadsheets do.
    void enterStoresOnlyTheCurrentCell() {
        // Selecting 2 to 4 leaves channel 4 as the current cell. The typing therefore opens there,
        // and Enter stores only into 4 while channel 2 keeps 402.
        selectDown(2, 4, chcol::RxFreq);
        keys(QStringLiteral("446.5"));
        key(Qt::Key_Return);
        QTRY_COMPARE(text(4, chcol::RxFreq), QStringLiteral("446.50000"));
        QCOMPARE(text(2, chcol::RxFreq), QStringLiteral("402.00000"));
    }

    void aRangeTakesAValueAsEachCellWould() {
        // channel 3 empty takes no power; a text no cell can hold changes nothing
        load(*host, QStringLiteral("401 402 - 404"));
        selectDown(1, 4, chcol::Power);
        keys(QStringLiteral("l"));
        QTRY_COMPARE(text(4, chcol::Power), QStringLiteral("Low"));
        // Channel 3 stays blank and unused. The undo text lists only the channels that changed:
        // "1-2, 4".
        QCOMPARE(text(3, chcol::Power), QString());
        QVERIFY(!channelInUse(host->document().image(), 3));
        QCOMPARE(host->document().undoText(), window->model()->texts().titles[chcol::Power] +
                                                  QStringLiteral(", channels 1-2, 4"));

        const QByteArray before = records(1, 16);
        // 600 MHz is outside the band, so the range edit is refused as a whole: one message that
        // mentions the band, and no record changed.
        selectDown(1, 4, chcol::RxFreq);
        keys(QStringLiteral("600"));
        key(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(messages->texts.size(), 1);
        QVERIFY(messages->texts[0].contains(QStringLiteral("band")));
        QCOMPARE(records(1, 16), before);
    }

    // The whole table copied (the number column's heading selects it) and pasted into a
    // new document at channel 1 gives the same records; the paste is one step.
    void copyAndPasteIntoANewDocumentGivesTheSameBytes() {
        // Tones, an empty TX frequency, flipped flags and a cleared channel 8 give the copy fields
        // to carry beyond the RX frequency.
        Image image = host->document().image();
        const BandLimits& band = host->document().model().band;
        for (const ChannelChange& change :
             {setTone(image, 2, FieldRxTone, "D754I"), setTone(image, 2, FieldTxTone, "D023N"),
              setTxFrequency(image, 3, "", band), setFlag(image, 4, FieldPower, false),
              setFlag(image, 5, FieldNarrow, true), setFlag(image, 6, FieldPttId, false),
              setTone(image, 7, FieldTxTone, "151.4"), clearChannel(image, 8)})
            applyEdit(image, change.edit());
        host->poke(addr::channelRecord(1), records(image, 1, 16));

        // A click 5 pixels into the number column's heading selects all 16 channels.
        QHeaderView* header = grid()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(chcol::Number) + 5, 5));
        QCOMPARE(grid()->selectedChannels().size(), 16);
        grid()->setFocus();
        key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        // The text is tab-separated with a heading row, and a CSV format travels with it. 17
        // newlines are the heading plus 16 channels.
        QVERIFY(copied->text().startsWith(QStringLiteral("Location\tName\tFrequency\t")));
        QVERIFY(copied->hasFormat(QLatin1String(ChannelCsvMimeType)));
        QCOMPARE(copied->text().count(u'\n'), 17);

        TestHost other;
        auto otherWindow = showTable(other);
        // The second document's untouched records, kept to prove its single undo brings them back.
        const QByteArray fresh = records(other.document().image(), 1, 16);
        // With channel 1 current, the 16 copied channels land on 1 to 16.
        otherWindow->grid()->setCurrentIndex(otherWindow->model()->index(0, chcol::RxFreq));
        otherWindow->grid()->setFocus();
        QTest::keyClick(otherWindow->grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(records(other.document().image(), 1, 16), records(1, 16));
        QCOMPARE(other.document().undoText(), QStringLiteral("Paste, channels 1-16"));
        other.document().undo();
        QCOMPARE(records(other.document().image(), 1, 16), fresh);
        QVERIFY(!other.document().canUndo());
    }

    // Rows as a spreadsheet gives them land from the selected channel on; a row the
    // radio cannot take goes to the preview (the host's), not straight in.
    void spreadsheetRowsPasteAtTheSelectedChannel() {
        // The columns come in a different order from the table's, and the heading row maps them.
        // Two rows give two channels; the NFM mode shows as Narrow in the bandwidth column.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Frequency\tPower\tMode\n446.00625\tLow\tNFM\n446.0125\tHigh\tFM\n"));
        // Channels 3 to 5 are selected and the paste starts at 3. Channel 5 keeps 405 because only
        // two rows come.
        selectDown(3, 5, chcol::Power);
        window->pasteChannels();
        QCOMPARE(layout(), QStringLiteral("401 402 446.00625 446.0125 405 406 407 408 409 410"));
        QCOMPARE(text(3, chcol::Power), QStringLiteral("Low"));
        QCOMPARE(text(3, chcol::WideNarrow), QStringLiteral("Narrow"));
        QCOMPARE(host->document().undoText(), QStringLiteral("Paste, channels 3-4"));
        // the pasted rows are the selection afterwards
        QCOMPARE(grid()->selectedChannels(), (QList<int>{3, 4}));

        // Text with no heading the paste can map brings one message that mentions Frequency.
        QGuiApplication::clipboard()->setText(QStringLiteral("no channel list\n"));
        window->pasteChannels();
        QTRY_COMPARE(messages->texts.size(), 1);
        QVERIFY(messages->texts[0].contains(QStringLiteral("Frequency")));
    }

    void channelCommandsAreOneStepEach_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("first"); // the rows selected
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("step");
        // Each row gives the RX frequencies from channel 1, the rows selected before the command,
        // the frequencies after it, and the expected undo text.
        QTest::newRow("insert") << kFive << "mInsert" << 2 << 2 << "446.1 - 446.2 446.3 446.4 446.5"
                                << "Insert Empty Channel, channel 2";
        QTest::newRow("delete two") << kFive << "mDelete" << 2 << 3 << "446.1 446.4 446.5"
                                    << "Delete Channel, channels 2-3";
        // Moving 3-4 up lifts 446.3 and 446.4 past 446.2, which drops to channel 4.
        QTest::newRow("move up") << kFive << "mMoveUp" << 3 << 4 << "446.1 446.3 446.4 446.2 446.5"
                                 << "Move Up, channels 3-4";
        QTest::newRow("move down")
            << kFive << "mMoveDown" << 1 << 1 << "446.2 446.1 446.3 446.4 446.5"
            << "Move Down, channel 1";
        // With one row selected, Sort takes the whole table: the empty channel goes after the used
        // ones, and the undo text names channels 1-16.
        QTest::newRow("sort the table") << "446.5 - 446.1 440"
                                        << "mSort" << 1 << 1 << "440 446.1 446.5"
                                        << "Sort by RX Frequency, channels 1-16";
        // With a range selected, only channels 2 to 4 are sorted; channel 1 keeps 446.5.
        QTest::newRow("sort a range") << "446.5 446.4 446.3 446.2"
                                      << "mSort" << 2 << 4 << "446.5 446.2 446.3 446.4"
                                      << "Sort by RX Frequency, channels 2-4";
        QTest::newRow("clear") << kFive << "mClear" << 4 << 5 << "446.1 446.2 446.3"
                               << "Clear, channels 4-5";
    }
    void channelCommandsAreOneStepEach() {
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, after);
        QFETCH(QString, step);
        // The trailing dashes clear the channels left over from init's ten.
        load(*host, before + QStringLiteral(" - - - - - - - - - - - -"));
        const QByteArray original = records(1, 16);
        selectDown(first, last, chcol::Power);
        // Commands are looked up by their name and triggered as a menu pick would trigger them.
        window->command(command)->trigger();
        QCOMPARE(layout(), after);
        QCOMPARE(host->document().undoText(), step);
        host->document().undo();
        QCOMPARE(records(1, 16), original);
        QVERIFY(!host->document().canUndo());
    }

    // A click on a channel's number selects its row, Shift extends, Ctrl adds; no cell
    // opens.
    void numbersSelectRows() {
        // Clicks the centre of a channel's number cell with the given modifiers.
        const auto clickNumber = [this](int channel, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers,
                              grid()->visualRect(cell(channel, chcol::Number)).center());
        };
        clickNumber(2, {});
        clickNumber(5, Qt::ShiftModifier);
        QCOMPARE(grid()->selectedChannels(), (QList<int>{2, 3, 4, 5}));
        clickNumber(8, Qt::ControlModifier);
        QCOMPARE(grid()->selectedChannels(), (QList<int>{2, 3, 4, 5, 8}));
        QVERIFY(!grid()->isEditing());
        // Every row counts chcol::Count indexes, so the rows are selected whole and not just their
        // number cells.
        QCOMPARE(grid()->selectionModel()->selectedIndexes().size(), 5 * chcol::Count);
        window->deleteChannels();
        // Deleting 2-5 and 8 leaves 401, 406, 407, 409 and 410, closed up from channel 1.
        QCOMPARE(layout(), QStringLiteral("401 406 407 409 410"));
        QCOMPARE(host->document().undoText(), QStringLiteral("Delete Channel, channels 2-5, 8"));
    }

    void insertingWaitsForAnEmptyLastChannel() {
        // All 16 channels are in use, so inserting finds no empty last channel: the records stay
        // as they were and no step is recorded.
        load(*host,
             QStringLiteral("401 402 403 404 405 406 407 408 409 410 411 412 413 414 415 416"));
        const QByteArray full = records(1, 16);
        selectDown(2, 2, chcol::RxFreq);
        window->insertEmptyChannel();
        QCOMPARE(records(1, 16), full);
        QVERIFY(!host->document().canUndo());
    }
};

QTEST_MAIN(ChannelTableRangesTest)
#include "tst_channeltableranges.moc"
