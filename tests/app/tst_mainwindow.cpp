/*
 * Tests the main window by driving it through a ShellFixture and checking what the fixture
 * records. The fixture's log holds strings such as "end-cell-editing", "create:N", "reload:N" and
 * "channel:N:C", where N is the editor kind's number, as the command table below pairs them. Each
 * test builds its own fixture, so no window, setting or log entry carries over from one test to
 * the next. Commands are reached in three ways: by name through run(), through their menu actions,
 * and through keys, clicks and tree gestures. Where a test compares the whole log, both the order
 * of the entries and the absence of any extra entry matter.
 */
#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/navtree.h"
#include "app/statuspanels.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "model/addresses.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// What the desktop sends for a double-click: a click, then a second press that arrives as
// a double-click, then its release.
void doubleClick(QTreeWidget* tree, QPoint at) {
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Qt Test runs each private slot as a test case in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTreeStatusBarAndCaption();
    void menuItems_data();
    void menuItems();
    void toolbarInOrder();
    void commandsReachTheirHandlers_data();
    void commandsReachTheirHandlers();
    void menuAndToolbarTriggerTheCommands();
    void editorWindowOpensOnce();
    void viewsFollowTheSelection();
    void replacedDocumentKeepsTheWindowsOpen();
    void treeClicks();
    void clickOnEmptyTreeSpaceDoesNothing();
    void viewToggles();
    void windowArrangement();
    void windowsFromTheKeyboard();
    void firstPresentPortReplacesAnAbsentOne();
    void configuredDeviceThatIsThereIsKept();
    void changeModel();
    void documentReplacedAfterARead();
};

void MainWindowTest::startsWithTreeStatusBarAndCaption() {
    ShellFixture f;
    MainWindow& frame = *f.frame;
    // The window title starts as the bare model name, and the document starts unmodified on
    // channel 1.
    QCOMPARE(frame.windowTitle(), QStringLiteral("K-904"));
    QVERIFY(!f.modified());
    QCOMPARE(f.channel(), 1);

    NavTree* tree = frame.tree();
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("K-904"));
    QCOMPARE(tree->currentItem(), root);
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i)
        children << root->child(i)->text(0);
    // the English file's words (English.Ini), not the built-in ones
    QCOMPARE(children, (QStringList{"Radio Information", "Channels", "Key Functions", "VOX",
                                    "Optional Functions", "Scan Settings", "DTMF"}));
    // The Channels node, at index 1 in the list above, has 16 children. channelNode() counts from
    // 1, so channel 1 and channel 16 are the first and last of them.
    QCOMPARE(root->child(1)->childCount(), 16);
    QCOMPARE(tree->channelNode(1)->text(0), QStringLiteral("Channel 1"));
    QCOMPARE(tree->channelNode(16)->text(0), QStringLiteral("Channel 16"));
    QVERIFY(root->child(1)->isExpanded());

    StatusPanels* bar = frame.statusPanels();
    // Panel 0 holds no text, and the check on visible labels below shows that it is hidden as
    // well.
    QCOMPARE(bar->panelText(0), QString());
    // the empty first panel takes no room: the bar starts with the date
    QList<QLabel*> shown;
    for (QLabel* panel : bar->findChildren<QLabel*>())
        if (!panel->isHidden()) shown << panel;
    QVERIFY(!shown.isEmpty());
    // The first visible label and panel 1 must both show the fixture's fixed date. This shows that
    // panel 0 is skipped, not merely blank.
    QCOMPARE(shown.first()->text(), StatusPanels::dateText(QDate(2024, 5, 1)));
    QCOMPARE(bar->panelText(1), StatusPanels::dateText(QDate(2024, 5, 1)));
    QCOMPARE(bar->panelText(2), QStringLiteral("12:30:00"));
    // The port, model and band panels take their text from the startup settings; the last panel
    // starts empty.
    QCOMPARE(bar->panelText(3), QStringLiteral("Port: COM1"));
    QCOMPARE(bar->panelText(4), QStringLiteral("K-904(UHF)"));
    QCOMPARE(bar->panelText(5), QStringLiteral("400 - 520MHz"));
    QCOMPARE(bar->panelText(6), QString());

    // a new image of the first model: identity stamped, the rest at its defaults
    QCOMPARE(f.document().image()[addr::BandCode], quint8(0xF3));
    // These are bytes in the image compared against fixed values, not decoded. changeModel below
    // expects a different BandCode byte once the model changes.
    QCOMPARE(f.document().image()[addr::SquelchLevel], quint8(0x05));
    // the channel table opens at start
    QVERIFY(f.editor(EditorKind::ChannelTable));
    // the clock runs
    f.desktop.fixedNow = f.desktop.fixedNow.addSecs(5);
    // The status bar reads the time from the fixture's desktop clock. Advancing that clock by 5
    // seconds must show up within the 3000 ms the macro retries for, so the panel has to refresh
    // on its own at least once in that time.
    QTRY_COMPARE_WITH_TIMEOUT(bar->panelText(2), QStringLiteral("12:30:05"), 3000);
}

