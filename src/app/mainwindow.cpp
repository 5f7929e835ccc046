#include "mainwindow.h"

#include "aboutbox.h"
#include "applicationstate.h"
#include "caption.h"
#include "commandnames.h"
#include "desktop.h"
#include "editorwindows.h"
#include "filedrop.h"
#include "filetools.h"
#include "helpfile.h"
#include "navtree.h"
#include "portchoice.h"
#include "recentfiles.h"
#include "statuspanels.h"

#include "editors/editorwindow.h"
#include "editors/embeddedmessagedialog.h"
#include "editors/modelchoicedialog.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18nui/languagedialog.h"
#include "i18nui/msgbox.h"
#include "i18nui/translate.h"
#include "linkui/portwindow.h"
#include "linkui/readradiowindow.h"
#include "linkui/writeradiowindow.h"
#include "model/catalogue.h"
#include "model/channelselection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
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

namespace {

// The language file keys of the two texts the main window shows outside its components:
// the port panel's prefix and the channel nodes' prefix.
const QString kSection = QLatin1String(langkey::MainWindow);
const QString kPortPrefixKey = QStringLiteral("lCom.Caption");
const QString kChannelPrefixKey = QStringLiteral("Label5.Caption");

} // namespace

TMainWindow::TMainWindow(TApplicationState& state, TDesktop& desktop, QWidget* parent)
    : QMainWindow(parent), state_(state), desktop_(desktop), files_(state, desktop, this),
      print_(state, desktop, this), portPrefix_(QStringLiteral("Port: ")),
      channelPrefix_(QStringLiteral("No. - ")) {
    setObjectName(QLatin1String(langkey::MainWindow));
    setWindowTitle(TCatalogue::BuiltIn().AppTitle());
    BuildComponents();
    ConnectViews();
    ConnectDesktopFiles();
}

TMainWindow::~TMainWindow() {
    // The editor windows go while this window is still whole (a field losing the focus
    // as they go must find what it talks to); then the document and the selection, which
    // outlive this window, no longer reach what is left of it.
    editors_->DestroyAll();
    disconnect(&state_.Document, nullptr, this, nullptr);
    disconnect(&state_.Selection, nullptr, this, nullptr);
}

void TMainWindow::BuildComponents() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("pBar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->toggleViewAction()->setVisible(false);
    addToolBar(toolbar_);
    setContextMenuPolicy(Qt::PreventContextMenu);
    menu_ = BuildMainMenu(*this, toolbar_);
    undoCaption_ = Action(command::Undo)->text();
    redoCaption_ = Action(command::Redo)->text();

    treePanel_ = new QWidget(this);
    treePanel_->setObjectName(QStringLiteral("pTree"));
    treeHide_ = new QToolButton(treePanel_);
    treeHide_->setObjectName(QStringLiteral("TreeHide"));
    treeHide_->setText(QStringLiteral("X"));
    treeHide_->setAutoRaise(true);
    tree_ = new TNavTree(treePanel_);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addStretch(1);
    header->addWidget(treeHide_);
    auto* treeLayout = new QVBoxLayout(treePanel_);
    treeLayout->setContentsMargins(2, 0, 0, 2);
    treeLayout->setSpacing(0);
    treeLayout->addLayout(header);
    treeLayout->addWidget(tree_);

    documentArea_ = new QMdiArea(this);
    documentArea_->setObjectName(QStringLiteral("ClientArea"));
    editors_ = new TEditorWindows(documentArea_, *this, this);

    treeAndDocuments_ = new QSplitter(Qt::Horizontal, this);
    treeAndDocuments_->setObjectName(QStringLiteral("Splitter1"));
    treeAndDocuments_->addWidget(treePanel_);
    treeAndDocuments_->addWidget(documentArea_);
    treeAndDocuments_->setStretchFactor(0, 0);
    treeAndDocuments_->setStretchFactor(1, 1);
    treeAndDocuments_->setCollapsible(1, false);
    treeAndDocuments_->setSizes({210, 1000});
    setCentralWidget(treeAndDocuments_);

    statusPanels_ = new TStatusPanels(this);
    setStatusBar(statusPanels_);

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("Timer"));
    clock_->setInterval(1000);
}

void TMainWindow::ConnectViews() {
    connect(treeHide_, &QToolButton::clicked, this, &TMainWindow::HideTree);
    TChannelSelection& selection = state_.Selection;
    connect(tree_, &TNavTree::channelClicked, &selection, &TChannelSelection::Select);
    connect(&selection, &TChannelSelection::currentChanged, tree_, &TNavTree::SelectChannelNode);
    connect(clock_, &QTimer::timeout, this, &TMainWindow::ShowTime);

    TDocument& document = state_.Document;
    connect(&document, &TDocument::replaced, this, &TMainWindow::DocumentReplaced);
    connect(&document, &TDocument::fileNameChanged, this, &TMainWindow::StatusRefresh);
    connect(&document, &TDocument::modifiedChanged, this, &TMainWindow::StatusRefresh);
    connect(&document, &TDocument::historyChanged, this, &TMainWindow::UpdateUndoItems);
}

