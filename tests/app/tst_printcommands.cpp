/*
 * Tests the print, preview, PDF export and channel-sheet commands of the main frame built by
 * ShellFixture. Each test writes records into the fixture's document. It scripts the modal dialogs
 * through f.desktop.dialogScript, which receives each dialog the command opens and returns the
 * result it ends with, and through f.desktop.saveNames. It then triggers a command and checks the
 * event log f.log, the message texts, the print tables the frame built, and the PDF read back with
 * pdfPageCount and pdfText.
 */
#include "shellfixture.h"

#include "../report/pdftools.h"

#include "app/editorkind.h"
#include "app/navtree.h"
#include "app/printcommands.h"
#include "editors/channeltablemodel.h"
#include "editors/channeltablewindow.h"
#include "editors/keyfunctionwindow.h"
#include "editors/radioinfowindow.h"
#include "editors/voxwindow.h"
#include "i18n/accelerator.h"
#include "i18n/languagekeys.h"
#include "model/settings.h"
#include "print/reportpreview.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include "i18nui/screenfit.h"

#include <QtTest>

namespace {

// A channel record in use: 446.00000 MHz both ways, no tones.
QByteArray channelRecord() {
    return QByteArray::fromHex("0000604400006044FFFFFFFFFFFFFFFF");
}

// Joins each row's five fields with '|' so a whole row compares as one string; empty fields leave
// adjacent bars, as in "Channel Information|No.2|||".
QStringList printedRows(const PrintTables& tables) {
    QStringList rows;
    for (const PrintRow& r : tables.rows)
        rows << QStringList{r.groupName, r.firstLabel, r.firstValue, r.secondLabel, r.secondValue}
                    .join(u'|');
    return rows;
}

// True when any log entry starts with the prefix, so "create:" matches a creation entry of any
// kind.
bool has(const EventLog& log, const QString& prefix) {
    return std::any_of(log.cbegin(), log.cend(),
                       [&](const QString& e) { return e.startsWith(prefix); });
}

} // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void previewShowsThePagesAtFullSize();
    void editorWindowsStayAsTheyWere();
    void printoutShowsWhatTheWindowsShow_data();
    void printoutShowsWhatTheWindowsShow();
    void printsThePagesTheDialogChose();
    void cancelledPrintPrintsNothing();
    void exportPdf();
    void exportFromThePreview();
    void exportFailureIsShown();
    void printoutFollowsTheLanguage();
    void shortcutsReachPrintAndPreview_data();
    void shortcutsReachPrintAndPreview();
    void channelSheetPreviewAndExport_data();
    void channelSheetPreviewAndExport();
};

// The script runs once for each of the two preview openings. The first run records geometry, zoom,
// page count, scroll position and whether export is on the toolbar, then shrinks the window by 60
// x 40. The second run records only its size and closes, so sizes[1] shows the size that was kept.
void PrintCommandsTest::previewShowsThePagesAtFullSize() {
    ShellFixture f;
    f.db->document.write(addr::channelRecord(2), channelRecord(), QStringLiteral("RX Frequency"));
    double zoom = 0;
    int pages = 0;
    bool exportOffered = false;
    bool atTop = false;
    QList<QRect> frames;
    QList<QSize> sizes;
    QSize resized;
    f.desktop.dialogScript = [&](QDialog& d) {
        auto* preview = qobject_cast<ReportPreview*>(&d);
        if (!preview) return int(QDialog::Rejected);
        d.show();
        // Lets the shown preview lay out its pages, so the scroll bar range and zoom hold real
        // values before they are read.
        QCoreApplication::processEvents();
        frames << d.frameGeometry();
        sizes << d.size();
        // The second opening stops here, before any resize, so the kept size stays the one set on
        // the first run.
        if (frames.size() == 2) {
            d.reject();
            return int(QDialog::Rejected);
        }
        // the user makes it smaller; the next preview opens at that size
        resized = d.size() - QSize(60, 40);
        d.resize(resized);
        zoom = preview->pages()->zoomFactor();
        pages = preview->pages()->pageCount();
        // the page header shows, not the middle of the page
        const QScrollBar* scroll =
            preview->pages()->findChild<QAbstractScrollArea*>()->verticalScrollBar();
        // maximum() > 0 demands something to scroll; without it, value() == minimum() would also
        // hold on a page that fits entirely.
        atTop = scroll->maximum() > 0 && scroll->value() == scroll->minimum();
        auto* toolbar = preview->findChild<QToolBar*>();
        // A missing toolbar leaves exportOffered false instead of dereferencing null.
        exportOffered = toolbar && toolbar->actions().contains(preview->exportAction());
        d.reject();
        return int(QDialog::Rejected);
    };
    f.frame->action(command::PrintPreview)->trigger();

    // Cell editing ends before the dialog opens, which is how the pending edit reaches the
    // printout checked at the end.
    QCOMPARE(f.log, QStringList({"end-cell-editing", "dialog:fReportPreview"}));
    // wholly on the screen, however small the screen is (the test screen is 800 x 600)
    const QRect screen = f.frame->screen()->availableGeometry();
    QVERIFY(frames[0].width() <= screen.width() && frames[0].height() <= screen.height());
    f.frame->action(command::PrintPreview)->trigger();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(sizes.value(1), resized);
    // and the settings keep it for the next run
    QCOMPARE(keptWindowSizes().value(QStringLiteral("fReportPreview")), resized);
    QCOMPARE(zoom, 1.0);
    QCOMPARE(pages, 2);
    QVERIFY(exportOffered);
    QVERIFY(atTop);
    // the edit made before the preview is in it
    QVERIFY(printedRows(f.frame->printing().tables())
                .contains(QStringLiteral("Channel Information|No.2|||")));
}

