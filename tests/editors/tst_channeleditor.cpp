/*
 * Tests the channel edit window by typing, clicking and scripting the modal tone picker as a user
 * would, then checking what the window shows, the bytes stored in the host's image, the texts of
 * message boxes, status notes and undo steps. Each test function, and each row of a data-driven
 * one, gets a fresh TestHost, a NotedMessages that answers message boxes at once, and a shown,
 * active ChannelEditor built on that host. The helpers commit a field with Return, select and load
 * a channel, and count undo steps. Every `_data` slot supplies rows to the test of the same name
 * without the suffix.
 */
#include "channelfixture.h"

#include "editors/channeleditor.h"
#include "editors/channelgrid.h"
#include "editors/channelspin.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/tonebox.h"
#include "model/addresses.h"
#include "model/channel.h"
#include "model/channelops.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The channel edit window, typed into as a user would, beside the channel table.
class BInfoEditTest : public QObject {
    Q_OBJECT

private:
    // Created in init and reset in cleanup for every test, so no test sees another's image,
    // selection or notes.
    std::unique_ptr<TestHost> host;
    // While it exists it is the message responder: every message box returns Ok at once and adds
    // "title:text" to its texts.
    std::unique_ptr<NotedMessages> messages;
    std::unique_ptr<ChannelEditor> window;

