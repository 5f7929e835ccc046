// File > Import Channels, Export Channels, Compare With and Open Backup Folder, as the main
// window runs them: the user picks files and presses buttons; the document changes by one
// undo step or not at all.

#include "shellfixture.h"

#include "app/editorkind.h"
#include "i18n/languagekeys.h"
#include "model/backup.h"
#include "model/channelcsv.h"
#include "model/channelops.h"
#include "model/document.h"
#include "model/typedtext.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "listfixtures.h"

namespace {

// Writes the bytes to the path and returns that path, so a call can sit inside the list given to
// openNames. If the file cannot be opened, nothing is written, but the path is still returned.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

// Returns the text of one table cell. A cell with no item comes back as an empty string, so a
// blank cell and an unfilled one compare alike in the joined row strings below.
QString cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Fills channel n with receive frequency rx in one document.apply step labelled "start", so each
// call adds exactly one undo step. parseFrequencyText reads text such as "450.00000" and supplies
// the tenHz value that startChannel takes.
void putChannel(Document& document, int n, const char* rx) {
    document.apply(
        startChannel(document.image(), n, parseFrequencyText(QLatin1String(rx)).tenHz).edit(),
        QStringLiteral("start"));
}

const QByteArray kList = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Power\n"
                         "1,446.006250,,0,Tone,67.0,NFM,Low\n"
                         "2,145.500000,,0,,,FM,High\n"
                         "3,440.100000,+,5.000000,,,AM,High\n";

} // namespace

// Every slot builds its own ShellFixture, so no document, dialog script or message log carries
// over from one test to the next. Only dataHome_ lives for the whole run.
class FileToolsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // backups go to a data folder of this test's own
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit()); }
    void importShowsThePreviewThenTakesOneStep();
    void importCancelledChangesNothing();
    void importReplaceInThePreview_data();
    void importReplaceInThePreview();
    void importInFileOrderInThePreview();
    void importOfSomethingElse();
    void importOfALongListShowsItsFirstRows();
    void exportWritesTheList();
    void compareListsTheDifferences_data();
    void compareListsTheDifferences();
    void backupFolderOpens();
    void previewTranslates();
    void dealerListsInThePreview_data();
    void dealerListsInThePreview();

private:
    // Must outlive every slot: XDG_DATA_HOME keeps pointing at this path until the process ends,
    // and the directory is deleted with the test object.
    QTemporaryDir dataHome_;
};

// Channel 5 is filled first, so the preview must show a channel the list never names as Kept, with
// its own values. The script reads columns 0 to 3 and 5 to 8 of every row, leaving column 4 out,
// then the summary, then presses OK.
void FileToolsTest::importShowsThePreviewThenTakesOneStep() {
    ShellFixture f;
    Document& document = f.db->document;
    putChannel(document, 5, "450.00000");
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("in.csv")), kList)};
    QStringList shown;
    // The script returns d.result(), so the frame sees whatever the OK click set, and the import
    // proceeds as if the user accepted.
    f.desktop.dialogScript = [&shown](QDialog& d) {
        d.show();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("sgPreview"));
        for (int r = 0; r < table->rowCount(); ++r)
            shown << QStringList{cell(table, r, 0), cell(table, r, 1), cell(table, r, 2),
                                 cell(table, r, 3), cell(table, r, 5), cell(table, r, 6),
                                 cell(table, r, 7), cell(table, r, 8)}
                         .join(u'|');
        shown << d.findChild<QLabel*>(QStringLiteral("lSummary"))->text();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return d.result();
    };
    // Taken after channel 5 is set, so the single undo at the end must land exactly here, not on
    // an empty image.
    const Image before = document.image();
    f.frame->action(command::ImportChannels)->trigger();

    // Shows that the file chooser was offered only CSV channel lists.
    QCOMPARE(f.desktop.lastFilter, QStringLiteral("Channel List(*.csv)"));
    // channel by channel what each becomes, with the line that decides it
    QStringList expected{"2|1|446.00625|446.00625|67.0|Low|Narrow|Imported",
                         "3|2||||||Kept, its row skipped: frequency \"145.500000\" is outside "
                         "the band, 400.00000 to 520.00000 MHz",
                         "4|3||||||Kept, its row skipped: mode \"AM\" is not FM or NFM",
                         "|4||||||Kept", "|5|450.00000|450.00000|None|High|Wide|Kept"};
    // Channels 6 to 16 are neither named by the list nor filled, so they show blank fields and
    // Kept. All 16 channels appear even though the list names only three.
    for (int n = 6; n <= 16; ++n)
        expected << QStringLiteral("|%1||||||Kept").arg(n);
    expected << "1 imported, 2 skipped, 0 removed";
    QCOMPARE(shown, expected);
    QVERIFY(channelInUse(document.image(), 1));
    // Channel 2 stays empty: its row was skipped, and Kept leaves the channel as it was before the
    // import.
    QVERIFY(!channelInUse(document.image(), 2));
    QVERIFY(channelInUse(document.image(), 5));
    // The whole import, including the untouched channels, is one undo step under this name, so one
    // undo restores the image taken before it.
    QCOMPARE(document.undoText(), QStringLiteral("Import Channels"));
    document.undo();
    QVERIFY(document.image() == before);
}