// Print and preview must neither create editor windows nor close open ones. ChannelTable is
// expected to be there as well, though this test opens only the other two.
void PrintCommandsTest::editorWindowsStayAsTheyWere() {
    ShellFixture f;
    f.frame->editors().open(EditorKind::KeyFunction);
    f.frame->editors().open(EditorKind::VoxFunction);
    f.log.clear();
    f.frame->action(command::PrintPreview)->trigger();
    f.frame->action(command::Print)->trigger();
    QVERIFY(!has(f.log, QStringLiteral("create:")));
    for (EditorKind kind :
         {EditorKind::ChannelTable, EditorKind::KeyFunction, EditorKind::VoxFunction})
        QVERIFY(f.frame->editors().find(kind));

    f.frame->editors().closeAll();
    // closeAll leaves the windows pending deferred deletion; delivering DeferredDelete now
    // destroys them, so find() returns null instead of a window about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.frame->action(command::PrintPreview)->trigger();
    f.frame->action(command::Print)->trigger();
    // Each fake editor's number is the failure message, so a failing check names the window left
    // behind.
    for (const auto& [kind, number] : kFakeEditors)
        QVERIFY2(!f.frame->editors().find(kind), qPrintable(QString::number(number)));
    QVERIFY(!has(f.log, QStringLiteral("create:")));
    // the printout did not need the windows
    QCOMPARE(f.frame->printing().tables().rows.size(), 4);
}

// An empty language keeps the fixture's default English; "Chinese" is chosen at index 1.
void PrintCommandsTest::printoutShowsWhatTheWindowsShow_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("Chinese") << "Chinese";
}

