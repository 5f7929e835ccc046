/*
 * A data-driven test that puts each text of a table row into channel 1 through four paths and
 * checks that every path ends with the same outcome string. The paths are a table cell editor, the
 * channel edit window, the command line on a saved data file, and a channel-list import. Each path
 * first calls startChannel1, which builds a new host and sets the fixed channel 1 record, so no
 * path sees what an earlier one left behind. The two GUI paths share guiOutcome: it compares the
 * record with the one saved at setup and checks the noted messages.
 */
#include "channelfixture.h"
#include "clirun.h"

#include "editors/channelcolumns.h"
#include "editors/channeleditor.h"
#include "editors/channelgrid.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/tonebox.h"
#include "model/addresses.h"
#include "model/channelcsv.h"
#include "model/channelops.h"
#include "model/datafile.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// One text, one meaning: what a dealer types into a channel table cell, the channel edit
// window, `k904-cli set` or a channel list ends the same way in each. Channel 1 holds
// 446.00000 MHz with tone 67.0 before every text.
namespace {

// Every path ends with this text when it turns a text down. In the GUI the record is unchanged and
// the user was told; on the command line the exit code is 1, the file is unchanged and stderr says
// why; in a list import the row is skipped.
const QString kRefused = QStringLiteral("refused");
// fieldOf returns this when the record no longer decodes, which is how an empty frequency text
// ends the channel.
const QString kCleared = QStringLiteral("cleared");

// Copies the ChannelRecordSize bytes at the channel's record address, so later edits to the image
// do not change the result.
QByteArray recordBytes(const Image& image, int channel) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(channel),
                      addr::ChannelRecordSize);
}

// What channel 1's field holds: its text, "cleared" when the channel is gone.
QString fieldOf(const QByteArray& record, const QString& field) {
    // Left unfilled when the record does not decode, because the function then returns kCleared.
    Channel channel;
    if (!decodeChannel(
            std::span(reinterpret_cast<const quint8*>(record.constData()), addr::ChannelRecordSize),
            channel))
        return kCleared;
    // Any field other than "rx" reads the receive tone as the channel holds it, so "d023n" typed
    // comes back as "D023N". Frequencies come back through frequencyText, for example "446.50000".
    return field == u"rx" ? frequencyText(channel.rxFrequency) : channel.rxTone;
}

} // namespace

class TypedTextsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHost> host;
    std::unique_ptr<NotedMessages> messages;
    // Channel 1's record right after setup. guiOutcome measures every GUI change against it.
    QByteArray before;

    // Both edits are made on a copy of the image, and only channel 1's record is then poked into
    // the host.
    void startChannel1() {
        host = std::make_unique<TestHost>();
        messages.reset(); // the one answering the boxes goes before the next comes
        messages = std::make_unique<NotedMessages>();
        const Image& image = host->document().image();
        Image copy = image;
        // setTone is given the copy, not image, because only the copy already holds the channel
        // that startChannel made.
        applyEdit(copy, startChannel(image, 1, 44600000).edit());
        applyEdit(copy, setTone(copy, 1, FieldRxTone, QStringLiteral("67.0")).edit());
        host->poke(addr::channelRecord(1), recordBytes(copy, 1));
        // Read back from the host rather than taken from copy, so the comparison uses the host's
        // own view of the record.
        before = host->record(1);
    }

    // What the GUI did: the field's outcome, and whether the user was told.
    QString guiOutcome(const QString& field) {
        QTest::qWait(1); // the table tells after its editor has closed
        const QByteArray after = host->record(1);
        // An undo step that changed nothing gives an outcome no data row expects, so such a row
        // fails.
        if (after == before && host->document().canUndo()) return QStringLiteral("undo step");
        // With the record unchanged, a noted message counts as refused, and no message as
        // "silent".
        if (after == before) return messages->texts.isEmpty() ? QStringLiteral("silent") : kRefused;
        // The record changed, so the outcome is whatever the field now holds, or kCleared if the
        // channel is gone.
        return fieldOf(after, field);
    }

    // A text put into a field as a paste would, past the key filter, and committed.
    static void putText(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // Selecting everything first makes insert replace the cell's whole text, so the old value
        // cannot stay mixed in.
        edit->selectAll();
        edit->insert(text);
        edit->setModified(true);
        // Return commits the editor, and processEvents delivers what the commit queued.
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QString throughTable(const QString& field, const QString& text) {
        startChannel1();
        ChannelTableWindow window(*host);
        window.show();
        QApplication::setActiveWindow(&window);
        // Any field other than "rx" goes to the receive tone column.
        const int column = field == u"rx" ? chcol::RxFreq : chcol::RxTone;
        // Row 0 of the grid. The outcome is read from channel 1's record.
        window.grid()->setCurrentIndex(window.model()->index(0, column));
        window.grid()->setFocus();
        QTest::keyClick(window.grid(), Qt::Key_F2);
        // After F2 the focus widget is either the line edit itself or a widget that holds one,
        // such as the tone box.
        QWidget* editor = QApplication::focusWidget();
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit) edit = editor->findChild<QLineEdit*>();
        // If no editor is found, this text matches no expected outcome, so the row fails here
        // instead of crashing on a null pointer.
        if (!edit) return QStringLiteral("no cell editor");
        putText(edit, text);
        return guiOutcome(field);
    }

    QString throughEditWindow(const QString& field, const QString& text) {
        startChannel1();
        // Channel 1 is selected before the editor is built, so the editor opens on it.
        host->selection().select(1);
        ChannelEditor window(*host);
        window.show();
        QApplication::setActiveWindow(&window);
        putText(field == u"rx" ? window.rxFrequencyEdit() : window.rxToneBox()->lineEdit(), text);
        return guiOutcome(field);
    }

    QString throughSet(const QString& field, const QString& text) {
        startChannel1();
        // The folder and the saved file are removed when this function returns.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.dat"));
        if (!host->document().save(file, QDateTime::currentDateTime()).ok())
            return QStringLiteral("unsaved");
        // Kept to prove that a refusal leaves the file byte for byte unchanged.
        const QByteArray saved = readAll(file);
        const QString name =
            field == u"rx" ? QStringLiteral("ch1.rx") : QStringLiteral("ch1.rxTone");
        // For example "ch1.rx=446,5". The text goes into the argument exactly as typed, blanks
        // included.
        const Run run = cli({QStringLiteral("set"), file, name + u'=' + text});
        // All three conditions must hold for a refusal. Any other nonzero exit code shows up as
        // "exit N", which matches no expected outcome.
        if (run.exitCode == 1 && readAll(file) == saved && !run.err.isEmpty()) return kRefused;
        if (run.exitCode != 0) return QStringLiteral("exit %1").arg(run.exitCode);
        // A data file is HeaderSize bytes of header followed by the image, so channel 1's record
        // is cut from the image part.
        return fieldOf(readAll(file)
                           .mid(datafile::HeaderSize, addr::ImageSize)
                           .mid(addr::channelRecord(1), addr::ChannelRecordSize),
                       field);
    }

    QString throughChannelList(const QString& field, const QString& text) {
        startChannel1();
        // The text is quoted so that "446,5" stays a single field. For a tone the row keeps
        // 446.000000 and uses TSQL, with the text in cToneFreq.
        QString csv = field == u"rx" ? QStringLiteral("Location,Frequency\n1,\"%1\"\n")
                                     : QStringLiteral("Location,Frequency,Tone,cToneFreq\n"
                                                      "1,446.000000,TSQL,\"%1\"\n");
        const CsvImport import = importChannelCsv(host->document().image(), csv.arg(text).toUtf8(),
                                                  host->document().model().band, 16, false);
        // Fails if the whole list is turned down or if the import does not report exactly one row.
        if (!import.ok() || import.rows.size() != 1) return QStringLiteral("not read");
        if (import.rows[0].kind == CsvRow::Skipped) return kRefused;
        Image image = host->document().image();
        // Applied to a copy of the image, so the host is never changed on this path.
        applyEdit(image, import.edit);
        return fieldOf(recordBytes(image, 1), field);
    }