void FileToolsTest::importCancelledChangesNothing() {
    ShellFixture f;
    Document& document = f.db->document;
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("in.csv")), kList)};
    const Image before = document.image();
    f.frame->action(command::ImportChannels)
        ->trigger(); // the fixture's desktop cancels every dialog
    // Shows the preview really opened, so the unchanged image comes from cancelling it, not from
    // the import stopping early.
    QVERIFY(f.log.contains(QStringLiteral("dialog:fImportPreview")));
    QVERIFY(document.image() == before);
    // Not even an empty or reverted step is left behind, since the document does not count as
    // modified.
    QVERIFY(!document.isModified());
}

// Replacing keeps only the list: the channels of rows that are skipped are emptied too,
// and the preview says so channel by channel.
void FileToolsTest::importReplaceInThePreview_data() {
    // Whether the script ticks cbReplace before reading the table.
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("shown"); // channels 5 to 9, then the summary
    QTest::addColumn<QStringList>("inUse");
    const QString am = QStringLiteral("mode \"AM\" is not FM or NFM");
    const QString band =
        QStringLiteral("frequency \"600.000000\" is outside the band, 400.00000 to 520.00000 MHz");
    // A frequency with two dots fails as text, before any band check, so its reason differs from
    // the 600 MHz row.
    const QString typo = QStringLiteral("frequency \"446.1.2\" is not a frequency in MHz");
    QTest::newRow("kept without replacing")
        << false
        << QStringList{"|5|450.00000|Kept",
                       "2|6|452.00000|Imported",
                       "3|7|470.00000|Kept, its row skipped: " + am,
                       "4|8|471.00000|Kept, its row skipped: " + band,
                       "5|9|472.00000|Kept, its row skipped: " + typo,
                       "1 imported, 3 skipped, 0 removed"}
        << QStringList{"5", "6", "7", "8", "9"};
    // With replace, channel 5 (not in the list) and channels 7 to 9 (rows skipped) are emptied: 4
    // removed. Only channel 6, from the one good row, stays in use.
    QTest::newRow("removed when replacing")
        << true
        << QStringList{"|5||Removed",
                       "2|6|452.00000|Imported",
                       "3|7||Removed, its row skipped: " + am,
                       "4|8||Removed, its row skipped: " + band,
                       "5|9||Removed, its row skipped: " + typo,
                       "1 imported, 3 skipped, 4 removed"}
        << QStringList{"6"};
}