// Registers the real editor windows so labels and shown values come from the actual widgets and
// can be compared with the printed header and rows.
void PrintCommandsTest::printoutShowsWhatTheWindowsShow() {
    QFETCH(QString, language);
    ShellFixture f;
    if (!language.isEmpty()) {
        f.useLanguage(language, 1);
    }
    EditorWindows& editors = f.frame->editors();
    editors.registerWindow(EditorKind::KeyFunction,
                           [](EditorHost& h) { return new KeyFunctionWindow(h); });
    editors.registerWindow(EditorKind::VoxFunction, [](EditorHost& h) { return new VoxWindow(h); });
    editors.registerWindow(EditorKind::RadioInformation,
                           [](EditorHost& h) { return new RadioInfoWindow(h); });
    editors.registerWindow(EditorKind::ChannelTable,
                           [](EditorHost& h) { return new ChannelTableWindow(h); });
    // Drops the channel table the frame already holds, so the open below builds a
    // ChannelTableWindow from the factory registered just above.
    editors.destroyNow(EditorKind::ChannelTable);
    Document& document = f.db->document;
    document.write(addr::Key1Function, QByteArray(1, 3), QStringLiteral("KEY-1"));
    document.write(addr::VoxGain, QByteArray("\x04\x02", 2), QStringLiteral("VOX"));
    document.write(addr::SerialNumber, QByteArray("AB12"), QStringLiteral("Serial"));
    QWidget* key = editors.open(EditorKind::KeyFunction);
    QWidget* vox = editors.open(EditorKind::VoxFunction);
    QWidget* info = editors.open(EditorKind::RadioInformation);
    // Channel 4 is written after the other windows are open and before the table opens.
    document.write(addr::channelRecord(4), QByteArray::fromHex("2506604400006044700623806AFFFFFF"),
                   QStringLiteral("Channel 4"));
    auto* table = static_cast<ChannelTableWindow*>(editors.open(EditorKind::ChannelTable));
    f.frame->action(command::PrintPreview)->trigger();
    QCOMPARE(editors.find(EditorKind::KeyFunction), key);
    QCOMPARE(editors.find(EditorKind::VoxFunction), vox);
    QCOMPARE(editors.find(EditorKind::RadioInformation), info);

    // the label's words, without the accelerator the window gives it
    const auto label = [](QWidget* w, const char* name) {
        return withoutAccelerator(w->findChild<QLabel*>(QLatin1String(name))->text());
    };
    // A combo box gives its current text; any other named child is taken as a QLineEdit.
    const auto shown = [](QWidget* w, const char* name) {
        QWidget* c = w->findChild<QWidget*>(QLatin1String(name));
        if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
        return qobject_cast<QLineEdit*>(c)->text();
    };
    const PrintTables& tables = f.frame->printing().tables();
    // value(0) gives a default header when none exists, so an empty header list fails the
    // comparison instead of crashing.
    const PrintHeader& h = tables.headers.value(0);
    QCOMPARE(QStringList({h.firstLabel, h.firstValue, h.secondLabel, h.secondValue, h.thirdLabel,
                          h.thirdValue}),
             QStringList({label(info, "LModel"), shown(info, "cxModel"), label(info, "LFreq"),
                          shown(info, "cxFreq"), label(info, "LSerial"), shown(info, "cxSerial")}));
    // The first three rows come one from the key window and two from the VOX window, each leaving
    // the second label and value empty.
    QCOMPARE(
        printedRows(tables).mid(0, 3),
        QStringList(
            {QStringList{key->windowTitle(), label(key, "LKey1"), shown(key, "cxKey1_S"), "", ""}
                 .join(u'|'),
             QStringList{vox->windowTitle(), label(vox, "LVox"), shown(vox, "cxVox"), "", ""}.join(
                 u'|'),
             QStringList{vox->windowTitle(), label(vox, "LVoxDely"), shown(vox, "cxVoxDely"), "",
                         ""}
                 .join(u'|')}));
    // The key's shown value is checked literally too, so a translation missing from both window
    // and printout still fails.
    QCOMPARE(tables.rows.value(0).firstValue,
             language.isEmpty() ? QStringLiteral("Scan") : QString::fromUtf8("扫描"));
    QCOMPARE(tables.rows.value(1).firstValue, QStringLiteral("3"));

    // the channel table's titles and cells: No.4 and its five rows follow the opening row
    QCOMPARE(editors.find(EditorKind::ChannelTable), table);
    const ChannelTableModel* model = table->model();
    const auto title = [&](int column) {
        return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    const auto cell = [&](int column) {
        // Model row 3 is channel No.4, since model rows count from zero.
        return model->data(model->index(3, column), Qt::DisplayRole).toString();
    };
    QStringList grid;
    // Pairs columns (1,2), (3,4) up to (9,10) into five printed rows; column 0 is the number title
    // used for the No.4 row.
    for (int column = 1; column <= 10; column += 2)
        grid << QStringList{tables.rows.value(3).groupName, title(column), cell(column),
                            title(column + 1), cell(column + 1)}
                    .join(u'|');
    const QStringList printed = printedRows(tables);
    // The four rows an empty printout has, plus six for channel 4: its number row and the five
    // grid rows.
    QCOMPARE(printed.size(), 4 + 6);
    QCOMPARE(tables.rows.value(4).firstLabel, title(0) + u'4');
    QCOMPARE(printed.mid(5), grid);
}

// Sixteen channels give five pages. The script asks for pages 2 to 3 and sends the printer to a
// PDF file, so the output can be read back.
void PrintCommandsTest::printsThePagesTheDialogChose() {
    ShellFixture f;
    for (int n = 1; n <= 16; ++n)
        f.db->document.write(addr::channelRecord(n), channelRecord(),
                             QStringLiteral("RX Frequency"));
    const QString pdf = f.dir.filePath(QStringLiteral("printed.pdf"));
    int lastPage = 0;
    f.desktop.dialogScript = [&](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        // maxPage is the dialog's upper page limit and should equal the report's page count.
        lastPage = dialog->maxPage();
        QPrinter* printer = dialog->printer();
        printer->setOutputFileName(pdf);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 3);
        return int(QDialog::Accepted);
    };
    f.frame->toolbarButton(command::Print)->click();

    QVERIFY(f.log.contains(QStringLiteral("dialog:fReportPrint")));
    QCOMPARE(lastPage, 5);
    // Pages 2 and 3 carry channel text up to No.10 but not No.11, which falls on a later page.
    QCOMPARE(pdfPageCount(pdf), 2);
    const QString text = pdfText(pdf).simplified();
    QVERIFY(text.contains(QStringLiteral("Channel Information No.1")));
    QVERIFY(text.contains(QStringLiteral("No.10")));
    QVERIFY(!text.contains(QStringLiteral("No.11")));
    QVERIFY(f.messages.texts.isEmpty());
}