// Each row gives an action's object name, its caption with the & marking the mnemonic, its
// shortcut text, and whether it is visible. An empty shortcut string becomes an empty
// QKeySequence, so such a row asserts that the action has no shortcut at all.
void MainWindowTest::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::newRow("New") << "N1"
                         << "&New"
                         << "Ctrl+N" << true;
    QTest::newRow("Open") << "O1"
                          << "&Open"
                          << "Ctrl+O" << true;
    QTest::newRow("Save") << "S2"
                          << "&Save"
                          << "Ctrl+S" << true;
    QTest::newRow("Save As") << "A1"
                             << "Save &As"
                             << "Ctrl+A" << true;
    QTest::newRow("Print") << "P2"
                           << "&Print"
                           << "Ctrl+P" << true;
    QTest::newRow("Print Preview") << "V2"
                                   << "Print Pre&view"
                                   << "Ctrl+V" << true;
    QTest::newRow("Exit") << "nExit"
                          << "&Exit"
                          << "Ctrl+X" << true;
    QTest::newRow("Undo") << "nUndo"
                          << "&Undo"
                          << "Ctrl+Z" << true;
    QTest::newRow("Redo") << "nRedo"
                          << "&Redo"
                          << "Ctrl+Y" << true;
    QTest::newRow("Copy") << "nCopy"
                          << "&Copy"
                          << "Ctrl+C" << true;
    // Ctrl+V stays Print Preview's; the channel table takes it while it has the focus
    QTest::newRow("Paste") << "nPaste"
                           << "&Paste"
                           << "" << true;
    QTest::newRow("Channel Information") << "nChInfo"
                                         << "C&hannel Table"
                                         << "" << true;
    QTest::newRow("Channel Edit") << "nChEdit"
                                  << "&Edit Channel"
                                  << "" << true;
    QTest::newRow("Key Function") << "nKey"
                                  << "&Key Functions"
                                  << "" << true;
    QTest::newRow("Vox Function") << "nVox"
                                  << "&VOX"
                                  << "" << true;
    QTest::newRow("Optional Function") << "nOpt"
                                       << "&Optional Functions"
                                       << "" << true;
    QTest::newRow("Radio Information") << "nInfo"
                                       << "Radio &Information"
                                       << "" << true;
    // The three rows marked hidden expect the action to exist but to be invisible.
    // commandsReachTheirHandlers still runs some of these commands by name.
    QTest::newRow("Pass Word, hidden") << "P0"
                                       << "&Password"
                                       << "" << false;
    QTest::newRow("DTMF") << "nDtmf"
                          << "&DTMF"
                          << "" << true;
    QTest::newRow("Embedded Message, hidden") << "E11"
                                              << "Embedded &Message"
                                              << "" << false;
    QTest::newRow("Scan Information") << "nScan"
                                      << "&Scan Settings"
                                      << "" << true;
    QTest::newRow("Read") << "R1"
                          << "&Read From Radio"
                          << "Ctrl+R" << true;
    QTest::newRow("Write") << "W2"
                           << "&Write To Radio"
                           << "Ctrl+W" << true;
    QTest::newRow("Test Online, hidden") << "T1"
                                         << "&Test Connection"
                                         << "" << false;
    QTest::newRow("Model") << "N4"
                           << "&Model and Band"
                           << "" << true;
    QTest::newRow("Port") << "C2"
                          << "&Communication Port"
                          << "" << true;
    QTest::newRow("Language") << "nLanguage"
                              << "&Language"
                              << "" << true;
    QTest::newRow("Tree View") << "T4"
                               << "Tree &View"
                               << "" << true;
    QTest::newRow("Toolbar") << "nCool"
                             << "&Toolbar"
                             << "" << true;
    QTest::newRow("Status bar") << "nBar"
                                << "&Status Bar"
                                << "" << true;
    QTest::newRow("Cascade") << "nC"
                             << "&Cascade"
                             << "" << true;
    QTest::newRow("Tile horizontally") << "nH"
                                       << "Tile Windows &Horizontally"
                                       << "" << true;
    QTest::newRow("Tile vertically") << "nV"
                                     << "Tile Windows &Vertically"
                                     << "" << true;
    QTest::newRow("Arrange icons") << "npl"
                                   << "&Arrange Icons"
                                   << "" << true;
    QTest::newRow("Close all") << "nCloseAll"
                               << "Close All &Windows"
                               << "" << true;
    QTest::newRow("Close") << "nCloseWindow"
                           << "Cl&ose"
                           << "Ctrl+F4" << true;
    QTest::newRow("Next window") << "nNextWindow"
                                 << "Ne&xt"
                                 << "Ctrl+Tab" << true;
    QTest::newRow("Previous window") << "nPreviousWindow"
                                     << "P&revious"
                                     << "Ctrl+Shift+Tab" << true;
    QTest::newRow("Help") << "nHelpTopics"
                          << "&Help Topics"
                          << "F1" << true;
    QTest::newRow("About") << "nAbout"
                           << "&About K-904..."
                           << "" << true;
}

