/*
 * Builds the main window's menu bar and toolbar from two constant tables: kMenus lists each menu
 * with its commands and separators, and kButtons lists toolbar buttons by the command they
 * trigger. buildMainMenu makes one QAction per named command, parented to the window, adds it to
 * its menu and records it by object name. The buttons are then made from those same actions, so
 * every menu must be built before any button. Triggering an action first ends in-cell editing on
 * the window, unless the command is layout-only, and then calls its MainWindow handler.
 */
#include "mainmenu.h"

#include "artwork.h"
#include "i18n/languagekeys.h"
#include "mainwindow.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using Handler = void (MainWindow::*)();

// What a command is: its texts in the design language, its keys, its picture and what
// it does. `hint` is what the navigation tree shows for the editor commands.
struct Command {
    // buildMainMenu checks only this field to tell a separator, so a separator's other fields are
    // ignored apart from visible.
    const char* name; // empty: a separator
    const char* text;
    // Parsed by QKeySequence::listFromString, so "Ctrl+Y; Ctrl+Shift+Z" gives Redo two shortcuts.
    const char* shortcuts; // "; "-separated
    const char* hint;
    const char* icon;
    Handler handler; // nullptr: a command not built (it does nothing)
    // A hidden command still gets an action recorded in the result, so code can find it and show
    // it later, as startUp does for Test Online.
    bool visible = true;
    // Only rearranges the main window: a value being typed into a cell stays in its cell.
    bool layoutOnly = false;
    // A checkable command also starts checked, because makeAction passes this same flag to
    // setChecked; the View toggles rely on the tree, toolbar and status bar being visible at
    // start.
    bool checkable = false;
};

struct Menu {
    const char* name;
    const char* text;
    std::initializer_list<Command> commands;
};

// Both separators have empty names. The second is hidden, so the hidden Pass Word and Embedded
// Message items leave no stray line at the end of the Edit menu.
constexpr Command separator{"", "", "", "", "", nullptr};
constexpr Command hiddenSeparator{"", "", "", "", "", nullptr, false};

using W = MainWindow;
using K = EditorKind;