    // Selecting the old text first makes the keys replace it; for a combo box the selection is
    // made in its line edit, so the box must be editable. Keys go to whichever widget holds focus,
    // and Return commits the value as a user's Enter would.
    void typeInto(QWidget* field, const QString& text) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        if (auto* box = qobject_cast<QComboBox*>(field)) box->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Backspace over the whole selection leaves the edit empty, and Return commits that empty
    // text, which the tests below treat as clearing the frequency.
    void clearField(QLineEdit* edit) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // How many steps Undo can take back.
    int undoSteps() {
        Document& document = host->document();
        int steps = 0;
        // Undoing all the way back and then redoing as many steps leaves the document where it
        // was. Steps that were already waiting for redo are not counted.
        for (; document.canUndo(); ++steps)
            document.undo();
        for (int i = 0; i < steps; ++i)
            document.redo();
        return steps;
    }
    // The selection is shared with other views; loadChannel then has the window load the channel
    // just selected.
    void showChannel(int channel) {
        host->selection().select(channel);
        window->loadChannel();
    }

private Q_SLOTS:
    // The window is shown, made active and awaited, because key clicks reach its fields only once
    // it is the active window.
    void init() {
        host = std::make_unique<TestHost>();
        messages = std::make_unique<NotedMessages>();
        window = std::make_unique<ChannelEditor>(*host);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Drops the window first, then the responder, which unregisters itself, then the host that
    // both were built on.
    void cleanup() {
        window.reset();
        messages.reset();
        host.reset();
    }

    void aChannelNotInUseShowsANewChannel() {
        // whatever the last channel showed, and whatever an unused record holds
        host->poke(addr::channelRecord(2),
                   QByteArray::fromHex("FFFFFFFF0000604470062380 08000000"));
        window->flagBox(FieldPower)->setCurrentIndex(0);
        window->flagBox(FieldEpilogue)->setCurrentIndex(0);
        showChannel(2);
        QCOMPARE(window->rxFrequencyEdit()->text(), QString());
        QCOMPARE(window->txFrequencyEdit()->text(), QString());
        // Only the RX frequency stays enabled, since typing it is what starts a channel; TX, tones
        // and flags wait until then.
        QVERIFY(!window->txFrequencyEdit()->isEnabled());
        QVERIFY(!window->rxToneBox()->isEnabled());
        QVERIFY(!window->flagBox(FieldNarrow)->isEnabled());
        QVERIFY(window->rxFrequencyEdit()->isEnabled());
        QCOMPARE(window->rxToneBox()->currentText(), QStringLiteral("None"));
        QCOMPARE(window->flagBox(FieldNarrow)->currentText(), QStringLiteral("Wide"));
        QCOMPARE(window->flagBox(FieldPower)->currentText(), QStringLiteral("High"));
        QCOMPARE(window->flagBox(FieldEpilogue)->currentText(), QStringLiteral("ON"));
        QVERIFY(!window->flagCheckBox(FieldScanAdd)->isChecked());
        QVERIFY(!window->flagCheckBox(FieldBusyLock)->isChecked());
    }

    void anInUseChannelLeavesNothingBehind_data() {
        QTest::addColumn<QString>("how");
        // Three ways to move from in-use channel 1 to unused channel 2: the shared selection
        // changes, the spin steps up from 1 to 2, or channel 1's RX is cleared so that it becomes
        // unused itself.
        QTest::newRow("another view selects an unused channel") << "select";
        QTest::newRow("the channel number steps to an unused channel") << "spin";
        QTest::newRow("the RX frequency is emptied") << "empty";
    }
    void anInUseChannelLeavesNothingBehind() {
        QFETCH(QString, how);
        // channel 1: Low, Narrow, tones 67.0 / D023N, TX 446; channel 2 unused
        host->poke(addr::channelRecord(1), QByteArray::fromHex("0000604400006044700623800EFFFFFF"));
        host->selection().select(1);
        window->loadChannel();
        QCOMPARE(window->rxToneBox()->currentText(), QStringLiteral("67.0"));
        QCOMPARE(window->flagBox(FieldNarrow)->currentText(), QStringLiteral("Narrow"));
        // Whichever way is taken, the checks below expect the new-channel defaults, with no tone
        // or flag left over from channel 1.
        if (how == u"select")
            host->selection().select(2);
        else if (how == u"spin")
            window->channelSpin()->stepUp();
        else
            clearField(window->rxFrequencyEdit());
        QCOMPARE(window->rxFrequencyEdit()->text(), QString());
        QCOMPARE(window->txFrequencyEdit()->text(), QString());
        QCOMPARE(window->rxToneBox()->currentText(), QStringLiteral("None"));
        QCOMPARE(window->txToneBox()->currentText(), QStringLiteral("None"));
        QCOMPARE(window->flagBox(FieldNarrow)->currentText(), QStringLiteral("Wide"));
        QCOMPARE(window->flagBox(FieldPower)->currentText(), QStringLiteral("High"));
        QVERIFY(!window->rxToneBox()->isEnabled());
    }

    void typingRxStartsAChannelAsTheTableDoes() {
        // the record holds busy lock and PTT ID on, Epilogue OFF, Narrow, tones
        host->poke(addr::channelRecord(3),
                   QByteArray::fromHex("FFFFFFFF0000604470062380 08000000"));
        showChannel(3);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        // A plain 446 is shown with five decimals, and TX copies RX when a channel starts. The
        // stored record and the Power, Epilogue and busy lock controls show fresh defaults instead
        // of the poked flags.
        QCOMPARE(window->rxFrequencyEdit()->text(), QStringLiteral("446.00000"));
        QCOMPARE(window->txFrequencyEdit()->text(), QStringLiteral("446.00000"));
        QVERIFY(window->flagBox(FieldNarrow)->isEnabled());
        QCOMPARE(host->record(3).toHex(' '),
                 QByteArray("00 00 60 44 00 00 60 44 ff ff ff ff f7 ff ff ff"));
        QCOMPARE(window->flagBox(FieldPower)->currentText(), QStringLiteral("High"));
        QCOMPARE(window->flagBox(FieldEpilogue)->currentText(), QStringLiteral("ON"));
        QVERIFY(!window->flagCheckBox(FieldBusyLock)->isChecked());
        // The undo text names the field and the channel number.
        QCOMPARE(host->document().undoText(), QStringLiteral("RX Frequency, channel 3"));
    }

    void rxFrequencyIsCheckedAgainstTheBand_data() {
        QTest::addColumn<QString>("held"); // what channel 4 holds first; empty: not in use
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("texts");
        // %1 takes the text exactly as typed, so the row for "600" expects "600 MHz", not
        // "600.00000 MHz".
        const QString outside = QStringLiteral("Warning:The frequency is outside the radio's "
                                               "band.\n%1 MHz is outside the band of this "
                                               "radio, 400.00000 to 520.00000 MHz; nothing was "
                                               "stored.");
        const QString notValid = QStringLiteral("Warning:The frequency is not a valid number.\n");
        // a value the radio cannot hold is refused where it is typed: no channel on the
        // band's edge, the field shows what it held
        QTest::newRow("above, no channel started") << ""
                                                   << "600"
                                                   << "" << QStringList{outside.arg("600")};
        QTest::newRow("far above, no channel started") << ""
                                                       << "1000"
                                                       << "" << QStringList{outside.arg("1000")};
        QTest::newRow("below, no channel started") << ""
                                                   << "300"
                                                   << "" << QStringList{outside.arg("300")};
        // When the channel was already at 446, a refused value leaves 446.00000 shown.
        QTest::newRow("above, the channel keeps its frequency")
            << "446"
            << "600"
            << "446.00000" << QStringList{outside.arg("600")};
        QTest::newRow("the upper limit") << ""
                                         << "520"
                                         << "520.00000" << QStringList{};
        // 446.007 lies off the raster; the nearest point, 446.00625, is shown and stored, with a
        // status note rather than a message box.
        QTest::newRow("snapped") << ""
                                 << "446.007"
                                 << "446.00625" << QStringList{};
        QTest::newRow("not a number")
            << "446"
            << "."
            << "446.00000"
            << QStringList{notValid + "“.” is not a frequency in MHz; nothing was stored."};
    }
    void rxFrequencyIsCheckedAgainstTheBand() {
        QFETCH(QString, held);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, texts);
        showChannel(4);
        // The held value goes through the same typing path, so the channel is started before the
        // record and the undo text are taken as the baseline.
        if (!held.isEmpty()) typeInto(window->rxFrequencyEdit(), held);
        const QByteArray before = host->record(4);
        const QString undoBefore = host->document().undoText();
        typeInto(window->rxFrequencyEdit(), typed);
        QCOMPARE(window->rxFrequencyEdit()->text(), shown);
        QCOMPARE(messages->texts, texts);
        // The channel counts as in use exactly when the field shows a frequency afterwards.
        QCOMPARE(channelInUse(host->document().image(), 4), !shown.isEmpty());
        // Only refused input is checked for an unchanged record and undo text, since accepted
        // input changes both.
        if (!texts.isEmpty()) {
            QCOMPARE(host->record(4), before);
            QCOMPARE(host->document().undoText(), undoBefore);
        }
        // a snapped frequency says so where it does not stop the user
        const QStringList notes =
            typed == u"446.007"
                ? QStringList{"446.007 MHz is off the 5 / 6.25 kHz raster; 446.00625 MHz stored."}
                : QStringList{};
        // notes gathers showStatusNote texts; only the snapped row writes one, and refusals go to
        // message boxes instead.
        QCOMPARE(host->notes, notes);
    }