// Each row needs a new fixture, since triggering nothing still depends on the window built by the
// constructor.
void MainWindowTest::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, visible);
    ShellFixture f;
    QAction* item = f.frame->findChild<QAction*>(name);
    QVERIFY(item);
    // The lookup by object name and the frame's action() accessor must return the same object, so
    // a command name is enough to find its menu item.
    QCOMPARE(item, f.frame->action(name));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(item->isVisible(), visible);

    // the Window menu is shown with its commands
    auto* window = f.frame->findChild<QMenu*>(QStringLiteral("nWindow"));
    // This check repeats for every row and does not depend on the row's data.
    QVERIFY(window->menuAction()->isVisible());
    // Only the three view toggles start checked. Every other action, whether checkable or not,
    // must report unchecked.
    const bool ticked = name == QLatin1String(command::Toolbar) ||
                        name == QLatin1String(command::StatusBar) ||
                        name == QLatin1String(command::TreeView);
    QCOMPARE(item->isChecked(), ticked);
}

// Records the toolbar's action order with separators written as "|" and hidden actions in
// parentheses. The expected string therefore fixes both the positions and the visibility of the
// hidden button and the separator that follows it.
void MainWindowTest::toolbarInOrder() {
    ShellFixture f;
    auto* bar = f.frame->findChild<QToolBar*>(QStringLiteral("pBar"));
    QStringList order;
    for (QAction* a : bar->actions()) {
        QWidget* w = bar->widgetForAction(a);
        // widgetForAction() returns the button the toolbar made for that action, and its object
        // name is what the expected string names. Separators are written as "|" without using
        // their widget's name.
        const QString name = a->isSeparator() ? QStringLiteral("|") : w->objectName();
        order << (a->isVisible() ? name : u'(' + name + u')');
    }
    QCOMPARE(order.join(u' '), QStringLiteral("tbNew tbOpen tbSave | (ToolButton3) (|) tbPrint | "
                                              "tbCom | tbRead | tbWrite | tbHelp"));
    const QList<QPair<const char*, QString>> hints = {
        {command::New, "New"},
        {command::Open, "Open"},
        {command::Save, "Save"},
        {command::ChannelEdit, "Edit Channel"},
        {command::Print, "Print"},
        {command::CommunicationPort, "Communication Port"},
        {command::ReadFromRadio, "Read From Radio"},
        {command::WriteToRadio, "Write To Radio"},
        {command::HelpTopics, "Help"}};
    // Every listed command's toolbar button must carry its tooltip and a non-null icon. The list
    // includes ChannelEdit even though it does not appear among the visible names in the order
    // string.
    for (const auto& [name, hint] : hints) {
        QToolButton* button = f.frame->toolbarButton(QLatin1String(name));
        QCOMPARE(button->toolTip(), hint);
        QVERIFY(!button->icon().isNull());
    }
}

