#pragma once

#include "dispatcher.h"
#include "filecommands.h"
#include "mainmenu.h"
#include "printcommands.h"

#include "editors/editorhost.h"
#include "link/linktimings.h"

#include <QMainWindow>
#include <QPixmap>

class QComboBox;
class QLabel;
class QMdiArea;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class TDesktop;
class TEditorWindows;
class TMaindb;
class TNavTree;
class TRecentFiles;
class TStatusPanels;

// The main window: menus, toolbar, navigation tree, status bar and the document area in
// which the editor windows open. It owns the document's file name and the refresh
// operations through which the editor windows follow each other.
class TfMainFrm : public QMainWindow, public TEditorHost {
    Q_OBJECT
public:
    TfMainFrm(TMaindb& db, TDesktop& desktop, QWidget* parent = nullptr);
    ~TfMainFrm() override;

    // TEditorHost
    TCore& Core() override;
    TDocument& Document() override;
    const TLanguage& Messages() const override;
    QString LanguageFile() const override;
    void RefreshViews(int kind) override;
    void SelectChannel(int kind) override;
    void ShowStatusNote(const QString& text) override;
    // Commits an edit still open in a channel table cell, before any command looks at the
    // image.
    void EndInCellEditing();
    // Status bar panels and the caption with the file name.
    void StatusRefresh();
    void RebuildTree();

    void Dispatch(int tag) { dispatcher_.Dispatch(tag); }

    TFileCommands& Files() { return files_; }
    TEditorWindows& Editors() { return *editors_; }
    TDesktop& Desktop() { return desktop_; }
    TNavTree* Tree() const { return cxTree_; }
    TStatusPanels* StatusPanels() const { return mainBar_; }
    QAction* MenuItem(int tag) const { return menu_.items.value(tag); }
    QToolButton* ToolbarButton(int tag) const { return menu_.buttons.value(tag); }
    TRecentFiles* RecentFiles() const { return recent_; }

    // Program > Read From Radio (tag 20). Unsaved edits are first offered for saving, as
    // for New and Open; Cancel, or a save that did not happen, reads nothing. A completed
    // read replaces the document, and the views follow as for New and Open.
    void ReadFromRadio();
    // Program > Write To Radio (tag 21).
    void WriteToRadio();
    // Setup > Communication Port (tag 31); the status bar is refreshed afterwards.
    void ChooseCommunicationPort();
    // How long reads and writes wait; tests against a virtual radio shorten them.
    void SetLinkTimings(const TLinkTimings& timings) { linkTimings_ = timings; }
    // Setup > Model Information (tag 30): the model dialog runs here and hands the
    // chosen model and band to ChangeModel().
    void ChooseModel();
    // Makes another model and band current and starts a new image for it, after asking
    // "ClearData" and then "SaveProgram" when there are unsaved edits. False, with
    // nothing changed, when the user said No or Cancel, or the model is unknown.
    bool ChangeModel(const QString& modelName, const QString& bandText);
    // The whole image was replaced (New, Open, a completed read, another model): the
    // status bar and tree follow, every editor window closes and a fresh channel table
    // opens.
    void DocumentReplaced();
    void ChooseLanguage();
    // Says so when the current language's file could not be read and the texts are
    // English for that reason; nothing otherwise.
    void ReportLanguageFile();
    void ShowHelp();
    void ShowAbout();
    void Print();
    void PrintPreview();
    // File > Export PDF...: the printout's pages as a PDF file.
    void ExportPdf();
    TPrintCommands& Printing() { return print_; }
    void EmbeddedMessage();

    void ToggleTree();
    void HideTree();
    void ToggleToolbar();
    void ToggleStatusBar();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TLinkSettings LinkSettings() const;
    void BuildComponents();
    void ConnectCommands();
    // F1, the recent files and files dropped on the window.
    void ConnectDesktopFiles();
    // A file from the recent files or dropped on the window, opened as File > Open would.
    void OpenFileNamed(const QString& path);
    void RefreshCaption();
    // Wide enough for the tree's longest text, whatever the language.
    void FitTreePanel();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void TimerTimer();
    // What the model and embedded message dialogs translate themselves from: nothing
    // while the language index is 0.
    QString DialogLanguageFile() const;
    // Edit > Undo and Redo say what they would take back or put again.
    void UpdateUndoItems();
    // Translates the main window; keeps the "&Undo" / "&Redo" that the step names follow.
    void TranslateMainForm();

    TMaindb& db_;
    TDesktop& desktop_;
    TDispatcher dispatcher_;
    TFileCommands files_;
    TPrintCommands print_;
    TMainMenu menu_;
    TEditorWindows* editors_ = nullptr;
    QToolBar* pBar_ = nullptr;
    QWidget* pTree_ = nullptr;
    QToolButton* treeHide_ = nullptr;
    TNavTree* cxTree_ = nullptr;
    QSplitter* splitter1_ = nullptr;
    QMdiArea* clientArea_ = nullptr;
    TStatusPanels* mainBar_ = nullptr;
    TRecentFiles* recent_ = nullptr;
    QComboBox* cbCom_ = nullptr;
    QLabel* lCom_ = nullptr;
    QLabel* label5_ = nullptr;
    QTimer* timer_ = nullptr;
    QPixmap imBack_;
    bool shown_ = false;
    bool started_ = false;
    QString undoCaption_; // in the current language
    QString redoCaption_;
    TLinkTimings linkTimings_;
};
