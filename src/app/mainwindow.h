#pragma once

#include "editorkind.h"
#include "filecommands.h"
#include "mainmenu.h"
#include "printcommands.h"

#include "editors/editorhost.h"
#include "link/linktimings.h"

#include <QMainWindow>
#include <QPixmap>
#include <utility>

class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class ApplicationState;
class CheckPanel;
class Desktop;
class EditorWindows;
class NavTree;
class RecentFiles;
class StartPanel;
class StatusPanels;
class TextSource;

// The main window: menus, toolbar, navigation tree, status bar and the document area in
// which the editor windows open. Its commands are actions (mainmenu.h); the views follow
// the document and the channel selection by themselves.
class MainWindow : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    MainWindow(ApplicationState& state, Desktop& desktop, QWidget* parent = nullptr);
    ~MainWindow() override;

    // EditorHost
    const Catalogue& catalogue() const override;
    Document& document() override;
    ChannelSelection& selection() override;
    const Language& messages() const override;
    const CurrentLanguage& language() const override;
    void showStatusNote(const QString& text) override;
    std::optional<CsvImport> previewPaste(const QByteArray& list, int first,
                                          const CsvImport& import) override;
    // Commits an edit still open in a channel table cell, before any command looks at the
    // image.
    void endInCellEditing();
    // Status bar panels and the caption with the file name.
    void statusRefresh();
    void rebuildTree();
    // The main window's texts from `source`: its components by their names, and the
    // prefixes of the port panel and the channel nodes.
    void translate(TextSource& source);

    // The command of that object name (i18n/languagekeys.h); nullptr for an unknown name.
    QAction* action(const QString& name) const { return menu_.actions.value(name); }
    // The toolbar button that triggers the command of that name.
    QToolButton* toolbarButton(const QString& name) const { return menu_.buttons.value(name); }

    FileCommands& files() { return files_; }
    EditorWindows& editors() { return *editors_; }
    Desktop& desktop() { return desktop_; }
    NavTree* tree() const { return tree_; }
    StatusPanels* statusPanels() const { return statusPanels_; }
    RecentFiles* recentFiles() const { return recent_; }
    PrintCommands& printing() { return print_; }
    CheckPanel* checkPanel() const { return checkPanel_; }
    StartPanel* startPanel() const { return startPanel_; }

    // The commands' handlers (the action table in mainmenu.cpp names them).
    void newDocument();
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    void importChannels();
    void exportChannels();
    void compareWith();
    void openBackupFolder();
    void print();
    void printPreview();
    // File > Export PDF...: the printout's pages as a PDF file.
    void exportPdf();
    void printChannelSheet();
    void exit();
    void undo();
    void redo();
    // Edit > Copy and Paste: the channel table's selection, and a channel list into it
    // (the table opens for a paste).
    void copyChannels();
    void pasteChannels();
    // Opens the editor window of that kind, or brings the open one to the front.
    template <EditorKind kind> void openEditor() { openEditorWindow(kind); }
    void openEditorWindow(EditorKind kind);
    void embeddedMessage();
    // Program > Read From Radio. Unsaved edits are first offered for saving, as for New
    // and Open; Cancel, or a save that did not happen, reads nothing. A completed read
    // replaces the document, and the views follow as for New and Open.
    void readFromRadio();
    void writeToRadio();
    void fleetWrite();
    // Setup > Communication Port; the status bar follows the port chosen.
    void chooseCommunicationPort();
    // How long reads and writes wait; tests against a virtual radio shorten them.
    void setLinkTimings(const LinkTimings& timings) { linkTimings_ = timings; }
    // The line reads, writes and fleet runs talk over; empty, the default, for the serial
    // port. Tests put radios of their own in the process here.
    void setLinkLineMaker(LinkLineMaker makeLine) { linkLineMaker_ = std::move(makeLine); }
    // Setup > Model Information: the model dialog runs here and hands the chosen model
    // and band to changeModel().
    void chooseModel();
    // Setup > Language: the windows, the tree and the status bar take the language chosen
    // where they stand; nothing closes, and the edits stay.
    void chooseLanguage();
    void toggleTree();
    void hideTree();
    void toggleToolbar();
    void toggleStatusBar();
    void cascadeWindows();
    void tileWindowsHorizontally();
    void tileWindowsVertically();
    void arrangeIcons();
    void closeAllWindows();
    // Window > Close (Ctrl+F4), Next (Ctrl+Tab) and Previous (Ctrl+Shift+Tab).
    void closeActiveWindow();
    void listWindows(QMenu& menu);
    void nextWindow();
    void previousWindow();
    void showHelp();
    void showAbout();
    // View > Check Channels: shows the check panel.
    void showCheckPanel();

    // Makes another model and band current and starts a new image for it, after asking
    // "ClearData" and then "SaveProgram" when there are unsaved edits. False, with
    // nothing changed, when the user said No or Cancel, or the model is unknown.
    bool changeModel(const QString& modelName, const QString& bandText);
    // Says so when the current language's file could not be read and the texts are
    // English for that reason; nothing otherwise.
    void reportLanguageFile();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LinkSettings linkSettings() const;
    void buildComponents();
    void connectViews();
    // F1, the recent files and files dropped on the window.
    void connectDesktopFiles();
    // A file from the recent files or dropped on the window, opened as File > Open would.
    void openFileNamed(const QString& path);
    void refreshCaption();
    // Wide enough for the tree's longest text, whatever the language.
    void fitTreePanel();
    // The first showing: a new image, the port, the language, the tree and the channel table.
    void startUp();
    // Asks whether to exit and offers unsaved edits for saving; false keeps the program.
    bool mayClose();
    void saveSettings();
    void showTime();
    // The whole image was replaced (New, Open, a completed read, another model): the
    // status bar and tree follow; the open windows reload themselves, and the channel
    // table opens when no window is there to show the new image.
    void documentReplaced();
    // A finding double-clicked in the check panel: its channel in the channel edit window,
    // or the window that shows its setting.
    void openCheckedChannel(int channel);
    void openCheckedSetting(const QString& setting);
    // Edit > Undo and Redo say what they would take back or put again.
    void updateUndoItems();
    // Translates the main window; keeps the "&Undo" / "&Redo" that the step names follow.
    void translateMainForm();
    // Another language was chosen: the main window's texts, the tree and the status bar.
    void languageChanged();

    ApplicationState& state_;
    Desktop& desktop_;
    FileCommands files_;
    PrintCommands print_;
    MainMenu menu_;
    EditorWindows* editors_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QWidget* treePanel_ = nullptr;
    QToolButton* treeHide_ = nullptr;
    NavTree* tree_ = nullptr;
    QSplitter* treeAndDocuments_ = nullptr;
    QMdiArea* documentArea_ = nullptr;
    StatusPanels* statusPanels_ = nullptr;
    StartPanel* startPanel_ = nullptr;
    CheckPanel* checkPanel_ = nullptr;
    RecentFiles* recent_ = nullptr;
    QTimer* clock_ = nullptr;
    QPixmap background_;
    // The prefixes of the port panel and the channel nodes, in the current language.
    QString portPrefix_;
    QString channelPrefix_;
    bool shown_ = false;
    bool started_ = false;
    QString undoCaption_; // in the current language
    QString redoCaption_;
    LinkTimings linkTimings_;
    LinkLineMaker linkLineMaker_;
};