// Each row gives a command name and the exact log it must produce. Every command except TestOnline
// first logs "end-cell-editing", so a value being typed into a cell is ended before the command
// acts.
void MainWindowTest::commandsReachTheirHandlers_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");
    const QString end = QStringLiteral("end-cell-editing");
    // The channel table is open from startup, so New reloads it (kind 10) and does not create it.
    QTest::newRow("New reloads the open table")
        << QString(command::New) << QStringList{end, "reload:10"};
    QTest::newRow("Open asks for a file")
        << QString(command::Open) << QStringList{end, "open-dialog"};
    QTest::newRow("Save asks for a name")
        << QString(command::Save) << QStringList{end, "save-dialog"};
    QTest::newRow("Save As asks for a name")
        << QString(command::SaveAs) << QStringList{end, "save-dialog"};
    // Each pair gives the editor kind number logged on creation. For example, KeyFunction logs
    // "create:12" here and again in editorWindowOpensOnce below. PassWord is run by name even
    // though its menu item is hidden.
    for (const auto& [name, number] :
         QList<QPair<const char*, int>>{{command::ChannelEdit, 11},
                                        {command::KeyFunction, 12},
                                        {command::VoxFunction, 13},
                                        {command::OptionalFunction, 14},
                                        {command::RadioInformation, 15},
                                        {command::PassWord, 16},
                                        {command::Dtmf, 17},
                                        {command::ScanInformation, 19}})
        QTest::addRow("%s opens its editor window", name)
            << QString(name) << QStringList{end, QStringLiteral("create:%1").arg(number)};
    // The channel table is already open, so this command only ends cell editing and logs no create
    // entry.
    QTest::newRow("the channel table, open, is focused")
        << QString(command::ChannelInformation) << QStringList{end};
    QTest::newRow("language dialog")
        << QString(command::LanguageSetup) << QStringList{end, "dialog:fSetLanguage"};
    QTest::newRow("user guide") << QString(command::HelpTopics)
                                << QStringList{end, "url:K904_English.html"};
    QTest::newRow("about box") << QString(command::About) << QStringList{end, "dialog:fFrmAbout"};
    QTest::newRow("read dialog") << QString(command::ReadFromRadio)
                                 << QStringList{end, "dialog:fReadRadio"};
    QTest::newRow("write dialog") << QString(command::WriteToRadio)
                                  << QStringList{end, "dialog:fWriteRadio"};
    QTest::newRow("port dialog") << QString(command::CommunicationPort)
                                 << QStringList{end, "dialog:fSetPort"};
    QTest::newRow("embedded message")
        << QString(command::EmbeddedMessage) << QStringList{end, "dialog:fEmbeddedMessage"};
    QTest::newRow("model dialog") << QString(command::ModelInformation)
                                  << QStringList{end, "dialog:fModel"};
    QTest::newRow("print dialog") << QString(command::Print)
                                  << QStringList{end, "dialog:fReportPrint"};
    QTest::newRow("print preview")
        << QString(command::PrintPreview) << QStringList{end, "dialog:fReportPreview"};
    QTest::newRow("PDF asks where")
        << QString(command::ExportPdf) << QStringList{end, "save-dialog"};
    // Window arrangement commands end cell editing and log nothing else.
    for (const char* name : {command::Cascade, command::TileHorizontally, command::TileVertically,
                             command::ArrangeIcons})
        QTest::addRow("%s arranges", name) << QString(name) << QStringList{end};
    // This row expects an empty log, without even the "end-cell-editing" entry the other commands
    // produce.
    QTest::newRow("Test Online is not built: nothing")
        << QString(command::TestOnline) << QStringList{};
}

void MainWindowTest::commandsReachTheirHandlers() {
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    ShellFixture f;
    // run() dispatches by command name. The whole log is then compared, so an extra or reordered
    // entry fails the row.
    f.run(command);
    QCOMPARE(f.log, expected);
}