    // Each row types a tone the radio cannot hold into the RX tone box and expects exactly one
    // warning.
    void aToneTheRadioCannotHoldKeepsTheTone_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("no tone") << "D800N"
                                 << "Warning:“D800N” is not a tone. Type a CTCSS tone from 30.0 "
                                    "to 290.0 Hz or a DCS code such as D023N or D023I, or "
                                    "choose None.";
        QTest::newRow("300 Hz") << "300"
                                << "Warning:300 Hz is outside the CTCSS tones the radio holds, "
                                   "30.0 to 290.0 Hz; nothing was stored.";
        QTest::newRow("25 Hz") << "25"
                               << "Warning:25 Hz is outside the CTCSS tones the radio holds, "
                                  "30.0 to 290.0 Hz; nothing was stored.";
    }
    void aToneTheRadioCannotHoldKeepsTheTone() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        showChannel(4);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        typeInto(window->rxToneBox(), QStringLiteral("67"));
        const QByteArray before = host->record(4);
        const QString undoBefore = host->document().undoText();
        // The 67 typed before is shown as 67.0; after the refused entry the box returns to it, and
        // neither the record nor the undo text changes.
        typeInto(window->rxToneBox(), typed);
        QCOMPARE(host->record(4), before);
        QCOMPARE(host->document().undoText(), undoBefore);
        QCOMPARE(window->rxToneBox()->currentText(), QStringLiteral("67.0"));
        QCOMPARE(messages->texts, QStringList{text});
    }

    void newRxKeepsTheTxFrequency() {
        showChannel(5);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        typeInto(window->txFrequencyEdit(), QStringLiteral("450"));
        // the next thing a dealer sets is the tone
        QCOMPARE(QApplication::focusWidget(), window->rxToneBox());
        // A new RX on a channel already in use leaves TX as it was, unlike the first RX of a
        // channel, which TX copies.
        typeInto(window->rxFrequencyEdit(), QStringLiteral("440"));
        QCOMPARE(window->txFrequencyEdit()->text(), QStringLiteral("450.00000"));
    }

    void emptyingTxDropsTheTxTone() {
        showChannel(6);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        typeInto(window->txToneBox(), QStringLiteral("67"));
        QCOMPARE(window->txToneBox()->currentText(), QStringLiteral("67.0"));
        // Emptying TX resets and disables the TX tone, and both the TX frequency and TX tone bytes
        // become FF.
        clearField(window->txFrequencyEdit());
        QCOMPARE(window->txToneBox()->currentText(), QStringLiteral("None"));
        QVERIFY(!window->txToneBox()->isEnabled());
        QCOMPARE(host->record(6).mid(chrec::TxFreq, 4), QByteArray(4, char(0xFF)));
        QCOMPARE(host->record(6).mid(chrec::TxTone, 2), QByteArray(2, char(0xFF)));
    }

    void emptyingRxEmptiesTheRecord() {
        showChannel(7);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        // Clearing RX of an in-use channel turns all 16 record bytes to FF, as in an unused
        // record, and disables the flag controls again.
        clearField(window->rxFrequencyEdit());
        QCOMPARE(host->record(7), QByteArray(16, char(0xFF)));
        QVERIFY(!window->flagBox(FieldNarrow)->isEnabled());
    }

    // On Return, typed channel numbers are clamped to 1..16, and the shared selection follows the
    // spin.
    void channelNumberIsCorrected_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("channel");
        QTest::newRow("above") << "20" << 16;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("in range") << "9" << 9;
    }
    void channelNumberIsCorrected() {
        QFETCH(QString, typed);
        QFETCH(int, channel);
        showChannel(5);
        window->channelSpin()->setFocus();
        window->channelSpin()->selectAll();
        QTest::keyClicks(window->channelSpin(), typed);
        QTest::keyClick(window->channelSpin(), Qt::Key_Return);
        QCOMPARE(window->channelSpin()->value(), channel);
        QCOMPARE(host->selection().current(), channel);
    }

    void flagsAreStoredAsTheirBits() {
        showChannel(8);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        // A fresh channel shows Scan Add unticked, so this click ticks it, and the test expects
        // bit 4 of the flags byte to be 0 afterwards.
        QTest::mouseClick(window->flagCheckBox(FieldScanAdd), Qt::LeftButton);
        QCOMPARE(quint8(host->record(8)[chrec::Flags]) & (1 << 4), 0);
        QCOMPARE(host->document().undoText(), QStringLiteral("Scan Add, channel 8"));
        window->flagBox(FieldNarrow)->setFocus();
        // Down moves Narrow's box from Wide to Narrow, which sets bit 3. Undo then puts Wide back
        // in the window, so the window follows the document's undo.
        QTest::keyClick(window->flagBox(FieldNarrow), Qt::Key_Down);
        QVERIFY(quint8(host->record(8)[chrec::Flags]) & (1 << 3));
        host->document().undo();
        QCOMPARE(window->flagBox(FieldNarrow)->currentText(), QStringLiteral("Wide"));
    }

    void pickingD023NStoresItsBytes() {
        showChannel(9);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        // The picker runs modally once the TX tone box's line edit is double-clicked, so its
        // choice is scripted beforehand; cell (0,1) of the DCS normal table is expected to give
        // D023N, stored as 23 80.
        whenPickerOpens([](TonePicker* picker) {
            picker->button(TonePicker::DcsNormal)->click();
            picker->table(TonePicker::DcsNormal)->setCurrentCell(0, 1);
            QTest::keyClick(picker->table(TonePicker::DcsNormal), Qt::Key_Return);
        });
        QTest::mouseDClick(window->txToneBox()->lineEdit(), Qt::LeftButton);
        QCOMPARE(window->txToneBox()->currentText(), QStringLiteral("D023N"));
        QCOMPARE(host->record(9).mid(chrec::TxTone, 2).toHex(' '), QByteArray("23 80"));
    }

    // Channel 9 has the RX tone 67.0; the picker opens on it, and only another choice is
    // stored, as one step.
    void pickerStoresOnlyAnotherTone_data() {
        QTest::addColumn<QString>("choice"); // "cancel", "none" or a CTCSS cell "row,column"
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QByteArray>("bytes");
        // How many undo steps the pick is expected to add.
        QTest::addColumn<int>("newSteps");
        QTest::newRow("cancelled") << "cancel"
                                   << "67.0" << QByteArray("70 06") << 0;
        // Cell (0,1) of the CTCSS table is the current 67.0, so choosing it again adds no step.
        QTest::newRow("the same tone") << "0,1"
                                       << "67.0" << QByteArray("70 06") << 0;
        QTest::newRow("none") << "none"
                              << "None" << QByteArray("ff ff") << 1;
        QTest::newRow("another tone") << "1,1"
                                      << "69.3" << QByteArray("93 06") << 1;
    }
    void pickerStoresOnlyAnotherTone() {
        QFETCH(QString, choice);
        QFETCH(QString, tone);
        QFETCH(QByteArray, bytes);
        QFETCH(int, newSteps);
        showChannel(9);
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        typeInto(window->rxToneBox(), QStringLiteral("67.0"));
        // Counted after the tone is set, so the difference holds only what the picker adds.
        const int steps = undoSteps();
        bool opensOnIt = false;
        // Capturing by reference is fine: the timer fires inside the picker's modal loop, which
        // ends before mouseDClick returns.
        whenPickerOpens([&](TonePicker* picker) {
            opensOnIt = TonePicker::isCurrentTone(picker->table(TonePicker::Ctcss), 0, 1);
            if (choice == u"cancel") {
                // The cancel button is reached by its object name; returning skips the OK click
                // below.
                picker->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                return;
            }
            if (choice == u"none") {
                picker->button(TonePicker::NoTone)->click();
            } else {
                const QStringList at = choice.split(u',');
                picker->table(TonePicker::Ctcss)->setCurrentCell(at[0].toInt(), at[1].toInt());
            }
            picker->okButton()->click();
        });
        QTest::mouseDClick(window->rxToneBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(opensOnIt);
        QCOMPARE(window->rxToneBox()->currentText(), tone);
        QCOMPARE(host->record(9).mid(chrec::RxTone, 2).toHex(' '), bytes);
        QCOMPARE(undoSteps(), steps + newSteps);
    }

    void theTableAndThisWindowFollowEachOther() {
        // The table window works on the same host and selection, so the two windows see each
        // other's changes.
        ChannelTableWindow table(*host);
        table.show();
        showChannel(10);
        // a change here shows in the table row at once
        typeInto(window->rxFrequencyEdit(), QStringLiteral("446"));
        // Table rows count from zero, so row 9 is channel 10.
        const QModelIndex rx = table.model()->index(9, chcol::RxFreq);
        QCOMPARE(rx.data().toString(), QStringLiteral("446.00000"));
        // and one in the table here
        table.model()->setData(table.model()->index(9, chcol::RxTone), QStringLiteral("D023I"));
        QCOMPARE(window->rxToneBox()->currentText(), QStringLiteral("D023I"));
        // selecting another row shows that channel here
        table.grid()->setCurrentIndex(table.model()->index(3, chcol::RxFreq));
        QCOMPARE(window->channelSpin()->value(), 4);
    }
};

// Creates the QApplication that the widgets need and runs each private slot as a test, with init
// before it and cleanup after it.
QTEST_MAIN(BInfoEditTest)
#include "tst_channeleditor.moc"
