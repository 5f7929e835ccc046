/*
 * Builds and runs the main window: a toolbar and menu, a navigation tree beside an MDI area of
 * editor windows, a status bar, and a one-second clock. Menu items, toolbar buttons and tree nodes
 * all end in Dispatch with a command tag, apart from the few view toggles that are wired directly.
 * The document's signals rebuild the tree, the status bar, the caption and the Undo and Redo
 * captions. The first show sets up the model, a new image, the port and the first editor, and
 * DocumentReplaced rebuilds views only after that. Closing asks whether to exit, offers unsaved
 * edits for saving, then stores the configuration and the recent files.
 */
#include "mainfrm.h"

#include "caption.h"
#include "commands.h"
#include "desktop.h"
#include "editorwindows.h"
#include "filedrop.h"
#include "frmabout.h"
#include "helpfile.h"
#include "maindb.h"
#include "navtree.h"
#include "portchoice.h"
#include "recentfiles.h"
#include "statuspanels.h"

#include "editors/editorwindow.h"
#include "editors/embeddedmessagedialog.h"
#include "editors/modelchoicedialog.h"
#include "i18n/msgbox.h"
#include "i18n/setlanguage.h"
#include "i18n/tag.h"
#include "i18n/translate.h"
#include "link/readradio.h"
#include "link/setport.h"
#include "link/writeradio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TfMainFrm::TfMainFrm(TMaindb& db, TDesktop& desktop, QWidget* parent)
    : QMainWindow(parent), db_(db), desktop_(desktop), dispatcher_(*this),
      files_(db, desktop, this), print_(db, desktop, this) {
    setObjectName(QStringLiteral("fMainFrm"));
    setWindowTitle(db_.Core.All.AppTitle);
    // BuildComponents has to run first, because both connect steps look up the menu items, the
    // tree, the timer and the File menu that it creates.
    BuildComponents();
    ConnectCommands();
    ConnectDesktopFiles();
}

TfMainFrm::~TfMainFrm() {
    // The editor windows go while this window is still whole (a field losing the focus
    // as they go must find what it talks to); then the document, which outlives this
    // window, no longer reaches what is left of it.
    editors_->DestroyAll();
    disconnect(&db_.Document, nullptr, this, nullptr);
}