void MainWindowTest::menuAndToolbarTriggerTheCommands() {
    ShellFixture f;
    // A menu trigger and a toolbar click go through the same handler as run(), each logging
    // "end-cell-editing" before its own entry.
    f.frame->action(command::Open)->trigger();
    QTest::mouseClick(f.frame->toolbarButton(command::HelpTopics), Qt::LeftButton);
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "open-dialog", "end-cell-editing",
                                 "url:K904_English.html"}));

    // the Key and Vox items open their windows from the menu as well as from the tree
    f.log.clear();
    f.frame->action(command::KeyFunction)->trigger();
    f.frame->action(command::VoxFunction)->trigger();
    QCOMPARE(f.log,
             (QStringList{"end-cell-editing", "create:12", "end-cell-editing", "create:13"}));
    // Triggering the commands creates the windows and the fixture can then find them. This is more
    // than a log entry.
    QVERIFY(f.editor(EditorKind::KeyFunction));
    QVERIFY(f.editor(EditorKind::VoxFunction));

    // the keys reach the same commands
    f.log.clear();
    // F1 is the Help Topics shortcut, so a key press on the frame logs the same entries as the
    // toolbar click above.
    QTest::keyClick(f.frame.get(), Qt::Key_F1);
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "url:K904_English.html"}));
}

void MainWindowTest::editorWindowOpensOnce() {
    ShellFixture f;
    EditorWindows& editors = f.frame->editors();
    // open() is called twice for the same kind after the window has been minimized. The second
    // call must return the same window, restore it from the minimized state and make it the active
    // MDI subwindow.
    EditorWindow* first = editors.open(EditorKind::KeyFunction);
    editors.frameOf(EditorKind::KeyFunction)->showMinimized();
    QCOMPARE(editors.open(EditorKind::KeyFunction), first);
    QVERIFY(!editors.frameOf(EditorKind::KeyFunction)->isMinimized());
    auto* area = f.frame->findChild<QMdiArea*>();
    QCOMPARE(area->activeSubWindow(), editors.frameOf(EditorKind::KeyFunction));
    // Exactly one creation logged proves that the second open() reused the window.
    QCOMPARE(f.log.count(QStringLiteral("create:12")), 1);

    // closed windows are forgotten, and opening again creates a new one
    editors.frameOf(EditorKind::KeyFunction)->close();
    // Closing the window's frame must drop it from the registry, so find() returns null. The next
    // open() then logs a second "create:12".
    QVERIFY(!editors.find(EditorKind::KeyFunction));
    QVERIFY(editors.open(EditorKind::KeyFunction));
    QCOMPARE(f.log.count(QStringLiteral("create:12")), 2);
}

void MainWindowTest::viewsFollowTheSelection() {
    ShellFixture f;
    // With the channel table open from startup and the channel editor opened here, two views are
    // listening to the selection.
    f.frame->editors().open(EditorKind::ChannelEdit);
    f.log.clear();
    f.db->selection.select(4);
    // Selecting channel 4 notifies each open view once, the table (10) before the editor (11), and
    // moves the tree's current item to that channel's node.
    QCOMPARE(f.log, (QStringList{"channel:10:4", "channel:11:4"}));
    QCOMPARE(f.frame->tree()->currentItem(), f.frame->tree()->channelNode(4));

    // no view is told twice, nor about a channel that did not change
    f.log.clear();
    f.db->selection.select(4);
    // Selecting the channel that is already current must log nothing.
    QVERIFY(f.log.isEmpty());
}

void MainWindowTest::replacedDocumentKeepsTheWindowsOpen() {
    ShellFixture f;
    EditorWindows& editors = f.frame->editors();
    // QPointer becomes null if its window is deleted. Comparing these pointers with find() after
    // New therefore proves that the same objects survived rather than being replaced.
    QPointer<EditorWindow> table = editors.find(EditorKind::ChannelTable);
    QPointer<EditorWindow> edit = editors.open(EditorKind::ChannelEdit);
    QPointer<EditorWindow> key = editors.open(EditorKind::KeyFunction);
    f.db->selection.select(9);
    f.log.clear();
    f.run(command::New);
    // New ends cell editing once and then reloads every open window in the order the kinds are
    // numbered, without recreating any of them.
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "reload:10", "reload:11", "reload:12"}));
    QCOMPARE(editors.find(EditorKind::ChannelTable), table.data());
    QCOMPARE(editors.find(EditorKind::ChannelEdit), edit.data());
    QCOMPARE(editors.find(EditorKind::KeyFunction), key.data());
    // the tree is built again and still shows the channel
    QCOMPARE(f.channel(), 9);
    QCOMPARE(f.frame->tree()->currentItem(), f.frame->tree()->channelNode(9));

    // with no window open, the channel table opens to show the new image
    editors.closeAll();
    // closeAll() leaves the deletions pending. Flushing the deferred deletes makes the windows
    // really go away before New runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.log.clear();
    f.run(command::New);
    // With no windows open, New logs only the table's creation: no "end-cell-editing" entry and no
    // reload.
    QCOMPARE(f.log, QStringList{"create:10"});
}