TDocument& TMainWindow::Document() {
    return state_.Document;
}

TChannelSelection& TMainWindow::Selection() {
    return state_.Selection;
}

void TMainWindow::Translate(TTextSource& source) {
    TranslateForm(this, source, true);
    portPrefix_ = source.Text(kSection, kPortPrefixKey, portPrefix_);
    channelPrefix_ = source.Text(kSection, kChannelPrefixKey, channelPrefix_);
}

void TMainWindow::TranslateMainForm() {
    // the items show their plain captions while the language file replaces them, so that
    // a file without these keys leaves the captions, not "Undo RX Frequency, channel 3"
    Action(command::Undo)->setText(undoCaption_);
    Action(command::Redo)->setText(redoCaption_);
    TLanguageFileSource texts(LanguageFile());
    Translate(texts);
    undoCaption_ = Action(command::Undo)->text();
    redoCaption_ = Action(command::Redo)->text();
    UpdateUndoItems();
}

void TMainWindow::UpdateUndoItems() {
    const TDocument& document = state_.Document;
    const auto show = [](QAction* item, const QString& caption, bool can, const QString& what) {
        item->setEnabled(can);
        item->setText(can && !what.isEmpty() ? caption + u' ' + what : caption);
    };
    show(Action(command::Undo), undoCaption_, document.CanUndo(), document.UndoText());
    show(Action(command::Redo), redoCaption_, document.CanRedo(), document.RedoText());
}

void TMainWindow::ConnectDesktopFiles() {
    QAction* saveAs = Action(command::SaveAs);
    auto* fileMenu = findChild<QMenu*>(QStringLiteral("nFile"));
    const QList<QAction*> fileItems = fileMenu->actions();
    recent_ = new TRecentFiles(fileMenu, fileItems.value(fileItems.indexOf(saveAs) + 1),
                               state_.Settings.RecentFiles, TSysInfo::MaxRecentFiles,
                               state_.Messages, this);
    if (!recent_->Files().isEmpty())
        desktop_.SetLastFolder(QFileInfo(recent_->Files().constFirst()).absolutePath());
    connect(recent_, &TRecentFiles::openRequested, this, &TMainWindow::OpenFileNamed);
    connect(new TFileDrop(this), &TFileDrop::dropped, this, &TMainWindow::OpenFileNamed);
}

void TMainWindow::OpenFileNamed(const QString& path) {
    // as before any command: a cell still being edited belongs to the image it was typed
    // into, and is offered for saving with it, not stored into the file opened next
    EndInCellEditing();
    files_.OpenFile(path);
}

const TCatalogue& TMainWindow::Catalogue() const {
    return TCatalogue::BuiltIn();
}

const TLanguage& TMainWindow::Messages() const {
    return state_.Messages;
}

QString TMainWindow::LanguageFile() const {
    return state_.LanguageFile();
}

bool TMainWindow::event(QEvent* event) {
    // menu hints feed the navigation tree; shown in the status bar they would cover the
    // clock and the port panels
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void TMainWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        StartUp();
    }
    QMainWindow::showEvent(event);
}

void TMainWindow::StartUp() {
    TAppSettings& settings = state_.Settings;
    background_ = QPixmap(QStringLiteral(":/pictures/pic.svg"));
    documentArea_->setBackground(QBrush(background_));
    Action(command::TestOnline)->setVisible(TCatalogue::BuiltIn().OnlineTest());
    state_.Document.NewImage(desktop_.Now());

    const QStringList ports = desktop_.PresentPorts();
    settings.PortName = ChoosePort(settings.PortName, ports, [this](const QString& name) {
                            return desktop_.PortExists(name);
                        }).portName;

    if (Translating()) TranslateMainForm();
    RebuildTree();
    FitTreePanel();
    setWindowTitle(TCatalogue::BuiltIn().AppTitle());
    StatusRefresh();
    editors_->Open(TEditorKind::ChannelTable);
    started_ = true;
    tree_->expandAll();
    tree_->setCurrentItem(tree_->topLevelItem(0));
    clock_->start();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    // a value typed but not yet committed belongs to the document the exit asks about
    EndInCellEditing();
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    if (!MayClose()) {
        event->ignore();
        return;
    }
    SaveSettings();
    event->accept();
}