// An output file is set but the dialog is rejected, so nothing may be written and no message
// shown.
void PrintCommandsTest::cancelledPrintPrintsNothing() {
    ShellFixture f;
    const QString pdf = f.dir.filePath(QStringLiteral("cancelled.pdf"));
    f.desktop.dialogScript = [&](QDialog& d) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(&d))
            dialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Rejected);
    };
    f.frame->action(command::Print)->trigger();
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(f.messages.texts.isEmpty());
}

void PrintCommandsTest::exportPdf() {
    ShellFixture f;
    QAction* item = f.frame->action(command::ExportPdf);
    QCOMPARE(item->objectName(), QStringLiteral("nExportPdf"));
    QCOMPARE(item->text(), QStringLiteral("Export P&DF..."));

    // a name without extension gets ".pdf"
    f.desktop.saveNames = {f.dir.filePath(QStringLiteral("radio")), QString()};
    item->trigger();
    QCOMPARE(f.desktop.lastFilter, QStringLiteral("PDF File(*.pdf)"));
    const QString pdf = f.dir.filePath(QStringLiteral("radio.pdf"));
    QCOMPARE(pdfPageCount(pdf), 2);
    // the English file's words, not the built-in ones
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Momentary Monitor")));
    QVERIFY(!pdfText(pdf).contains(QStringLiteral("Monmome")));

    // cancelling the file dialog writes nothing and says nothing
    item->trigger();
    QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.pdf")}),
             QStringList{QStringLiteral("radio.pdf")});
    QVERIFY(f.messages.texts.isEmpty());
    // Exporting must not mark the document as modified.
    QVERIFY(!f.db->document.isModified());
}

// Exporting from the preview goes through the same save dialog as the menu item; the single save
// name is the target.
void PrintCommandsTest::exportFromThePreview() {
    ShellFixture f;
    const QString pdf = f.dir.filePath(QStringLiteral("preview.pdf"));
    f.desktop.saveNames = {pdf};
    f.desktop.dialogScript = [&](QDialog& d) {
        if (auto* preview = qobject_cast<ReportPreview*>(&d)) preview->exportAction()->trigger();
        return int(QDialog::Rejected);
    };
    f.frame->action(command::PrintPreview)->trigger();
    QVERIFY(f.log.contains(QStringLiteral("save-dialog")));
    QCOMPARE(pdfPageCount(pdf), 2);
}

// The folder does not exist, so writing fails and the error shows the native path followed by a
// newline.
void PrintCommandsTest::exportFailureIsShown() {
    ShellFixture f;
    const QString pdf = f.dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    f.desktop.saveNames = {pdf};
    f.frame->action(command::ExportPdf)->trigger();
    QCOMPARE(f.messages.titles, QStringList{QStringLiteral("Error")});
    QVERIFY(f.messages.texts.value(0).startsWith(QDir::toNativeSeparators(pdf) + u'\n'));
    // Anything longer than the path and newline is the reason text the system gave.
    QVERIFY(f.messages.texts.value(0).size() > pdf.size() + 1); // the system's reason
    QVERIFY(!QFile::exists(pdf));
}