void MainWindowTest::treeClicks() {
    ShellFixture f;
    NavTree* tree = f.frame->tree();
    f.frame->editors().open(EditorKind::ChannelEdit);
    f.log.clear();

    // Scrolling first is needed because visualItemRect() of an item outside the visible area lies
    // outside the viewport, and a click there would miss it.
    const auto centre = [tree](QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        return tree->visualItemRect(item).center();
    };
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre(tree->channelNode(5)));
    QCOMPARE(f.channel(), 5);
    QCOMPARE(tree->currentItem(), tree->channelNode(5));
    // A single click changes the channel and notifies both views, without any "end-cell-editing"
    // entry.
    QCOMPARE(f.log, (QStringList{"channel:10:5", "channel:11:5"}));

    // a double-click makes the channel current, then opens (here: focuses) the edit window
    f.frame->editors().frameOf(EditorKind::ChannelEdit)->close();
    f.log.clear();
    doubleClick(tree, centre(tree->channelNode(7)));
    QCOMPARE(f.channel(), 7);
    QVERIFY(f.log.contains(QStringLiteral("create:11")));
    QVERIFY(f.editor(EditorKind::ChannelEdit));

    // a settings node opens its window
    f.log.clear();
    // Child 5 of the root is "Scan Settings" in the list checked at startup. Double-clicking it
    // ends cell editing and creates kind 19, ScanInformation, while leaving the channel at 7.
    doubleClick(tree, centre(tree->topLevelItem(0)->child(5)));
    QCOMPARE(f.log, (QStringList{"end-cell-editing", "create:19"}));
    QCOMPARE(f.channel(), 7);
}

void MainWindowTest::clickOnEmptyTreeSpaceDoesNothing() {
    ShellFixture f;
    NavTree* tree = f.frame->tree();
    // The point is 5 px in from the left and 3 px above the bottom of the viewport. The next check
    // confirms that no item lies there, which keeps the test meaningful even if the tree were to
    // grow.
    const QPoint empty(5, tree->viewport()->height() - 3);
    QVERIFY(!tree->itemAt(empty));
    doubleClick(tree, empty);
    QVERIFY(f.log.isEmpty());
    // No log entry and the channel still at 1: a double-click on empty space neither ends cell
    // editing nor opens anything.
    QCOMPARE(f.channel(), 1);
}

void MainWindowTest::viewToggles() {
    ShellFixture f;
    auto* tree = f.frame->findChild<QWidget*>(QStringLiteral("pTree"));
    // the menu item carries a check mark while the tree shows, the X takes it away
    QAction* treeView = f.frame->action(command::TreeView);
    QVERIFY(treeView->isCheckable());
    QVERIFY(treeView->isChecked());
    treeView->trigger();
    QVERIFY(tree->isHidden());
    QVERIFY(!treeView->isChecked());
    treeView->trigger();
    QVERIFY(!tree->isHidden());
    QVERIFY(treeView->isChecked());
    // Hiding the tree with its own close button must also uncheck the menu action. The check mark
    // therefore follows the tree's visibility and not only the action's own triggers.
    QTest::mouseClick(f.frame->findChild<QToolButton*>(QStringLiteral("TreeHide")), Qt::LeftButton);
    QVERIFY(tree->isHidden());
    QVERIFY(!treeView->isChecked());
    treeView->trigger();
    QVERIFY(!tree->isHidden());

    // The Toolbar and Status Bar actions hide their widgets the same way. The status bar is shown
    // again by a second trigger.
    f.frame->action(command::Toolbar)->trigger();
    QVERIFY(!f.frame->action(command::Toolbar)->isChecked());
    QVERIFY(f.frame->findChild<QToolBar*>(QStringLiteral("pBar"))->isHidden());
    f.frame->action(command::StatusBar)->trigger();
    QVERIFY(f.frame->statusPanels()->isHidden());
    f.frame->action(command::StatusBar)->trigger();
    QVERIFY(!f.frame->statusPanels()->isHidden());
    // the toggles leave a value being typed into a cell where it is
    QVERIFY(f.log.isEmpty());
}