// Channels 5 to 9 are all filled first, so one run shows an unnamed channel, an overwritten one (6
// goes from 451 to 452 MHz) and three whose rows are skipped.
void FileToolsTest::importReplaceInThePreview() {
    QFETCH(bool, replace);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, inUse);
    ShellFixture f;
    Document& document = f.db->document;
    putChannel(document, 5, "450.00000");
    putChannel(document, 6, "451.00000");
    putChannel(document, 7, "470.00000");
    putChannel(document, 8, "471.00000");
    putChannel(document, 9, "472.00000");
    const Image before = document.image();
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("in.csv")),
                                     "Location,Frequency,Mode\n6,452.000000,FM\n7,446.0,AM\n"
                                     "8,600.000000,FM\n9,446.1.2,FM\n")};
    QStringList seen;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* replaceBox = d.findChild<QCheckBox*>(QStringLiteral("cbReplace"));
        // The click lands near the left edge at mid-height, where the check indicator is drawn, so
        // it toggles the box before the table is read.
        if (replace)
            QTest::mouseClick(replaceBox, Qt::LeftButton, {}, QPoint(5, replaceBox->height() / 2));
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("sgPreview"));
        // Rows 4 to 8 are channels 5 to 9, because the preview starts with channel 1 at row 0.
        // Column 8 holds the result text.
        for (int r = 4; r <= 8; ++r)
            seen << QStringList{cell(table, r, 0), cell(table, r, 1), cell(table, r, 2),
                                cell(table, r, 8)}
                        .join(u'|');
        seen << d.findChild<QLabel*>(QStringLiteral("lSummary"))->text();
        // Return accepts the dialog, so the import runs with the replace setting the box now
        // shows.
        QTest::keyClick(&d, Qt::Key_Return);
        return d.result();
    };
    f.frame->action(command::ImportChannels)->trigger();
    QCOMPARE(seen, shown);
    QStringList used;
    // Collects the numbers of all 16 channels that are in use, so stray channels left filled would
    // also fail the comparison.
    for (int n = 1; n <= 16; ++n)
        if (channelInUse(document.image(), n)) used << QString::number(n);
    QCOMPARE(used, inUse);
    // one step puts every channel back
    document.undo();
    // Whether or not replace emptied channels, the import is still a single step back to the five
    // filled channels.
    QVERIFY(document.image() == before);
}

// A list numbered from 0 opens in file order; the channel to start from moves the rows.
void FileToolsTest::importInFileOrderInThePreview() {
    // The script looks three times. At open: in-order is checked and the first channel is 1, so
    // locations 0, 1 and 2 go to channels 1, 2 and 3. With first set to 15, the third row would
    // need channel 17 and is skipped. Unticked, Location picks the channel, and 0 is not one. The
    // box is then ticked again, and OK imports at 15.
    ShellFixture f;
    Document& document = f.db->document;
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("in.csv")),
                                     "Location,Frequency\n0,440.0\n1,441.0\n2,442.0\n")};
    QStringList seen;
    f.desktop.dialogScript = [&seen](QDialog& d) {
        d.show();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("sgPreview"));
        auto* inOrder = d.findChild<QCheckBox*>(QStringLiteral("cbInOrder"));
        auto* first = d.findChild<QSpinBox*>(QStringLiteral("seFirst"));
        // Records "checked enabled first: rows", with each bool printed as 1 or 0, as the expected
        // strings show.
        const auto look = [&] {
            QStringList rows;
            // the rows the list decides: a channel it names, or a row that names none
            for (int r = 0; r < table->rowCount(); ++r)
                if (!cell(table, r, 0).isEmpty())
                    rows << cell(table, r, 1) + u'|' + cell(table, r, 8);
            seen << QStringLiteral("%1 %2 %3: %4")
                        .arg(inOrder->isChecked())
                        .arg(first->isEnabled())
                        .arg(first->value())
                        .arg(rows.join(u';'));
        };
        look();
        first->setFocus();
        // Ctrl+A selects the spin box text, so the typed "15" replaces the 1 instead of being
        // added to it.
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(first, QStringLiteral("15"));
        look();
        QTest::mouseClick(inOrder, Qt::LeftButton, {}, QPoint(5, inOrder->height() / 2));
        look();
        // Ticks in-order again, so OK imports from channel 15 in file order. The checks after the
        // trigger rely on this: 15 and 16 used, 1 not.
        QTest::mouseClick(inOrder, Qt::LeftButton, {}, QPoint(5, inOrder->height() / 2));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return d.result();
    };
    f.frame->action(command::ImportChannels)->trigger();
    QCOMPARE(seen, QStringList({"1 1 1: 1|Imported;2|Imported;3|Imported",
                                "1 1 15: 15|Imported;16|Imported;|Skipped: channel 17 would come "
                                "after the last channel, 16",
                                "0 0 15: 1|Imported;2|Imported;|Skipped: location \"0\" is not a "
                                "channel from 1 to 16"}));
    QVERIFY(channelInUse(document.image(), 15));
    QVERIFY(channelInUse(document.image(), 16));
    QVERIFY(!channelInUse(document.image(), 1));
}

