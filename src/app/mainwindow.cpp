#include "mainwindow.h"

#include "aboutbox.h"
#include "applicationstate.h"
#include "caption.h"
#include "checkpanel.h"
#include "desktop.h"
#include "editorwindows.h"
#include "filedrop.h"
#include "filetools.h"
#include "helpfile.h"
#include "navtree.h"
#include "portchoice.h"
#include "recentfiles.h"
#include "startpanel.h"
#include "statuspanels.h"

#include "editors/editorwindow.h"
#include "editors/embeddedmessagedialog.h"
#include "editors/modelchoicedialog.h"
#include "i18n/checktexts.h"
#include "i18n/currentlanguage.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18n/windowtexts.h"
#include "i18nui/languagedialog.h"
#include "i18nui/msgbox.h"
#include "i18nui/translate.h"
#include "linkui/fleetwindow.h"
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
const QString kPortPrefix = QStringLiteral("Port: ");
const QString kChannelPrefix = QStringLiteral("No. - ");

} // namespace

MainWindow::MainWindow(ApplicationState& state, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), state_(state), desktop_(desktop), files_(state, desktop, this),
      print_(state, desktop, this), portPrefix_(kPortPrefix), channelPrefix_(kChannelPrefix) {
    setObjectName(QLatin1String(langkey::MainWindow));
    setWindowTitle(Catalogue::BuiltIn().AppTitle());
    BuildComponents();
    ConnectViews();
    ConnectDesktopFiles();
}

MainWindow::~MainWindow() {
    // The editor windows go while this window is still whole (a field losing the focus
    // as they go must find what it talks to); then the document and the selection, which
    // outlive this window, no longer reach what is left of it.
    editors_->DestroyAll();
    disconnect(&state_.document, nullptr, this, nullptr);
    disconnect(&state_.Selection, nullptr, this, nullptr);
    disconnect(&state_.language, nullptr, this, nullptr);
    disconnect(&state_.settings, nullptr, this, nullptr);
}

void MainWindow::BuildComponents() {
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
    tree_ = new NavTree(treePanel_);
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
    editors_ = new EditorWindows(documentArea_, *this, this);

    treeAndDocuments_ = new QSplitter(Qt::Horizontal, this);
    treeAndDocuments_->setObjectName(QStringLiteral("Splitter1"));
    treeAndDocuments_->addWidget(treePanel_);
    // the first steps stand above the document area until the user has a document
    startPanel_ =
        new StartPanel({Action(command::CommunicationPort), Action(command::ReadFromRadio),
                        Action(command::Open), Action(command::WriteToRadio)},
                       this);
    auto* documents = new QWidget(this);
    auto* documentsLayout = new QVBoxLayout(documents);
    documentsLayout->setContentsMargins(0, 0, 0, 0);
    documentsLayout->setSpacing(0);
    documentsLayout->addWidget(startPanel_);
    documentsLayout->addWidget(documentArea_, 1);
    treeAndDocuments_->addWidget(documents);
    treeAndDocuments_->setStretchFactor(0, 0);
    treeAndDocuments_->setStretchFactor(1, 1);
    treeAndDocuments_->setCollapsible(1, false);
    treeAndDocuments_->setSizes({210, 1000});
    setCentralWidget(treeAndDocuments_);

    checkPanel_ = new CheckPanel(state_.document, this);
    checkPanel_->toggleViewAction()->setVisible(false);
    addDockWidget(Qt::BottomDockWidgetArea, checkPanel_);
    checkPanel_->hide();

    statusPanels_ = new StatusPanels(this);
    setStatusBar(statusPanels_);

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("Timer"));
    clock_->setInterval(1000);
}