bool TMainWindow::MayClose() {
    const TLanguage& m = state_.Messages;
    if (ShowMessage(m.Confirmation, m.ExitProgram, msgbox::Question) != msgbox::Yes) return false;
    // unsaved edits stop the exit unless they were saved or the user gave them up
    return files_.OfferSave();
}

void TMainWindow::SaveSettings() {
    clock_->stop();
    state_.SaveConfiguration(recent_->Files());
}

void TMainWindow::ShowTime() {
    statusPanels_->Tick(desktop_.Now());
}

void TMainWindow::RefreshCaption() {
    setWindowTitle(WindowCaption(TCatalogue::BuiltIn().AppTitle(), files_.FileName(),
                                 state_.Document.IsModified()));
}

void TMainWindow::StatusRefresh() {
    const TModelIdentity& model = state_.Document.Model();
    statusPanels_->Refresh(desktop_.Now(), portPrefix_ + state_.Settings.PortName, model.name,
                           model.bandText);
    RefreshCaption();
    // the file the caption names is the newest of the recent files
    const QString& file = files_.FileName();
    if (!file.isEmpty()) {
        recent_->Add(file);
        desktop_.SetLastFolder(QFileInfo(file).absolutePath());
    }
}

void TMainWindow::RebuildTree() {
    QList<QAction*> nodes;
    for (const char* name :
         {command::RadioInformation, command::ChannelInformation, command::KeyFunction,
          command::VoxFunction, command::OptionalFunction, command::ScanInformation, command::Dtmf})
        nodes << Action(name);
    tree_->Build(TCatalogue::BuiltIn().AppTitle(), nodes, Action(command::ChannelEdit),
                 channelPrefix_, state_.Document.Model().channelCount);
}

void TMainWindow::FitTreePanel() {
    tree_->expandAll();
    const int wanted = tree_->ContentWidth() + 2 * tree_->frameWidth() +
                       tree_->verticalScrollBar()->sizeHint().width() + 8;
    const int width = qBound(200, wanted, 320);
    treeAndDocuments_->setSizes({width, qMax(treeAndDocuments_->width() - width, 100)});
}

void TMainWindow::EndInCellEditing() {
    if (TEditorWindow* table = editors_->Find(TEditorKind::ChannelTable)) table->EndInCellEditing();
}

void TMainWindow::ShowStatusNote(const QString& text) {
    statusPanels_->ShowNote(text);
}

void TMainWindow::DocumentReplaced() {
    // the start builds its views itself, in its own order
    if (!started_) return;
    RebuildTree();
    tree_->SelectChannelNode(state_.Selection.Current());
    StatusRefresh();
    if (!editors_->Find(TEditorKind::ChannelTable)) editors_->Open(TEditorKind::ChannelTable);
}

void TMainWindow::NewDocument() {
    files_.New();
}

void TMainWindow::OpenDocument() {
    files_.Open();
}

void TMainWindow::SaveDocument() {
    files_.Save();
}

void TMainWindow::SaveDocumentAs() {
    files_.SaveAs();
}

void TMainWindow::ImportChannels() {
    TFileTools(*this, desktop_, this).ImportChannels();
}

void TMainWindow::ExportChannels() {
    TFileTools(*this, desktop_, this).ExportChannels();
}

void TMainWindow::CompareWith() {
    TFileTools(*this, desktop_, this).CompareWith();
}

void TMainWindow::OpenBackupFolder() {
    TFileTools(*this, desktop_, this).OpenBackupFolder();
}

void TMainWindow::Exit() {
    close();
}

void TMainWindow::Undo() {
    state_.Document.Undo();
}

void TMainWindow::Redo() {
    state_.Document.Redo();
}

void TMainWindow::OpenEditorWindow(TEditorKind kind) {
    editors_->Open(kind);
}

void TMainWindow::ReadFromRadio() {
    // a completed read replaces the document and starts a fresh history, as Open does
    if (!files_.OfferSave()) return;
    TReadRadioWindow dialog(state_.Document, {state_.Messages, LanguageFile(), Translating()},
                            LinkSettings(), this);
    desktop_.RunDialog(dialog);
}

void TMainWindow::WriteToRadio() {
    TAppSettings& settings = state_.Settings;
    TWriteRadioWindow dialog(state_.Document, {state_.Messages, LanguageFile(), Translating()},
                             LinkSettings(), {settings.CheckBeforeWrite, settings.VerifyAfterWrite},
                             this);
    desktop_.RunDialog(dialog);
    settings.CheckBeforeWrite = dialog.ChosenOptions().checkBefore;
    settings.VerifyAfterWrite = dialog.ChosenOptions().verifyAfter;
}

TLinkSettings TMainWindow::LinkSettings() const {
    return {state_.Settings.PortName, state_.Settings.BaudRate, linkTimings_};
}