// A list far longer than the radio has channels shows every channel and the first rows
// that name none, and counts the others; a row cut short is named with its line.
void FileToolsTest::importOfALongListShowsItsFirstRows() {
    ShellFixture f;
    const int unnamed = MaxListedCsvRows + 200; // rows at location 99
    QByteArray list = "Location,Frequency\n1,446.0\n";
    for (int i = 0; i < unnamed; ++i)
        list += "99,446.1\n";
    list += "2\n";
    const int cutLine = unnamed + 3;
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("long.csv")), list)};
    int rows = 0;
    QStringList seen;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("sgPreview"));
        rows = table->rowCount();
        for (int r : {0, 1, 16, rows - 1})
            seen << QStringList{cell(table, r, 0), cell(table, r, 1), cell(table, r, 8)}.join(u'|');
        seen << d.findChild<QLabel*>(QStringLiteral("lSummary"))->text();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return d.result();
    };
    f.frame->action(command::ImportChannels)->trigger();
    // the 16 channels, then the rows among the first listed that name no channel
    QCOMPARE(rows, 16 + MaxListedCsvRows - 1);
    const QString location99 =
        QStringLiteral("||Skipped: location \"99\" is not a channel from 1 to 16");
    // Skipped counts unnamed rows plus the cut row. The cut row is shown on channel 2, so it fills
    // one of the MaxListedCsvRows listed places; unnamed+1-MaxListedCsvRows are only counted.
    // Channel 2 was never filled, so it is Kept, not Removed.
    QCOMPARE(seen,
             QStringList({"2|1|Imported",
                          QStringLiteral("%1|2|Kept, its row skipped: the row has 1 of 2 "
                                         "fields: it ends before its Frequency column")
                              .arg(cutLine),
                          "3" + location99, QString::number(MaxListedCsvRows + 1) + location99,
                          QStringLiteral("1 imported, %1 skipped, 0 removed (%2 more "
                                         "skipped rows not listed)")
                              .arg(unnamed + 1)
                              .arg(unnamed + 1 - MaxListedCsvRows)}));
    QVERIFY(channelInUse(f.db->document.image(), 1));
}

// A CSV with no Location column is refused before any preview. The user gets one message ending
// with the reason, and the document stays unmodified.
void FileToolsTest::importOfSomethingElse() {
    ShellFixture f;
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("notes.csv")), "a,b\n1,2\n")};
    f.frame->action(command::ImportChannels)->trigger();
    QVERIFY(!f.log.contains(QStringLiteral("dialog:fImportPreview")));
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY2(f.messages.texts[0].endsWith(u"the first line names no Location column"),
             qPrintable(f.messages.texts[0]));
    QVERIFY(!f.db->document.isModified());
}

// Only channel 4 is filled, so the file holds the header and one row. The trailing newline makes
// split return a third, empty part, so a size of 3 proves no other channel was written.
void FileToolsTest::exportWritesTheList() {
    ShellFixture f;
    putChannel(f.db->document, 4, "446.00625");
    const QString path = f.dir.filePath(QStringLiteral("out.csv"));
    f.desktop.saveNames = {path};
    f.frame->action(command::ExportChannels)->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines[0].startsWith("Location,Name,Frequency,"));
    QVERIFY(lines[1].startsWith("4,,446.006250,,0.000000,"));
    QCOMPARE(lines.size(), 3);

    // a folder that is not there: the user is told, with the system's reason
    f.desktop.saveNames = {f.dir.filePath(QStringLiteral("missing/out.csv"))};
    f.frame->action(command::ExportChannels)->trigger();
    // Only the failed export added a message; the successful one above added none. The text
    // carries the missing folder's name.
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY(f.messages.texts[0].contains(u"missing"));
}

void FileToolsTest::compareListsTheDifferences_data() {
    QTest::addColumn<QString>("language");
    // Each row reads "field|value in the document|value in the saved file". The file was saved
    // before channel 3 was filled, so its channel 3 fields read "-", and it holds squelch level 5.
    QTest::addColumn<QStringList>("expected"); // rows the comparison must hold
    QTest::newRow("English") << "English"
                             << QStringList{"Channel 3: RX Frequency|446.00000|-",
                                            "Channel 3: Power|High|-", "Channel 3: RX Tone|None|-",
                                            "Squelch Level|7|5"};
    QTest::newRow("Chinese") << "Chinese"
                             << QStringList{"信道 3: 接收频率|446.00000|-", "信道 3: 发射功率|高|-",
                                            "信道 3: 接收亚音|无|-", "静噪等级|7|5"};
}