void TfMainFrm::BuildComponents() {
    pBar_ = new QToolBar(this);
    pBar_->setObjectName(QStringLiteral("pBar"));
    pBar_->setMovable(false);
    pBar_->setFloatable(false);
    pBar_->setIconSize(QSize(24, 24));
    // The toolbar's own toggle action is hidden; ToggleToolbar follows the Toolbar menu item's
    // check instead.
    pBar_->toggleViewAction()->setVisible(false);
    addToolBar(pBar_);
    setContextMenuPolicy(Qt::PreventContextMenu);
    menu_ = BuildMainMenu(this, pBar_);
    // The bare Undo and Redo captions are kept so that UpdateUndoItems can add what would be
    // undone each time without piling text onto an earlier caption.
    undoCaption_ = menu_.items[cmd::Undo]->text();
    redoCaption_ = menu_.items[cmd::Redo]->text();

    pTree_ = new QWidget(this);
    pTree_->setObjectName(QStringLiteral("pTree"));
    treeHide_ = new QToolButton(pTree_);
    treeHide_->setObjectName(QStringLiteral("TreeHide"));
    treeHide_->setText(QStringLiteral("X"));
    treeHide_->setAutoRaise(true);
    cxTree_ = new TNavTree(pTree_);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addStretch(1);
    header->addWidget(treeHide_);
    auto* treeLayout = new QVBoxLayout(pTree_);
    treeLayout->setContentsMargins(2, 0, 0, 2);
    treeLayout->setSpacing(0);
    treeLayout->addLayout(header);
    treeLayout->addWidget(cxTree_);

    clientArea_ = new QMdiArea(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    editors_ = new TEditorWindows(clientArea_, *this, this);

    splitter1_ = new QSplitter(Qt::Horizontal, this);
    splitter1_->setObjectName(QStringLiteral("Splitter1"));
    splitter1_->addWidget(pTree_);
    splitter1_->addWidget(clientArea_);
    splitter1_->setStretchFactor(0, 0);
    splitter1_->setStretchFactor(1, 1);
    // The editor area cannot be collapsed. The tree side can, and it starts at 210 pixels until
    // FitTreePanel sizes it.
    splitter1_->setCollapsible(1, false);
    splitter1_->setSizes({210, 1000});
    setCentralWidget(splitter1_);

    mainBar_ = new TStatusPanels(this);
    setStatusBar(mainBar_);

    // never shown: the list of ports present, and the two texts the status bar and the
    // channel nodes take their prefixes from, so that a language file can translate them
    cbCom_ = new QComboBox(this);
    cbCom_->setObjectName(QStringLiteral("cbCom"));
    SetTag(cbCom_, tag::NotTranslated);
    cbCom_->hide();
    lCom_ = new QLabel(QStringLiteral("Port: "), this);
    lCom_->setObjectName(QStringLiteral("lCom"));
    lCom_->hide();
    label5_ = new QLabel(QStringLiteral("No. - "), this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->hide();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    // Only the interval is set here; the timer is started at the end of FormShow and stopped in
    // FormClose.
    timer_->setInterval(1000);
}

void TfMainFrm::ConnectCommands() {
    // Items with these four tags act on the window itself. Every other item goes through Dispatch
    // with its tag, as do all toolbar buttons and activated tree nodes.
    for (auto it = menu_.items.cbegin(); it != menu_.items.cend(); ++it) {
        const int tag = it.key();
        switch (tag) {
        case cmd::Exit:
            connect(*it, &QAction::triggered, this, &QWidget::close);
            break;
        case cmd::TreeView:
            connect(*it, &QAction::triggered, this, &TfMainFrm::ToggleTree);
            break;
        case cmd::Toolbar:
            connect(*it, &QAction::triggered, this, &TfMainFrm::ToggleToolbar);
            break;
        case cmd::StatusBar:
            connect(*it, &QAction::triggered, this, &TfMainFrm::ToggleStatusBar);
            break;
        default:
            connect(*it, &QAction::triggered, this, [this, tag] { Dispatch(tag); });
            break;
        }
    }
    for (auto it = menu_.buttons.cbegin(); it != menu_.buttons.cend(); ++it) {
        const int tag = it.key();
        connect(*it, &QToolButton::clicked, this, [this, tag] { Dispatch(tag); });
    }
    connect(treeHide_, &QToolButton::clicked, this, &TfMainFrm::HideTree);
    // A channel click stores the channel as current before selecting it, and kind 2 also reloads
    // the channel editor when it is open.
    connect(cxTree_, &TNavTree::channelClicked, this, [this](int channel) {
        db_.Core.All.CurrentChannel = channel;
        SelectChannel(2);
    });
    connect(cxTree_, &TNavTree::tagActivated, this, &TfMainFrm::Dispatch);
    connect(timer_, &QTimer::timeout, this, &TfMainFrm::TimerTimer);

    TDocument& document = db_.Document;
    // These connections are taken back in the destructor.
    connect(&document, &TDocument::replaced, this, &TfMainFrm::DocumentReplaced);
    connect(&document, &TDocument::fileNameChanged, this, &TfMainFrm::StatusRefresh);
    connect(&document, &TDocument::modifiedChanged, this, &TfMainFrm::StatusRefresh);
    connect(&document, &TDocument::historyChanged, this, &TfMainFrm::UpdateUndoItems);
}

TDocument& TfMainFrm::Document() {
    return db_.Document;
}

void TfMainFrm::TranslateMainForm() {
    // the items show their plain captions while the language file replaces them, so that
    // a file without these keys leaves the captions, not "Undo RX Frequency, channel 3"
    menu_.items[cmd::Undo]->setText(undoCaption_);
    menu_.items[cmd::Redo]->setText(redoCaption_);
    TranslateForm(this, LanguageFile(), true);
    // The translated captions become the new base, and UpdateUndoItems then adds the current undo
    // and redo texts back onto them.
    undoCaption_ = menu_.items[cmd::Undo]->text();
    redoCaption_ = menu_.items[cmd::Redo]->text();
    UpdateUndoItems();
}

void TfMainFrm::UpdateUndoItems() {
    const TDocument& document = db_.Document;
    const auto show = [](QAction* item, const QString& caption, bool can, const QString& what) {
        item->setEnabled(can);
        // The text is added only when the action can run and the text is not empty; for example,
        // "Undo" and "Delete" give "Undo Delete", while an empty text leaves the caption "Undo".
        item->setText(can && !what.isEmpty() ? caption + u' ' + what : caption);
    };
    show(menu_.items[cmd::Undo], undoCaption_, document.CanUndo(), document.UndoText());
    show(menu_.items[cmd::Redo], redoCaption_, document.CanRedo(), document.RedoText());
}

void TfMainFrm::ConnectDesktopFiles() {
    menu_.items[cmd::HelpTopics]->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* saveAs = menu_.items[cmd::SaveAs];
    auto* fileMenu = findChild<QMenu*>(QStringLiteral("nFile"));
    const QList<QAction*> fileItems = fileMenu->actions();
    // The recent files are anchored on the action after Save As; value() returns null when Save As
    // is the last item.
    recent_ =
        new TRecentFiles(fileMenu, fileItems.value(fileItems.indexOf(saveAs) + 1),
                         db_.SysInfo.RecentFiles(), TSysInfo::MaxRecentFiles, db_.Messages, this);
    // The folder of the newest recent file becomes the desktop's last folder.
    if (!recent_->Files().isEmpty())
        desktop_.SetLastFolder(QFileInfo(recent_->Files().constFirst()).absolutePath());
    connect(recent_, &TRecentFiles::openRequested, this, &TfMainFrm::OpenFileNamed);
    // The drop helper is parented to this window, which keeps it alive; recent files and drops
    // both open through OpenFileNamed.
    connect(new TFileDrop(this), &TFileDrop::dropped, this, &TfMainFrm::OpenFileNamed);
}

void TfMainFrm::OpenFileNamed(const QString& path) {
    // as before any command: a cell still being edited belongs to the image it was typed
    // into, and is offered for saving with it, not stored into the file opened next
    EndInCellEditing();
    files_.OpenFile(path);
}

TCore& TfMainFrm::Core() {
    return db_.Core;
}

const TLanguage& TfMainFrm::Messages() const {
    return db_.Messages;
}

QString TfMainFrm::LanguageFile() const {
    return db_.LanguageFile();
}

bool TfMainFrm::event(QEvent* event) {
    // menu hints feed the navigation tree; shown in the status bar they would cover the
    // clock and the port panels
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void TfMainFrm::showEvent(QShowEvent* event) {
    // showEvent runs again each time the window is shown after being hidden, and shown_ limits
    // FormShow to the first show.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TfMainFrm::FormShow() {
    TALL& all = db_.Core.All;
    imBack_ = QPixmap(QStringLiteral(":/pictures/pic.svg"));
    clientArea_->setBackground(QBrush(imBack_));
    menu_.items[cmd::TestOnline]->setVisible(all.OnlineTest);
    db_.Core.ApplyFirstModel();
    // If this emits replaced, DocumentReplaced returns at once because started_ is still false,
    // and the steps below build the views in their own order.
    db_.Document.NewImage(desktop_.Now());

    const QStringList ports = desktop_.PresentPorts();
    cbCom_->clear();
    cbCom_->addItems(ports);
    // ChoosePort picks among the present ports by the saved name, with PortExists as its test; the
    // chosen name is stored back and the hidden combo box selects it.
    const TPortChoice port = ChoosePort(
        all.PortName, ports, [this](const QString& name) { return desktop_.PortExists(name); });
    all.PortName = port.portName;
    cbCom_->setCurrentIndex(port.selected);

    // Only a language index above 0 translates the form here, before the tree is built from the
    // menu hints and the channel prefix.
    if (all.LanguageIndex > 0) TranslateMainForm();
    RebuildTree();
    FitTreePanel();
    setWindowTitle(all.AppTitle);
    StatusRefresh();
    editors_->Open(cmd::ChannelInformation);
    // From here on, a replaced document rebuilds the views.
    started_ = true;
    cxTree_->expandAll();
    cxTree_->setCurrentItem(cxTree_->topLevelItem(0));
    timer_->start();
}

void TfMainFrm::closeEvent(QCloseEvent* event) {
    // a value typed but not yet committed belongs to the document the exit asks about
    EndInCellEditing();
    // A field of this window that still has the focus loses it before the question is asked.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfMainFrm::FormCloseQuery() {
    const TLanguage& m = db_.Messages;
    // Any answer but Yes keeps the program open.
    if (ShowMessage(m.Confirmation, m.ExitProgram, msgbox::Question) != msgbox::Yes) return false;
    // unsaved edits stop the exit unless they were saved or the user gave them up
    return files_.OfferSave();
}

void TfMainFrm::FormClose() {
    // The clock stops before the configuration and the recent files are stored.
    timer_->stop();
    db_.SaveConfiguration();
    db_.SysInfo.SaveRecentFiles(recent_->Files());
}

void TfMainFrm::TimerTimer() {
    mainBar_->Tick(desktop_.Now());
}

void TfMainFrm::RefreshCaption() {
    setWindowTitle(
        WindowCaption(db_.Core.All.AppTitle, files_.FileName(), db_.Document.IsModified()));
}

void TfMainFrm::StatusRefresh() {
    const TALL& all = db_.Core.All;
    // The port panel shows the hidden label's text followed by the port name, so "Port: " and
    // "COM3" give "Port: COM3".
    mainBar_->Refresh(desktop_.Now(), lCom_->text() + all.PortName, all.ModelName, all.BandText);
    RefreshCaption();
    // the file the caption names is the newest of the recent files
    const QString& file = files_.FileName();
    // With no file name, as for a new image, the recent list and the last folder stay as they are.
    if (!file.isEmpty()) {
        recent_->Add(file);
        desktop_.SetLastFolder(QFileInfo(file).absolutePath());
    }
}

void TfMainFrm::RebuildTree() {
    QStringList hints;
    // The hints are the status tips of these seven menu items, in this order; Build also takes the
    // channel-number prefix from the hidden label.
    for (int tag : {cmd::RadioInformation, cmd::ChannelInformation, cmd::KeyFunction,
                    cmd::VoxFunction, cmd::OptionalFunction, cmd::ScanInformation, cmd::Dtmf})
        hints << menu_.items[tag]->statusTip();
    const TALL& all = db_.Core.All;
    cxTree_->Build(all.AppTitle, hints, label5_->text(), all.ChannelCount);
}

void TfMainFrm::FitTreePanel() {
    cxTree_->expandAll();
    // The width covers the widest node, both frames, a scrollbar and 8 pixels, kept between 200
    // and 320; for example, content 250 with frame 1 and a 17-pixel scrollbar gives 277. The
    // editor area gets the rest, but at least 100.
    const int wanted = cxTree_->ContentWidth() + 2 * cxTree_->frameWidth() +
                       cxTree_->verticalScrollBar()->sizeHint().width() + 8;
    const int width = qBound(200, wanted, 320);
    splitter1_->setSizes({width, qMax(splitter1_->width() - width, 100)});
}

void TfMainFrm::RefreshViews(int kind) {
    switch (kind) {
    // Kind 0 only moves the channel table to the current channel. Kind 1 closes every editor,
    // destroys the channel table, reloads an open channel editor and opens a new table. Kind 2
    // only reloads the channel editor.
    case 0:
        if (TEditorWindow* table = editors_->Find(cmd::ChannelInformation))
            table->ShowChannelRow(db_.Core.All.CurrentChannel);
        break;
    case 1:
        editors_->CloseAll();
        editors_->DestroyNow(cmd::ChannelInformation);
        if (TEditorWindow* edit = editors_->Find(cmd::ChannelEdit)) edit->LoadChannel();
        editors_->Open(cmd::ChannelInformation);
        break;
    case 2:
        if (TEditorWindow* edit = editors_->Find(cmd::ChannelEdit)) edit->LoadChannel();
        break;
    default:
        break;
    }
}

void TfMainFrm::SelectChannel(int kind) {
    cxTree_->SelectChannelNode(db_.Core.All.CurrentChannel);
    // The tree always selects the current channel's node, and only kind 2 also reloads the channel
    // editor.
    if (kind == 2)
        if (TEditorWindow* edit = editors_->Find(cmd::ChannelEdit)) edit->LoadChannel();
}

void TfMainFrm::EndInCellEditing() {
    if (TEditorWindow* table = editors_->Find(cmd::ChannelInformation)) table->EndInCellEditing();
}

void TfMainFrm::ShowStatusNote(const QString& text) {
    mainBar_->ShowNote(text);
}

void TfMainFrm::DocumentReplaced() {
    // the start builds its views itself, in its own order
    if (!started_) return;
    RebuildTree();
    StatusRefresh();
    // Kind 1 rebuilds the editor windows for the new image.
    RefreshViews(1);
}

void TfMainFrm::ReadFromRadio() {
    // a completed read replaces the document and starts a fresh history, as Open does
    if (!files_.OfferSave()) return;
    TfReadRadio dialog(db_.Document, db_.Messages, LanguageFile(), this);
    desktop_.RunDialog(dialog);
}

void TfMainFrm::WriteToRadio() {
    // Unlike reading, writing asks nothing before its dialog opens.
    TfWriteRadio dialog(db_.Document, db_.Messages, LanguageFile(), this);
    desktop_.RunDialog(dialog);
}

void TfMainFrm::ChooseCommunicationPort() {
    TfSetPort dialog(db_.Core.All, desktop_.PresentPortDetails(), LanguageFile(), this);
    desktop_.RunDialog(dialog);
}

void TfMainFrm::ChooseModel() {
    TModelChoiceDialog dialog(db_.Core, DialogLanguageFile(), this);
    desktop_.RunDialog(dialog);
    // ChangeModel runs only when the dialog was confirmed, and it can still ask about unsaved
    // edits.
    if (dialog.Confirmed()) ChangeModel(dialog.ModelName(), dialog.BandText());
}

void TfMainFrm::EmbeddedMessage() {
    TEmbeddedMessageDialog dialog(DialogLanguageFile(), this);
    desktop_.RunDialog(dialog);
}

QString TfMainFrm::DialogLanguageFile() const {
    // With language index 0, the dialogs get an empty file name instead of the language file.
    return db_.Core.All.LanguageIndex > 0 ? LanguageFile() : QString();
}

void TfMainFrm::Print() {
    print_.Print();
}

void TfMainFrm::PrintPreview() {
    print_.Preview();
}

void TfMainFrm::ExportPdf() {
    print_.ExportPdf();
}

bool TfMainFrm::ChangeModel(const QString& modelName, const QString& bandText) {
    TCore& core = db_.Core;
    // An unmodified document changes model without asking; otherwise any answer but Yes keeps the
    // current model. A model name that is not in MacList also returns false, and files_.New
    // decides the rest from the model code and the band code.
    if (db_.Document.IsModified() && ShowMessage(db_.Messages.Confirmation, db_.Messages.ClearData,
                                                 msgbox::Question) != msgbox::Yes)
        return false;
    const TMacType* entry = core.MacList.FindByName(modelName);
    if (!entry) return false;
    return files_.New(entry->Code, core.FrqList.CodeOf(bandText));
}

void TfMainFrm::ChooseLanguage() {
    TALL& all = db_.Core.All;
    QStringList displayNames, languages;
    db_.SysInfo.LanguageLists(all.LanguageName, displayNames, languages);
    TfSetLanguage dialog(all, displayNames, languages, this);
    desktop_.RunDialog(dialog);
    if (!dialog.LanguageChanged()) return;
    // The new language's messages load before the form, the status bar and the tree are redone.
    db_.LoadMessages();
    TranslateMainForm();
    StatusRefresh();
    // Every editor closes here; only the channel table is opened again below.
    editors_->CloseAll();
    RebuildTree();
    FitTreePanel();
    // the edits stay, and are still offered for saving
    editors_->Open(cmd::ChannelInformation);
    ReportLanguageFile();
}

void TfMainFrm::ReportLanguageFile() {
    // Nothing is shown when the language file reported no problem.
    if (const QString& problem = db_.LanguageFileProblem(); !problem.isEmpty())
        ShowMessage(db_.Messages.Confirmation, problem, msgbox::Information);
}

void TfMainFrm::ShowHelp() {
    const TLanguage& m = db_.Messages;
    const QString file = HelpFile(db_.Core.All);
    if (file.isEmpty()) {
        const QString wanted = QDir::toNativeSeparators(WantedHelpFile(db_.Core.All));
        // The message names the HTML guide that was looked for in the current language, with
        // native separators.
        ShowMessage(m.Confirmation, QString(m.HelpMissing).arg(wanted), msgbox::Information);
    } else {
        // the answer may come after this window has gone
        const auto noBrowser = [self = QPointer<TfMainFrm>(this), file] {
            // The QPointer becomes null once the window is destroyed, so an answer that comes late
            // shows nothing.
            if (!self) return;
            const TLanguage& m = self->db_.Messages;
            ShowMessage(m.Confirmation, QString(m.NoBrowser).arg(QDir::toNativeSeparators(file)),
                        msgbox::Information);
        };
        if (!desktop_.OpenUrl(QUrl::fromLocalFile(file), noBrowser)) noBrowser();
    }
}

void TfMainFrm::ShowAbout() {
    TfFrmAbout about(db_.Core.All, LanguageFile(), this);
    desktop_.RunDialog(about);
}

void TfMainFrm::ToggleTree() {
    // Shows the tree when it is hidden and hides it when it is shown.
    pTree_->setVisible(pTree_->isHidden());
}

void TfMainFrm::HideTree() {
    pTree_->hide();
}

void TfMainFrm::ToggleToolbar() {
    // The toolbar follows the item's checked state instead of flipping, so the item and the bar
    // never disagree.
    pBar_->setVisible(menu_.items[cmd::Toolbar]->isChecked());
}

void TfMainFrm::ToggleStatusBar() {
    mainBar_->setVisible(menu_.items[cmd::StatusBar]->isChecked());
}