private Q_SLOTS:
    void cleanup() {
        // Released in the reverse of the order startChannel1 builds them: messages first, then the
        // host.
        messages.reset();
        host.reset();
    }

    void oneOutcomeEverywhere_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        // Rows marked false skip the channel-list path.
        QTest::addColumn<bool>("inChannelList"); // DCS codes have columns of their own there
        QTest::newRow("two decimal marks") << "rx"
                                           << "1.2.3" << kRefused << true;
        QTest::newRow("nan") << "rx"
                             << "nan" << kRefused << true;
        QTest::newRow("inf") << "rx"
                             << "inf" << kRefused << true;
        QTest::newRow("exponent") << "rx"
                                  << "1e3" << kRefused << true;
        QTest::newRow("pasted with words") << "rx"
                                           << "446.125 MHz repeater input" << kRefused << true;
        QTest::newRow("comma as decimal mark") << "rx"
                                               << "446,5"
                                               << "446.50000" << true;
        QTest::newRow("blanks around") << "rx"
                                       << " 446.5 "
                                       << "446.50000" << true;
        QTest::newRow("empty") << "rx"
                               << "" << kCleared << true;
        // a value the radio cannot hold is refused, never moved to the band's edge
        QTest::newRow("above the band") << "rx"
                                        << "600" << kRefused << true;
        QTest::newRow("far above the band") << "rx"
                                            << "1000" << kRefused << true;
        QTest::newRow("below the band") << "rx"
                                        << "300" << kRefused << true;
        QTest::newRow("the band's upper limit") << "rx"
                                                << "520"
                                                << "520.00000" << true;
        QTest::newRow("tone above the range") << "tone"
                                              << "300" << kRefused << true;
        QTest::newRow("tone below the range") << "tone"
                                              << "25" << kRefused << true;
        QTest::newRow("tone at the top of the range") << "tone"
                                                      << "290"
                                                      << "290.0" << true;
        QTest::newRow("tone word") << "tone"
                                   << "garbage" << kRefused << true;
        QTest::newRow("tone not octal") << "tone"
                                        << "D800N" << kRefused << false;
        QTest::newRow("tone hello") << "tone"
                                    << "hello" << kRefused << true;
        QTest::newRow("tone nan") << "tone"
                                  << "nan" << kRefused << true;
        QTest::newRow("ctcss") << "tone"
                               << "100"
                               << "100.0" << true;
        QTest::newRow("dcs in small letters") << "tone"
                                              << "d023n"
                                              << "D023N" << false;
    }

    // Each path gets a fresh channel 1, and the first path that differs fails the row.
    void oneOutcomeEverywhere() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        QFETCH(bool, inChannelList);
        QCOMPARE(throughTable(field, text), outcome);
        QCOMPARE(throughEditWindow(field, text), outcome);
        QCOMPARE(throughSet(field, text), outcome);
        if (inChannelList) QCOMPARE(throughChannelList(field, text), outcome);
    }
};

QTEST_MAIN(TypedTextsTest)
#include "tst_typedtexts.moc"