// useLanguage takes a language name and its index; English is index 0 and Chinese index 1.
void PrintCommandsTest::printoutFollowsTheLanguage() {
    ShellFixture f;
    f.useLanguage(QStringLiteral("Chinese"), 1);
    QString exportText;
    f.desktop.dialogScript = [&](QDialog& d) {
        if (auto* preview = qobject_cast<ReportPreview*>(&d))
            exportText = preview->exportAction()->text();
        return int(QDialog::Rejected);
    };
    f.frame->action(command::PrintPreview)->trigger();
    QCOMPARE(exportText, QString::fromUtf8("导出PDF..."));
    // The last printed row belongs to the channel information group, so its name shows the group
    // title in the chosen language.
    QCOMPARE(f.frame->printing().tables().rows.constLast().groupName,
             QString::fromUtf8("信道信息"));

    // back to English: the English file's texts, messages and all
    f.useLanguage(QStringLiteral("English"), 0);
    // The record is written after switching back, so the rebuilt printout carries the English
    // labels and 446.00000 values.
    f.db->document.write(addr::channelRecord(1), channelRecord(), QStringLiteral("RX Frequency"));
    f.frame->action(command::PrintPreview)->trigger();
    QCOMPARE(exportText, QStringLiteral("Export PDF..."));
    QVERIFY(printedRows(f.frame->printing().tables())
                .contains(QStringLiteral(
                    "Channel Information|RX Frequency|446.00000|TX Frequency|446.00000")));
}

void PrintCommandsTest::shortcutsReachPrintAndPreview_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inTextField");
    QTest::addColumn<QString>("dialog");
    // Ctrl+P is no editing key: it prints from a text field too
    QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << true << "dialog:fReportPrint";
    QTest::newRow("Ctrl+V previews") << int(Qt::Key_V) << false << "dialog:fReportPreview";
}

// The frame is activated so that key presses reach the shortcuts. Focus goes to the editor's text
// field or to the navigation tree, and the log is joined into the failure message.
void PrintCommandsTest::shortcutsReachPrintAndPreview() {
    QFETCH(int, key);
    QFETCH(bool, inTextField);
    QFETCH(QString, dialog);
    ShellFixture f;
    f.frame->activateWindow();
    auto* editor = static_cast<FakeEditor*>(f.frame->editors().open(EditorKind::KeyFunction));
    // Only Ctrl+P is tried in a text field, following the data comment that Ctrl+P is no editing
    // key.
    QWidget* focused = inTextField ? static_cast<QWidget*>(editor->field) : f.frame->tree();
    focused->setFocus();
    f.log.clear();
    QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);
    QVERIFY2(f.log.contains(dialog), qPrintable(f.log.join(u',')));
}

void PrintCommandsTest::channelSheetPreviewAndExport_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("exportText");
    QTest::newRow("English") << false << "K-904 - Channel Sheet"
                             << "Export PDF...";
    QTest::newRow("Chinese") << true << QString::fromUtf8("K-904 - 信道一览表")
                             << QString::fromUtf8("导出PDF...");
}

// The save name "sheet" has no extension, so the export is expected at sheet.pdf.
void PrintCommandsTest::channelSheetPreviewAndExport() {
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, exportText);
    ShellFixture f;
    if (chinese) {
        f.useLanguage(QStringLiteral("Chinese"), 1);
    }
    QAction* item = f.frame->action(command::PrintSheet);
    QVERIFY(item);
    f.db->document.write(addr::channelRecord(2), channelRecord(), QStringLiteral("RX Frequency"));
    const QString pdf = f.dir.filePath(QStringLiteral("sheet.pdf"));
    f.desktop.saveNames = {f.dir.filePath(QStringLiteral("sheet"))};
    int pages = 0;
    QString windowTitle, exportShown;
    f.desktop.dialogScript = [&](QDialog& d) {
        auto* preview = qobject_cast<ReportPreview*>(&d);
        if (!preview) return int(QDialog::Rejected);
        d.show();
        QCoreApplication::processEvents();
        pages = preview->pages()->pageCount();
        windowTitle = preview->windowTitle();
        exportShown = preview->exportAction()->text();
        // Exporting from inside the preview, before it is rejected, means the PDF exists when the
        // command returns.
        preview->exportAction()->trigger();
        d.reject();
        return int(QDialog::Rejected);
    };
    item->trigger();
    QVERIFY(f.log.contains(QStringLiteral("dialog:fReportPreview")));
    QCOMPARE(pages, 1);
    QCOMPARE(windowTitle, title);
    QCOMPARE(exportShown, exportText);
    // the edit made before is on the sheet, and so on the exported page
    QCOMPARE(f.frame->printing().sheet().channels.size(), 1);
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("446.00000")), qPrintable(text));
    QVERIFY(f.messages.texts.isEmpty());
}

QTEST_MAIN(PrintCommandsTest)
#include "tst_printcommands.moc"