void MainWindowTest::windowArrangement() {
    ShellFixture f;
    // Together with the channel table opened at startup, these two triggers make three subwindows,
    // listed in creation order.
    f.frame->action(command::KeyFunction)->trigger();
    f.frame->action(command::VoxFunction)->trigger();
    auto* area = f.frame->findChild<QMdiArea*>();
    const QRect client = area->viewport()->rect();
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 3);

    // After tiling horizontally, every window spans the full client width, and the second sits
    // directly below the first.
    f.frame->action(command::TileHorizontally)->trigger();
    for (QMdiSubWindow* w : windows)
        QCOMPARE(w->width(), client.width());
    QCOMPARE(windows[1]->y(), windows[0]->y() + windows[0]->height());

    // After tiling vertically, every window spans the full client height, and the third sits
    // directly to the right of the second.
    f.frame->action(command::TileVertically)->trigger();
    for (QMdiSubWindow* w : windows)
        QCOMPARE(w->height(), client.height());
    QCOMPARE(windows[2]->x(), windows[1]->x() + windows[1]->width());

    f.frame->action(command::Cascade)->trigger();
    QVERIFY(windows[1]->pos() != windows[0]->pos());

    // Arrange Icons must place the minimized window at the client's bottom-left corner.
    windows[1]->showMinimized();
    f.frame->action(command::ArrangeIcons)->trigger();
    QCOMPARE(windows[1]->geometry().bottom(), client.bottom());
    QCOMPARE(windows[1]->x(), 0);

    // Close All must remove every window from the registry, including the channel table.
    f.frame->action(command::CloseAllWindows)->trigger();
    for (EditorKind kind :
         {EditorKind::ChannelTable, EditorKind::KeyFunction, EditorKind::VoxFunction})
        QVERIFY(!f.frame->editors().find(kind));
}

// Each new window opens a title bar lower and further right than the one before; Ctrl+Tab
// and Ctrl+Shift+Tab go round them, Ctrl+F4 closes the active one, and the Window menu
// lists them with the active one ticked.
void MainWindowTest::windowsFromTheKeyboard() {
    ShellFixture f;
    f.run(command::KeyFunction);
    f.run(command::VoxFunction);
    auto* area = f.frame->findChild<QMdiArea*>();
    const QList<QMdiSubWindow*> windows = f.frame->editors().windows();
    QCOMPARE(windows.size(), 3);
    // Each window must sit further right than the previous one, at least 20 px lower, and wholly
    // inside the viewport.
    for (int i = 1; i < windows.size(); ++i) {
        QVERIFY(windows[i]->x() > windows[i - 1]->x());
        QVERIFY(windows[i]->y() >= windows[i - 1]->y() + 20);
        QVERIFY(area->viewport()->rect().contains(windows[i]->geometry()));
    }
    QCOMPARE(area->activeSubWindow(), windows[2]);

    // Keys go to the focused widget, as a real key press would, and fall back to the frame when
    // nothing has focus. Shortcuts are then resolved from where focus really is.
    const auto press = [&](QKeyCombination key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : f.frame.get(), key.key(), key.keyboardModifiers());
    };
    // Next from the last window wraps round to the first.
    press(Qt::CTRL | Qt::Key_Tab);
    QCOMPARE(area->activeSubWindow(), windows[0]);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so that combination is sent. Previous
    // from the first window wraps round to the last.
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    QCOMPARE(area->activeSubWindow(), windows[2]);

    auto* menu = f.frame->findChild<QMenu*>(QStringLiteral("nWindow"));
    // Emitting aboutToShow makes the menu rebuild its window list without opening the popup. Each
    // entry reads "&n title", and the active one is ticked; the "*" is added by this test.
    Q_EMIT menu->aboutToShow();
    QStringList listed;
    for (QAction* item : menu->actions())
        if (item->isCheckable()) listed << (item->isChecked() ? u'*' + item->text() : item->text());
    QCOMPARE(listed, (QStringList{"&1 Fake 10", "&2 Fake 12", "*&3 Fake 13"}));

    press(Qt::CTRL | Qt::Key_F4);
    // The close may not take effect at once, so the check is retried. Only the active Vox window
    // goes, and the Key window stays.
    QTRY_VERIFY(!f.frame->editors().find(EditorKind::VoxFunction));
    QVERIFY(f.frame->editors().find(EditorKind::KeyFunction));
    Q_EMIT menu->aboutToShow();
    int items = 0;
    for (QAction* item : menu->actions())
        items += item->isCheckable();
    // Rebuilding the list drops the closed window's entry, leaving two checkable items.
    QCOMPARE(items, 2);
}