void MainWindow::ConnectViews() {
    connect(treeHide_, &QToolButton::clicked, this, &MainWindow::HideTree);
    ChannelSelection& selection = state_.Selection;
    connect(tree_, &NavTree::channelClicked, &selection, &ChannelSelection::Select);
    connect(&selection, &ChannelSelection::currentChanged, tree_, &NavTree::SelectChannelNode);
    connect(clock_, &QTimer::timeout, this, &MainWindow::ShowTime);

    Document& document = state_.document;
    connect(&document, &Document::replaced, this, &MainWindow::DocumentReplaced);
    connect(&document, &Document::fileNameChanged, this, &MainWindow::StatusRefresh);
    connect(&document, &Document::fileNameChanged, this, [this] {
        if (!state_.document.FileName().isEmpty()) startPanel_->hide();
    });
    connect(&document, &Document::modifiedChanged, this, &MainWindow::StatusRefresh);
    connect(&document, &Document::historyChanged, this, &MainWindow::UpdateUndoItems);
    connect(checkPanel_, &CheckPanel::channelChosen, this, &MainWindow::OpenCheckedChannel);
    connect(checkPanel_, &CheckPanel::settingChosen, this, &MainWindow::OpenCheckedSetting);
    connect(&state_.settings, &ApplicationSettings::portNameChanged, this,
            &MainWindow::StatusRefresh);
    connect(&state_.language, &CurrentLanguage::changed, this, &MainWindow::LanguageChanged);
}

Document& MainWindow::document() {
    return state_.document;
}

ChannelSelection& MainWindow::Selection() {
    return state_.Selection;
}

void MainWindow::Translate(TextSource& source) {
    TranslateForm(this, source, true);
    portPrefix_ = source.Text(kSection, kPortPrefixKey, kPortPrefix);
    channelPrefix_ = source.Text(kSection, kChannelPrefixKey, kChannelPrefix);
}

void MainWindow::TranslateMainForm() {
    // the items show their plain captions while the language file replaces them, so that
    // a file without these keys leaves the captions, not "Undo RX Frequency, channel 3"
    Action(command::Undo)->setText(undoCaption_);
    Action(command::Redo)->setText(redoCaption_);
    const CurrentLanguage& language = state_.language;
    WindowTextSource texts(language.texts());
    Translate(texts);
    checkPanel_->SetTexts(language.texts());
    undoCaption_ = Action(command::Undo)->text();
    redoCaption_ = Action(command::Redo)->text();
    UpdateUndoItems();
}

void MainWindow::UpdateUndoItems() {
    const Document& document = state_.document;
    const auto show = [](QAction* item, const QString& caption, bool can, const QString& what) {
        item->setEnabled(can);
        item->setText(can && !what.isEmpty() ? caption + u' ' + what : caption);
    };
    show(Action(command::Undo), undoCaption_, document.CanUndo(), document.UndoText());
    show(Action(command::Redo), redoCaption_, document.CanRedo(), document.RedoText());
}

void MainWindow::ConnectDesktopFiles() {
    QAction* saveAs = Action(command::SaveAs);
    auto* fileMenu = findChild<QMenu*>(QStringLiteral("nFile"));
    const QList<QAction*> fileItems = fileMenu->actions();
    recent_ = new RecentFiles(fileMenu, fileItems.value(fileItems.indexOf(saveAs) + 1),
                              state_.settings, state_.language, this);
    if (!recent_->Files().isEmpty())
        desktop_.SetLastFolder(QFileInfo(recent_->Files().constFirst()).absolutePath());
    connect(recent_, &RecentFiles::openRequested, this, &MainWindow::OpenFileNamed);
    connect(new FileDrop(this), &FileDrop::dropped, this, &MainWindow::OpenFileNamed);
}

void MainWindow::OpenFileNamed(const QString& path) {
    // as before any command: a cell still being edited belongs to the image it was typed
    // into, and is offered for saving with it, not stored into the file opened next
    EndInCellEditing();
    files_.OpenFile(path);
}

const Catalogue& MainWindow::catalogue() const {
    return Catalogue::BuiltIn();
}

const Language& MainWindow::Messages() const {
    return state_.language.messages();
}

const CurrentLanguage& MainWindow::language() const {
    return state_.language;
}

