#pragma once

#include "editorkind.h"
#include "filecommands.h"
#include "mainmenu.h"
#include "printcommands.h"

#include "editors/editorhost.h"
#include "link/linktimings.h"

#include <QMainWindow>
#include <QPixmap>

class QLabel;
class QMdiArea;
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
    ChannelSelection& Selection() override;
    const Language& Messages() const override;
    const CurrentLanguage& language() const override;
    void ShowStatusNote(const QString& text) override;
    // Commits an edit still open in a channel table cell, before any command looks at the
    // image.
    void EndInCellEditing();
    // Status bar panels and the caption with the file name.
    void StatusRefresh();
    void RebuildTree();
    // The main window's texts from `source`: its components by their names, and the
    // prefixes of the port panel and the channel nodes.
    void Translate(TextSource& source);

    // The command of that object name (i18n/languagekeys.h); nullptr for an unknown name.
    QAction* Action(const QString& name) const { return menu_.actions.value(name); }
    // The toolbar button that triggers the command of that name.
    QToolButton* ToolbarButton(const QString& name) const { return menu_.buttons.value(name); }

    FileCommands& Files() { return files_; }
    EditorWindows& Editors() { return *editors_; }
    Desktop& desktop() { return desktop_; }
    NavTree* Tree() const { return tree_; }
    StatusPanels* statusPanels() const { return statusPanels_; }
    RecentFiles* recentFiles() const { return recent_; }
    PrintCommands& Printing() { return print_; }
    CheckPanel* checkPanel() const { return checkPanel_; }
    StartPanel* startPanel() const { return startPanel_; }

    // The commands' handlers (the action table in mainmenu.cpp names them).
    void NewDocument();
    void OpenDocument();
    void SaveDocument();
    void SaveDocumentAs();
    void ImportChannels();
    void ExportChannels();
    void CompareWith();
    void OpenBackupFolder();
    void Print();
    void PrintPreview();
    // File > Export PDF...: the printout's pages as a PDF file.
    void ExportPdf();
    void PrintChannelSheet();
    void Exit();
    void Undo();
    void Redo();
    // Opens the editor window of that kind, or brings the open one to the front.
    template <EditorKind kind> void OpenEditor() { OpenEditorWindow(kind); }
    void OpenEditorWindow(EditorKind kind);
    void EmbeddedMessage();
    // Program > Read From Radio. Unsaved edits are first offered for saving, as for New
    // and Open; Cancel, or a save that did not happen, reads nothing. A completed read
    // replaces the document, and the views follow as for New and Open.
    void ReadFromRadio();
    void WriteToRadio();
    void FleetWrite();
    // Setup > Communication Port; the status bar follows the port chosen.
    void ChooseCommunicationPort();
    // How long reads and writes wait; tests against a virtual radio shorten them.
    void SetLinkTimings(const LinkTimings& timings) { linkTimings_ = timings; }
    // Setup > Model Information: the model dialog runs here and hands the chosen model
    // and band to ChangeModel().
    void ChooseModel();
    // Setup > Language: the windows, the tree and the status bar take the language chosen
    // where they stand; nothing closes, and the edits stay.
    void ChooseLanguage();
    void ToggleTree();
    void HideTree();
    void ToggleToolbar();
    void ToggleStatusBar();
    void CascadeWindows();
    void TileWindowsHorizontally();
    void TileWindowsVertically();
    void ArrangeIcons();
    void CloseAllWindows();
    void ShowHelp();
    void ShowAbout();
    // View > Check Channels: shows the check panel.
    void ShowCheckPanel();

    // Makes another model and band current and starts a new image for it, after asking
    // "ClearData" and then "SaveProgram" when there are unsaved edits. False, with
    // nothing changed, when the user said No or Cancel, or the model is unknown.
    bool ChangeModel(const QString& modelName, const QString& bandText);
    // Says so when the current language's file could not be read and the texts are
    // English for that reason; nothing otherwise.
    void ReportLanguageFile();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LinkSettings linkSettings() const;
    void BuildComponents();
    void ConnectViews();
    // F1, the recent files and files dropped on the window.
    void ConnectDesktopFiles();
    // A file from the recent files or dropped on the window, opened as File > Open would.
    void OpenFileNamed(const QString& path);
    void RefreshCaption();
    // Wide enough for the tree's longest text, whatever the language.
    void FitTreePanel();
    // The first showing: a new image, the port, the language, the tree and the channel table.
    void StartUp();
    // Asks whether to exit and offers unsaved edits for saving; false keeps the program.
    bool MayClose();
    void SaveSettings();
    void ShowTime();
    // The whole image was replaced (New, Open, a completed read, another model): the
    // status bar and tree follow; the open windows reload themselves, and the channel
    // table opens when no window is there to show the new image.
    void DocumentReplaced();
    // A finding double-clicked in the check panel: its channel in the channel edit window,
    // or the window that shows its setting.
    void OpenCheckedChannel(int channel);
    void OpenCheckedSetting(const QString& setting);
    // Edit > Undo and Redo say what they would take back or put again.
    void UpdateUndoItems();
    // Translates the main window; keeps the "&Undo" / "&Redo" that the step names follow.
    void TranslateMainForm();
    // Another language was chosen: the main window's texts, the tree and the status bar.
    void LanguageChanged();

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
};