// Menus appear on the menu bar in this order, and commands appear in each menu in the order
// listed. Exit is layout-only because the close it starts ends in-cell editing itself, in
// closeEvent.
const Menu kMenus[] = {
    {"nFile",
     "&File",
     {{command::New, "&New", "Ctrl+N", "", "new", &W::newDocument},
      {command::Open, "&Open", "Ctrl+O", "", "open", &W::openDocument},
      {command::Save, "&Save", "Ctrl+S", "", "save", &W::saveDocument},
      {command::SaveAs, "Save &As", "Ctrl+A", "", "", &W::saveDocumentAs},
      separator,
      {command::ImportChannels, "&Import Channels...", "", "", "", &W::importChannels},
      {command::ExportChannels, "E&xport Channels...", "", "", "", &W::exportChannels},
      {command::CompareWith, "Co&mpare With...", "", "", "", &W::compareWith},
      {command::OpenBackupFolder, "Open &Backup Folder", "", "", "", &W::openBackupFolder},
      separator,
      {command::Print, "&Print", "Ctrl+P", "", "print", &W::print},
      {command::PrintPreview, "Print Pre&view", "Ctrl+V", "", "preview", &W::printPreview},
      {command::ExportPdf, "Export P&DF...", "", "", "", &W::exportPdf},
      {command::PrintSheet, "Print Channel S&heet...", "", "", "", &W::printChannelSheet},
      separator,
      {command::Exit, "&Exit", "Ctrl+X", "", "exit", &W::exit, true, true}}},
    {"nEdit",
     "&Edit",
     {{command::Undo, "&Undo", "Ctrl+Z", "", "", &W::undo},
      {command::Redo, "&Redo", "Ctrl+Y; Ctrl+Shift+Z", "", "", &W::redo},
      separator,
      // Ctrl+V stays Print Preview's: the channel table takes it while it has the focus
      {command::Copy, "&Copy", "Ctrl+C", "", "", &W::copyChannels},
      {command::Paste, "&Paste", "", "", "", &W::pasteChannels},
      separator,
      {command::ChannelInformation, "C&hannel Information", "", "Channel Information", "channels",
       &W::openEditor<K::ChannelTable>},
      {command::ChannelEdit, "&Channel Edit", "", "", "chedit", &W::openEditor<K::ChannelEdit>},
      separator,
      {command::KeyFunction, "&Key Function", "", "Key Function", "",
       &W::openEditor<K::KeyFunction>},
      {command::VoxFunction, "&Vox Function", "", "Vox Function", "",
       &W::openEditor<K::VoxFunction>},
      {command::OptionalFunction, "&Optional Function", "", "Optional Function", "",
       &W::openEditor<K::OptionalFunction>},
      {command::ScanInformation, "&Scan Information", "", "Scan", "",
       &W::openEditor<K::ScanInformation>},
      {command::Dtmf, "&DTMF", "", "Dtmf", "", &W::openEditor<K::Dtmf>},
      {command::RadioInformation, "Radio &Information", "", "Radio Information", "",
       &W::openEditor<K::RadioInformation>},
      hiddenSeparator,
      {command::PassWord, "&Pass Word", "", "", "", &W::openEditor<K::PassWord>, false},
      {command::EmbeddedMessage, "Embedded &Message", "", "", "", &W::embeddedMessage, false}}},
    {"nProgram",
     "&Program",
     {{command::ReadFromRadio, "&Read From Radio", "Ctrl+R", "", "read", &W::readFromRadio},
      {command::WriteToRadio, "&Write To Radio", "Ctrl+W", "", "write", &W::writeToRadio},
      {command::FleetWrite, "&Fleet Write...", "", "", "", &W::fleetWrite},
      separator,
      {command::TestOnline, "&Test Online", "", "", "", nullptr, false}}},
    {"nSetup",
     "&Setup",
     {{command::ModelInformation, "&Model Information", "", "", "", &W::chooseModel},
      separator,
      {command::CommunicationPort, "&Communication Port", "", "", "com",
       &W::chooseCommunicationPort},
      {command::LanguageSetup, "&Language File Setup", "", "", "", &W::chooseLanguage}}},
    {"nView",
     "&View",
     {{command::TreeView, "Tree &View", "", "", "", &W::toggleTree, true, true, true},
      {command::CheckChannels, "&Check Channels", "", "", "", &W::showCheckPanel, true, true},
      separator,
      {command::Toolbar, "&Toolbar", "", "", "", &W::toggleToolbar, true, true, true},
      {command::StatusBar, "&Status bar", "", "", "", &W::toggleStatusBar, true, true, true}}},
    {"nWindow",
     "&Window",
     {{command::Cascade, "&Cascade", "", "", "", &W::cascadeWindows},
      {command::TileHorizontally, "Tile Windows &Horizontally", "", "", "",
       &W::tileWindowsHorizontally},
      {command::TileVertically, "Tile Windows &Vertically", "", "", "", &W::tileWindowsVertically},
      {command::ArrangeIcons, "&Arrange Icons", "", "", "", &W::arrangeIcons},
      separator,
      {command::CloseWindow, "Cl&ose", "Ctrl+F4", "", "", &W::closeActiveWindow},
      {command::CloseAllWindows, "Close All &Windows", "", "", "", &W::closeAllWindows},
      separator,
      {command::NextWindow, "Ne&xt", "Ctrl+Tab", "", "", &W::nextWindow, true, true},
      {command::PreviousWindow, "P&revious", "Ctrl+Shift+Tab", "", "", &W::previousWindow, true,
       true}}},
    {"nHelp",
     "&Help",
     {{command::HelpTopics, "&Help Topics", "F1", "", "help", &W::showHelp},
      separator,
      {command::About, "&About...", "", "", "", &W::showAbout}}},
};

// The toolbar's buttons keep names and texts of their own, which the language files
// translate apart from the menu items.
struct Button {
    // An empty command makes a toolbar separator whose visible flag is honoured; the Channel Edit
    // button and the separator after it are both hidden.
    const char* command; // empty: a divider
    const char* name;
    const char* text;
    bool visible = true;
};