bool MainWindow::event(QEvent* event) {
    // menu hints feed the navigation tree; shown in the status bar they would cover the
    // clock and the port panels
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        StartUp();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::StartUp() {
    ApplicationSettings& settings = state_.settings;
    background_ = QPixmap(QStringLiteral(":/pictures/pic.svg"));
    documentArea_->setBackground(QBrush(background_));
    Action(command::TestOnline)->setVisible(Catalogue::BuiltIn().OnlineTest());
    state_.document.NewImage(desktop_.Now());

    const QStringList ports = desktop_.PresentPorts();
    settings.setPortName(ChoosePort(settings.portName(), ports, [this](const QString& name) {
                             return desktop_.PortExists(name);
                         }).portName);

    if (state_.language.isChosen()) TranslateMainForm();
    RebuildTree();
    FitTreePanel();
    setWindowTitle(Catalogue::BuiltIn().AppTitle());
    StatusRefresh();
    editors_->Open(EditorKind::ChannelTable);
    started_ = true;
    tree_->expandAll();
    tree_->setCurrentItem(tree_->topLevelItem(0));
    clock_->start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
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

bool MainWindow::MayClose() {
    const Language& m = state_.language.messages();
    if (ShowMessage(m.confirmationTitle, m.exitProgram, BoxKind::Question) != Answer::Yes) return false;
    // unsaved edits stop the exit unless they were saved or the user gave them up
    return files_.OfferSave();
}

void MainWindow::SaveSettings() {
    clock_->stop();
    state_.SaveConfiguration();
}

void MainWindow::ShowTime() {
    statusPanels_->Tick(desktop_.Now());
}

void MainWindow::RefreshCaption() {
    setWindowTitle(WindowCaption(Catalogue::BuiltIn().AppTitle(), files_.FileName(),
                                 state_.document.IsModified()));
}

void MainWindow::StatusRefresh() {
    const ModelIdentity& model = state_.document.Model();
    statusPanels_->Refresh(desktop_.Now(), portPrefix_ + state_.settings.portName(), model.name,
                           model.bandText);
    RefreshCaption();
    // the file the caption names is the newest of the recent files
    const QString& file = files_.FileName();
    if (!file.isEmpty()) {
        state_.settings.addRecentFile(file);
        desktop_.SetLastFolder(QFileInfo(file).absolutePath());
    }
}

void MainWindow::RebuildTree() {
    QList<QAction*> nodes;
    for (const char* name :
         {command::RadioInformation, command::ChannelInformation, command::KeyFunction,
          command::VoxFunction, command::OptionalFunction, command::ScanInformation, command::Dtmf})
        nodes << Action(name);
    tree_->Build(Catalogue::BuiltIn().AppTitle(), nodes, Action(command::ChannelEdit),
                 channelPrefix_, state_.document.Model().channelCount);
}

void MainWindow::FitTreePanel() {
    tree_->expandAll();
    const int wanted = tree_->ContentWidth() + 2 * tree_->frameWidth() +
                       tree_->verticalScrollBar()->sizeHint().width() + 8;
    const int width = qBound(200, wanted, 320);
    treeAndDocuments_->setSizes({width, qMax(treeAndDocuments_->width() - width, 100)});
}

void MainWindow::EndInCellEditing() {
    if (EditorWindow* table = editors_->Find(EditorKind::ChannelTable)) table->EndInCellEditing();
}

void MainWindow::ShowStatusNote(const QString& text) {
    statusPanels_->ShowNote(text);
}

void MainWindow::DocumentReplaced() {
    // the start builds its views itself, in its own order
    if (!started_) return;
    RebuildTree();
    tree_->SelectChannelNode(state_.Selection.Current());
    StatusRefresh();
    if (!editors_->Find(EditorKind::ChannelTable)) editors_->Open(EditorKind::ChannelTable);
    // a file the radio may not take says so at once
    if (CountFindings(checkPanel_->Findings(), CheckSeverity::Error) > 0) ShowCheckPanel();
}

void MainWindow::ShowCheckPanel() {
    checkPanel_->show();
    checkPanel_->raise();
}

void MainWindow::OpenCheckedChannel(int channel) {
    state_.Selection.Select(channel);
    OpenEditorWindow(EditorKind::ChannelEdit);
}

void MainWindow::OpenCheckedSetting(const QString& setting) {
    static const std::pair<const char*, EditorKind> kWindows[] = {
        {langkey::KeyFunctions, EditorKind::KeyFunction},
        {langkey::OptionalFunctions, EditorKind::OptionalFunction},
        {langkey::Vox, EditorKind::VoxFunction},
        {langkey::Scan, EditorKind::ScanInformation},
        {langkey::Dtmf, EditorKind::Dtmf},
        {langkey::RadioInformation, EditorKind::RadioInformation},
    };
    const QString window = SettingWindow(setting);
    for (const auto& [section, kind] : kWindows)
        if (window == QLatin1String(section)) OpenEditorWindow(kind);
}

void MainWindow::NewDocument() {
    files_.New();
}

void MainWindow::OpenDocument() {
    files_.Open();
}

void MainWindow::SaveDocument() {
    files_.Save();
}

void MainWindow::SaveDocumentAs() {
    files_.SaveAs();
}

void MainWindow::ImportChannels() {
    FileTools(*this, desktop_, this).ImportChannels();
}

void MainWindow::ExportChannels() {
    FileTools(*this, desktop_, this).ExportChannels();
}

void MainWindow::CompareWith() {
    FileTools(*this, desktop_, this).CompareWith();
}

void MainWindow::OpenBackupFolder() {
    FileTools(*this, desktop_, this).OpenBackupFolder();
}

void MainWindow::Exit() {
    close();
}

void MainWindow::Undo() {
    state_.document.Undo();
}

void MainWindow::Redo() {
    state_.document.Redo();
}

void MainWindow::OpenEditorWindow(EditorKind kind) {
    editors_->Open(kind);
}

void MainWindow::ReadFromRadio() {
    // a completed read replaces the document and starts a fresh history, as Open does
    if (!files_.OfferSave()) return;
    ApplicationSettings& settings = state_.settings;
    ReadRadioWindow dialog(state_.document, state_.language, linkSettings(), settings.readTwice(),
                           this);
    desktop_.RunDialog(dialog);
    settings.setReadTwice(dialog.ReadsTwice());
    if (dialog.ReadComplete()) startPanel_->hide();
}

void MainWindow::WriteToRadio() {
    ApplicationSettings& settings = state_.settings;
    WriteRadioWindow dialog(state_.document, state_.language, linkSettings(),
                            // only the factory gives a radio the serial number of the data
                            {settings.verifyAfterWrite(), catalogue().FactoryMode()}, this);
    // what the check finds is named before Ok, and errors are asked about
    const QList<CheckFinding> findings = CheckImage(state_.document.Data());
    const int errors = CountFindings(findings, CheckSeverity::Error);
    const int warnings = CountFindings(findings, CheckSeverity::Warning);
    const WindowTexts& texts = state_.language.texts();
    const QString section = QLatin1String(langkey::Check);
    if (errors + warnings > 0)
        dialog.SetNotice(texts
                             .Text(section, QLatin1String(checkkey::WriteSummary),
                                   QStringLiteral("The check finds %1 errors and %2 warnings in "
                                                  "this data (View > Check Channels)."))
                             .arg(errors)
                             .arg(warnings));
    if (errors > 0)
        dialog.SetStartQuestion(
            texts
                .Text(section, QLatin1String(checkkey::WriteAnyway),
                      QStringLiteral("This data has %1 errors the radio may not take. Write it "
                                     "all the same?"))
                .arg(errors));
    desktop_.RunDialog(dialog);
    settings.setVerifyAfterWrite(dialog.ChosenOptions().verifyAfter);
}

void MainWindow::FleetWrite() {
    // Unsaved edits are offered for saving, never saved unasked: No writes what the document
    // holds now, and the window and the log say that it differs from its file.
    if (!files_.OfferSave()) return;
    ApplicationSettings& settings = state_.settings;
    FleetChoices choices = settings.fleetChoices();
    // the first time, the configured port is ticked when it is there
    if (!settings.fleetChoicesMade() && desktop_.PortExists(settings.portName()))
        choices.ports = {settings.portName()};
    FleetWindow dialog(state_.document.Data(), state_.document.FileName(), state_.language,
                       desktop_.PresentPortDetails(), choices, linkTimings_, settings.baudRate(),
                       this);
    dialog.SetTemplateUnsaved(state_.document.IsModified());
    desktop_.RunDialog(dialog);
    settings.setFleetChoices(dialog.Choices());
}

LinkSettings MainWindow::linkSettings() const {
    return {state_.settings.portName(), state_.settings.baudRate(), linkTimings_};
}

void MainWindow::ChooseCommunicationPort() {
    const CurrentLanguage& language = state_.language;
    PortWindow dialog(state_.settings.portName(), desktop_.PresentPortDetails(),
                      language.filePath(), language.isChosen(), this);
    desktop_.RunDialog(dialog);
    if (dialog.result() == QDialog::Accepted) state_.settings.setPortName(dialog.ChosenPort());
}

void MainWindow::ChooseModel() {
    ModelChoiceDialog dialog(state_.document.Model(), state_.language.filePath(), this);
    desktop_.RunDialog(dialog);
    if (dialog.Confirmed()) ChangeModel(dialog.ModelName(), dialog.BandText());
}

void MainWindow::EmbeddedMessage() {
    EmbeddedMessageDialog dialog(state_.language.filePath(), this);
    desktop_.RunDialog(dialog);
}

void MainWindow::Print() {
    print_.Print();
}

void MainWindow::PrintPreview() {
    print_.Preview();
}

void MainWindow::ExportPdf() {
    print_.ExportPdf();
}

void MainWindow::PrintChannelSheet() {
    print_.PreviewSheet();
}

bool MainWindow::ChangeModel(const QString& modelName, const QString& bandText) {
    const Catalogue& catalogue = Catalogue::BuiltIn();
    const Language& m = state_.language.messages();
    if (state_.document.IsModified() &&
        ShowMessage(m.confirmationTitle, m.clearData, BoxKind::Question) != Answer::Yes)
        return false;
    const MacType* entry = catalogue.Models().FindByName(modelName);
    if (!entry) return false;
    return files_.New(entry->Code, catalogue.Bands().CodeOf(bandText));
}

void MainWindow::ChooseLanguage() {
    CurrentLanguage& language = state_.language;
    QStringList displayNames, languages;
    state_.sysInfo.LanguageLists(language.name(), displayNames, languages);
    LanguageDialog dialog(language.choice(), language.filePath(), displayNames, languages, this);
    desktop_.RunDialog(dialog);
    if (!dialog.Chosen()) return;
    // every window listens: the open ones translate themselves where they stand, and the
    // edits stay, still offered for saving
    language.choose(*dialog.Chosen());
    ReportLanguageFile();
}

void MainWindow::LanguageChanged() {
    TranslateMainForm();
    RebuildTree();
    tree_->SelectChannelNode(state_.Selection.Current());
    FitTreePanel();
    StatusRefresh();
}

void MainWindow::ReportLanguageFile() {
    const CurrentLanguage& language = state_.language;
    if (const QString& problem = language.problem(); !problem.isEmpty())
        ShowMessage(language.messages().confirmationTitle, problem, BoxKind::Warning);
}

void MainWindow::ShowHelp() {
    const Language& m = state_.language.messages();
    const AppSettings stored = state_.settings.stored(state_.language.choice());
    const QString file = HelpFile(stored);
    if (file.isEmpty()) {
        const QString wanted = QDir::toNativeSeparators(WantedHelpFile(stored));
        ShowMessage(m.confirmationTitle, QString(m.userGuideMissing).arg(wanted), BoxKind::Warning);
    } else {
        // the answer may come after this window has gone
        const auto noBrowser = [self = QPointer<MainWindow>(this), file] {
            if (!self) return;
            const Language& m = self->state_.language.messages();
            ShowMessage(m.confirmationTitle, QString(m.noBrowser).arg(QDir::toNativeSeparators(file)),
                        BoxKind::Warning);
        };
        if (!desktop_.OpenUrl(QUrl::fromLocalFile(file), noBrowser)) noBrowser();
    }
}

void MainWindow::ShowAbout() {
    AboutBox about(Catalogue::BuiltIn().AppTitle(), state_.language.filePath(), this);
    desktop_.RunDialog(about);
}

void MainWindow::ToggleTree() {
    treePanel_->setVisible(Action(command::TreeView)->isChecked());
}

void MainWindow::HideTree() {
    treePanel_->hide();
    // the menu's check mark follows the X
    Action(command::TreeView)->setChecked(false);
}

void MainWindow::ToggleToolbar() {
    toolbar_->setVisible(Action(command::Toolbar)->isChecked());
}

void MainWindow::ToggleStatusBar() {
    statusPanels_->setVisible(Action(command::StatusBar)->isChecked());
}

void MainWindow::CascadeWindows() {
    editors_->Cascade();
}

void MainWindow::TileWindowsHorizontally() {
    editors_->TileHorizontally();
}

void MainWindow::TileWindowsVertically() {
    editors_->TileVertically();
}

void MainWindow::ArrangeIcons() {
    editors_->ArrangeIcons();
}

void MainWindow::CloseAllWindows() {
    editors_->CloseAll();
}