void MainWindowTest::firstPresentPortReplacesAnAbsentOne() {
    // Two ports are present and the port the settings start with is not among them, so the first
    // one listed is taken and shown in the status bar.
    ShellFixture f(true, {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")});
    QCOMPARE(f.settings().portName(), QStringLiteral("ttyS0"));
    QCOMPARE(f.frame->statusPanels()->panelText(3), QStringLiteral("Port: ttyS0"));
}

void MainWindowTest::configuredDeviceThatIsThereIsKept() {
    ShellFixture f(true, {QStringLiteral("ttyS0")});
    // The setting is written to the ini file before start(), so the frame reads it while starting
    // up.
    IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    config.writeString(QStringLiteral("SysInfo"), QStringLiteral("Com"),
                       QStringLiteral("/dev/pts/7"));
    QVERIFY(config.save(f.programDir() + QStringLiteral("SysInfo.Ini")));
    // The device is not in the port list, but it is reported as existing, so the configured path
    // is kept rather than replaced by ttyS0.
    f.desktop.existing = {QStringLiteral("/dev/pts/7")};
    f.start();
    QCOMPARE(f.settings().portName(), QStringLiteral("/dev/pts/7"));
    QCOMPARE(f.frame->statusPanels()->panelText(3), QStringLiteral("Port: /dev/pts/7"));
}

void MainWindowTest::changeModel() {
    ShellFixture f;
    // edit() leaves the document modified, which is why changing the model first asks whether to
    // clear the data.
    f.edit();
    f.messages.answers = {Answer::No};
    // Answering No to clearing makes changeModel() return false and leaves the model and the
    // unsaved edits as they were.
    QVERIFY(!f.frame->changeModel(QStringLiteral("K-904(VHF)"), QStringLiteral("134 - 174MHz")));
    QCOMPARE(f.model().name, QStringLiteral("K-904(UHF)"));
    QVERIFY(f.modified());

    // Yes to clearing; No to saving the edits that New then offers to save
    f.messages.texts.clear();
    // The answers are used in order. Yes to clearing, then No to New's offer to save, discards the
    // edits, so the document ends unmodified.
    f.messages.answers = {Answer::Yes, Answer::No};
    QVERIFY(f.frame->changeModel(QStringLiteral("K-904(VHF)"), QStringLiteral("200 - 260MHz")));
    QCOMPARE(f.messages.texts,
             (QStringList{"Do you want to clear the data?", "Do you want to save your changes?"}));
    QCOMPARE(f.model().name, QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.model().bandText, QStringLiteral("200 - 260MHz"));
    // A lower edge of 200 MHz reads as 20000000 here, which puts the band limits in steps of 10
    // Hz.
    QCOMPARE(f.model().band.lower, qint64(20000000));
    QCOMPARE(f.document().image()[addr::BandCode], quint8(0xF1));
    QVERIFY(!f.modified());
    QCOMPARE(f.frame->statusPanels()->panelText(4), QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.frame->statusPanels()->panelText(5), QStringLiteral("200 - 260MHz"));
}

void MainWindowTest::documentReplacedAfterARead() {
    ShellFixture f;
    const QString path = f.dir.filePath(QStringLiteral("radio.dat"));
    // The queued name answers the save dialog, so save() succeeds without user input, and the
    // title then shows the file path.
    f.desktop.saveNames = {path};
    QVERIFY(f.frame->files().save());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904 [%1]").arg(path));
    f.log.clear();
    // Taking an image from the radio replaces the document. The file name is cleared and the title
    // gains the "*" mark.
    f.db->document.takeRadioImage(f.document().image(), QStringLiteral("T47C")); // a completed read
    QCOMPARE(f.frame->files().fileName(), QString());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904*")); // the read is not saved yet
    // Only the channel table is open, so only it is reloaded, and the log has no
    // "end-cell-editing" entry.
    QCOMPARE(f.log, QStringList{"reload:10"}); // the open table shows the image read
    QVERIFY(f.modified());
}

// QTEST_MAIN supplies the main() function, which creates the application object and runs every
// test slot.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