// Every non-empty command here must name an action built from kMenus, because buildMainMenu uses
// the looked-up action without checking it for null.
const Button kButtons[] = {
    {command::New, "tbNew", "New"},
    {command::Open, "tbOpen", "Open"},
    {command::Save, "tbSave", "Save"},
    {"", "", ""},
    {command::ChannelEdit, "ToolButton3", "Channel Edit", false},
    {"", "", "", false},
    {command::Print, "tbPrint", "Print"},
    {"", "", ""},
    {command::CommunicationPort, "tbCom", "COM"},
    {"", "", ""},
    {command::ReadFromRadio, "tbRead", "Read"},
    {"", "", ""},
    {command::WriteToRadio, "tbWrite", "Write"},
    {"", "", ""},
    {command::HelpTopics, "tbHelp", "Help"},
};

// An empty name gives a null QIcon, so the command shows its text only; otherwise the picture
// comes from the file that iconFile resolves.
QIcon icon(const char* name) {
    if (!*name) return {};
    return QIcon(iconFile(QLatin1String(name)));
}

QAction* makeAction(MainWindow& window, const Command& c) {
    auto* action = new QAction(icon(c.icon), QString::fromUtf8(c.text), &window);
    action->setObjectName(QLatin1String(c.name));
    action->setShortcuts(QKeySequence::listFromString(QLatin1String(c.shortcuts)));
    action->setStatusTip(QString::fromUtf8(c.hint));
    action->setVisible(c.visible);
    action->setCheckable(c.checkable);
    action->setChecked(c.checkable);
    // A command with a null handler gets no connection, so triggering it does nothing.
    if (const Handler handler = c.handler) {
        const bool layoutOnly = c.layoutOnly;
        // The lambda captures the window by reference. The window is both the action's parent and
        // the connection's context object, so neither the action nor the connection outlives it.
        QObject::connect(action, &QAction::triggered, &window, [&window, handler, layoutOnly] {
            // a value still being typed into a cell belongs to the image the command sees
            if (!layoutOnly) window.endInCellEditing();
            (window.*handler)();
        });
    }
    return action;
}

} // namespace

MainMenu buildMainMenu(MainWindow& window, QToolBar* toolbar) {
    MainMenu result;
    for (const Menu& m : kMenus) {
        auto* menu = new QMenu(QString::fromUtf8(m.text), &window);
        menu->setObjectName(QLatin1String(m.name));
        window.menuBar()->addMenu(menu);
        for (const Command& c : m.commands) {
            if (!*c.name) {
                menu->addSeparator()->setVisible(c.visible);
                continue;
            }
            QAction* action = makeAction(window, c);
            menu->addAction(action);
            result.actions.insert(action->objectName(), action);
        }
    }
    // Undo and Redo start disabled; MainWindow::updateUndoItems enables them once the document's
    // history allows.
    for (const char* name : {command::Undo, command::Redo})
        result.actions[QLatin1String(name)]->setEnabled(false);

    for (const Button& b : kButtons) {
        if (!*b.command) {
            toolbar->addSeparator()->setVisible(b.visible);
            continue;
        }
        // The button copies the action's icon and triggers the action on click, so it runs the
        // same handler, with the same in-cell editing step, as the menu item.
        QAction* action = result.actions.value(QLatin1String(b.command));
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QLatin1String(b.name));
        button->setText(QString::fromUtf8(b.text));
        button->setToolTip(QString::fromUtf8(b.text));
        button->setIcon(action->icon());
        button->setAutoRaise(true);
        QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
        // addWidget returns the toolbar's own action for the widget; hiding that action hides the
        // button while the button stays recorded in the result.
        toolbar->addWidget(button)->setVisible(b.visible);
        // Buttons are keyed by their command's object name, not their own name, so callers find a
        // command's button with the same key as its action.
        result.buttons.insert(action->objectName(), button);
    }
    return result;
}