void TMainWindow::ChooseCommunicationPort() {
    TPortWindow dialog(state_.Settings.PortName, desktop_.PresentPortDetails(), LanguageFile(),
                       Translating(), this);
    desktop_.RunDialog(dialog);
    if (dialog.result() == QDialog::Accepted) state_.Settings.PortName = dialog.ChosenPort();
    StatusRefresh();
}

void TMainWindow::ChooseModel() {
    TModelChoiceDialog dialog(state_.Document.Model(), DialogLanguageFile(), this);
    desktop_.RunDialog(dialog);
    if (dialog.Confirmed()) ChangeModel(dialog.ModelName(), dialog.BandText());
}

void TMainWindow::EmbeddedMessage() {
    TEmbeddedMessageDialog dialog(DialogLanguageFile(), this);
    desktop_.RunDialog(dialog);
}

bool TMainWindow::Translating() const {
    return state_.Translating();
}

QString TMainWindow::DialogLanguageFile() const {
    return Translating() ? LanguageFile() : QString();
}

void TMainWindow::Print() {
    print_.Print();
}

void TMainWindow::PrintPreview() {
    print_.Preview();
}

void TMainWindow::ExportPdf() {
    print_.ExportPdf();
}

bool TMainWindow::ChangeModel(const QString& modelName, const QString& bandText) {
    const TCatalogue& catalogue = TCatalogue::BuiltIn();
    if (state_.Document.IsModified() &&
        ShowMessage(state_.Messages.Confirmation, state_.Messages.ClearData, msgbox::Question) !=
            msgbox::Yes)
        return false;
    const TMacType* entry = catalogue.Models().FindByName(modelName);
    if (!entry) return false;
    return files_.New(entry->Code, catalogue.Bands().CodeOf(bandText));
}

void TMainWindow::ChooseLanguage() {
    TAppSettings& settings = state_.Settings;
    QStringList displayNames, languages;
    state_.SysInfo.LanguageLists(settings.LanguageName, displayNames, languages);
    TLanguageDialog dialog({settings.LanguageName, settings.LanguageIndex}, DialogLanguageFile(),
                           displayNames, languages, this);
    desktop_.RunDialog(dialog);
    if (!dialog.Chosen()) return;
    settings.LanguageName = dialog.Chosen()->name;
    settings.LanguageIndex = dialog.Chosen()->index;
    state_.LoadMessages();
    TranslateMainForm();
    StatusRefresh();
    // the editor windows translate themselves as they are made
    editors_->CloseAll();
    RebuildTree();
    FitTreePanel();
    // the edits stay, and are still offered for saving
    editors_->Open(TEditorKind::ChannelTable);
    ReportLanguageFile();
}

void TMainWindow::ReportLanguageFile() {
    if (const QString& problem = state_.LanguageFileProblem(); !problem.isEmpty())
        ShowMessage(state_.Messages.Confirmation, problem, msgbox::Information);
}

void TMainWindow::ShowHelp() {
    const TLanguage& m = state_.Messages;
    const QString file = HelpFile(state_.Settings);
    if (file.isEmpty()) {
        const QString wanted = QDir::toNativeSeparators(WantedHelpFile(state_.Settings));
        ShowMessage(m.Confirmation, QString(m.HelpMissing).arg(wanted), msgbox::Information);
    } else {
        // the answer may come after this window has gone
        const auto noBrowser = [self = QPointer<TMainWindow>(this), file] {
            if (!self) return;
            const TLanguage& m = self->state_.Messages;
            ShowMessage(m.Confirmation, QString(m.NoBrowser).arg(QDir::toNativeSeparators(file)),
                        msgbox::Information);
        };
        if (!desktop_.OpenUrl(QUrl::fromLocalFile(file), noBrowser)) noBrowser();
    }
}

void TMainWindow::ShowAbout() {
    TAboutBox about(TCatalogue::BuiltIn().AppTitle(), LanguageFile(), this);
    desktop_.RunDialog(about);
}

void TMainWindow::ToggleTree() {
    treePanel_->setVisible(treePanel_->isHidden());
}

void TMainWindow::HideTree() {
    treePanel_->hide();
}

void TMainWindow::ToggleToolbar() {
    toolbar_->setVisible(Action(command::Toolbar)->isChecked());
}

void TMainWindow::ToggleStatusBar() {
    statusPanels_->setVisible(Action(command::StatusBar)->isChecked());
}

void TMainWindow::CascadeWindows() {
    editors_->Cascade();
}

void TMainWindow::TileWindowsHorizontally() {
    editors_->TileHorizontally();
}

void TMainWindow::TileWindowsVertically() {
    editors_->TileVertically();
}

void TMainWindow::ArrangeIcons() {
    editors_->ArrangeIcons();
}

void TMainWindow::CloseAllWindows() {
    editors_->CloseAll();
}