void FileToolsTest::compareListsTheDifferences() {
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    ShellFixture f;
    f.useLanguage(language, language == u"Chinese" ? 1 : 0);
    const QString path = f.dir.filePath(QStringLiteral("other.dat"));
    f.desktop.saveNames = {path};
    // Saving through saveNames writes the untouched document to path first, so the file is the
    // baseline the later edits differ from.
    QVERIFY(f.frame->files().save());
    putChannel(f.db->document, 3, "446.00000");
    f.edit(addr::SquelchLevel, 7);
    QStringList rows;
    QString label;
    f.desktop.dialogScript = [&](QDialog& d) {
        d.show();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("sgDiff"));
        for (int r = 0; r < table->rowCount(); ++r)
            rows << cell(table, r, 0) + u'|' + cell(table, r, 1) + u'|' + cell(table, r, 2);
        label = d.findChild<QLabel*>(QStringLiteral("lFile"))->text();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        return d.result();
    };
    f.desktop.openNames = {path};
    f.frame->action(command::CompareWith)->trigger();
    QCOMPARE(f.desktop.lastFilter, QStringLiteral("Data File(*.dat)"));
    // 13 rows: the squelch level plus 12 for channel 3's fields.
    QCOMPARE(rows.size(), 13); // every field of channel 3 and the squelch level
    // fields and values in the words of the windows that show them
    for (const QString& row : expected)
        QVERIFY2(rows.contains(row), qPrintable(rows.join(u'\n')));
    if (language == u"English")
        QVERIFY2(label.startsWith(u"13 differences from "), qPrintable(label));

    // Two undos revert the squelch edit and the channel fill, one step each, so the document again
    // matches the file. rows is cleared because the script only appends.
    f.db->document.undo();
    f.db->document.undo();
    rows.clear();
    f.desktop.openNames = {path};
    f.frame->action(command::CompareWith)->trigger();
    QVERIFY(rows.isEmpty());
    if (language == u"English")
        QVERIFY2(label.startsWith(u"No differences from "), qPrintable(label));
}

void FileToolsTest::backupFolderOpens() {
    ShellFixture f;
    // The folder is removed first, so its existence afterwards shows that opening it creates it.
    QDir(backupFolder()).removeRecursively();
    f.frame->action(command::OpenBackupFolder)->trigger();
    QVERIFY(f.log.contains(QStringLiteral("url:backups")));
    QVERIFY(QDir(backupFolder()).exists());
    QVERIFY(f.messages.texts.isEmpty());

    // without a file manager the message says where the folder is
    f.desktop.browser = false;
    // With no browser, opening fails, and the one message must be a warning holding the folder
    // path with the platform's separators.
    f.frame->action(command::OpenBackupFolder)->trigger();
    QCOMPARE(f.messages.kinds, QList<BoxKind>{BoxKind::Warning});
    QVERIFY2(f.messages.texts.value(0).contains(QDir::toNativeSeparators(backupFolder())),
             qPrintable(f.messages.texts.value(0)));
}

// The script reads the dialog without showing it and returns Rejected, so only the texts are
// checked and the document is left alone. Row 2, column 8 is channel 3's result for kList's AM
// row.
void FileToolsTest::previewTranslates() {
    ShellFixture f;
    f.useLanguage(QStringLiteral("Chinese"), 1);
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("in.csv")), kList)};
    QString summary;
    QString skipped;
    QString title;
    QString notes;
    f.desktop.dialogScript = [&](QDialog& d) {
        title = d.windowTitle();
        summary = d.findChild<QLabel*>(QStringLiteral("lSummary"))->text();
        skipped = cell(d.findChild<QTableWidget*>(QStringLiteral("sgPreview")), 2, 8);
        notes = d.findChild<QLabel*>(QStringLiteral("lNotes"))->text();
        return int(QDialog::Rejected);
    };
    f.frame->action(command::ImportChannels)->trigger();
    QCOMPARE(title, QStringLiteral("导入信道"));
    QCOMPARE(summary, QStringLiteral("导入 1 个，跳过 2 个，删除 0 个"));
    QCOMPARE(skipped, QStringLiteral("保留，该行已跳过：模式“AM”不是 FM 或 NFM"));
    QCOMPARE(notes, QStringLiteral("列表没有 Skip 列：其信道均加入扫描，与 Skip 为空时相同。"));
}

// The lists dealers get (listfixtures.h), as the preview shows them when they open: the
// placement it suggests, each row's line, channel, frequency, power and result, and the
// notes once under the summary.
void FileToolsTest::dealerListsInThePreview_data() {
    // Each data row holds only the fixture's index; the test fetches the fixture again from
    // dealerListFixtures().
    QTest::addColumn<int>("fixture");
    const QList<ListFixture> fixtures = dealerListFixtures();
    for (int i = 0; i < fixtures.size(); ++i)
        QTest::newRow(fixtures[i].name) << i;
}

// Builds the expected preview from the fixture's rows. A skipped row shows empty frequency and
// power columns. A channel of 0 or less shows as an empty channel cell. Column 6 carries the
// power.
void FileToolsTest::dealerListsInThePreview() {
    QFETCH(int, fixture);
    const ListFixture list = dealerListFixtures().at(fixture);
    ShellFixture f;
    f.desktop.openNames = {writeFile(f.dir.filePath(QStringLiteral("dealer.csv")), list.bytes)};
    QStringList shown;
    QString notes;
    bool inOrder = false;
    bool opened = false;
    f.desktop.dialogScript = [&](QDialog& d) {
        opened = true;
        d.show();
        inOrder = d.findChild<QCheckBox*>(QStringLiteral("cbInOrder"))->isChecked();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("sgPreview"));
        // the rows the list decides, by their line
        for (int r = 0; r < table->rowCount(); ++r)
            if (!cell(table, r, 0).isEmpty())
                shown << QStringList{cell(table, r, 0), cell(table, r, 1), cell(table, r, 2),
                                     cell(table, r, 6), cell(table, r, 8)}
                             .join(u'|');
        auto* notesLabel = d.findChild<QLabel*>(QStringLiteral("lNotes"));
        // A hidden notes label counts as no notes, which must then match an empty notices list,
        // since joining it gives an empty string.
        notes = notesLabel->isVisible() ? notesLabel->text() : QString();
        return int(QDialog::Rejected);
    };
    f.frame->action(command::ImportChannels)->trigger();
    // a list that cannot be read opens no preview: the message names the line
    QCOMPARE(opened, list.error.isEmpty());
    // A list that cannot be read ends the test here, once the message is found to name the
    // fixture's error text.
    if (!list.error.isEmpty()) {
        QVERIFY2(f.messages.texts.join(u'\n').contains(list.error),
                 qPrintable(f.messages.texts.join(u'\n')));
        return;
    }
    QCOMPARE(inOrder, list.inOrder);
    QStringList want;
    for (const ListFixtureRow& row : list.rows) {
        const QString channel = row.channel > 0 ? QString::number(row.channel) : QString();
        if (row.skipped) {
            // a skipped row that names a channel shows that channel as it stays
            const QString result = row.channel > 0 ? QStringLiteral("Kept, its row skipped: ")
                                                   : QStringLiteral("Skipped: ");
            want << QStringList{QString::number(row.line), channel, {}, {}, result + row.text}
                        .join(u'|');
        } else {
            const QString note =
                row.text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(row.text);
            want << QStringList{QString::number(row.line), channel, row.rx, row.power,
                                QStringLiteral("Imported") + note}
                        .join(u'|');
        }
    }
    // the preview lists the channels first, then the rows that land on none
    std::stable_sort(want.begin(), want.end(), [](const QString& a, const QString& b) {
        return a.section(u'|', 1, 1).isEmpty() < b.section(u'|', 1, 1).isEmpty();
    });
    QCOMPARE(shown, want);
    QCOMPARE(notes, list.notices.join(u'\n'));
}

// Runs every private slot in declaration order. The moc include below is needed because
// FileToolsTest is a Q_OBJECT declared in this .cpp.
QTEST_MAIN(FileToolsTest)
#include "tst_filetools.moc"
