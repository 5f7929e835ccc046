/*
 * Implements the main window. It builds the toolbar, menus, navigation tree, document area, check
 * panel and status bar, wires them to the shared document, selection, settings and language, and
 * runs each menu command by handing it to files_, print_, editors_ or a dialog. Views follow the
 * state through signals: a replaced document rebuilds the tree and status, file name and modified
 * changes refresh the status and caption, and a language change retranslates everything. The real
 * start waits for the first show, and started_ keeps documentReplaced idle until the views exist.
 */
#include "mainwindow.h"

#include "aboutbox.h"
#include "applicationstate.h"
#include "artwork.h"
#include "caption.h"
#include "checkpanel.h"
#include "desktop.h"
#include "editorwindows.h"
#include "filedrop.h"
#include "filetools.h"
#include "helpfile.h"
#include "importpreview.h"
#include "navtree.h"
#include "portchoice.h"
#include "recentfiles.h"
#include "startpanel.h"
#include "statuspanels.h"

#include "editors/channeltablewindow.h"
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
#include <QMdiSubWindow>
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
// translate() reads these two keys from the main window's section and falls back to the built-in
// prefixes below when the language file lacks them.
const QString kPortPrefixKey = QStringLiteral("lCom.Caption");
const QString kChannelPrefixKey = QStringLiteral("Label5.Caption");
const QString kPortPrefix = QStringLiteral("Port: ");
const QString kChannelPrefix = QStringLiteral("No. - ");

} // namespace

// The order matters: connectViews and connectDesktopFiles reach widgets and menus that
// buildComponents creates, such as the tree, the check panel and the File menu.
MainWindow::MainWindow(ApplicationState& state, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), state_(state), desktop_(desktop), files_(state, desktop, this),
      print_(state, desktop, this), portPrefix_(kPortPrefix), channelPrefix_(kChannelPrefix) {
    setObjectName(QLatin1String(langkey::MainWindow));
    setWindowTitle(Catalogue::builtIn().appTitle());
    buildComponents();
    connectViews();
    connectDesktopFiles();
}

MainWindow::~MainWindow() {
    // The editor windows go while this window is still whole (a field losing the focus
    // as they go must find what it talks to); then the document and the selection, which
    // outlive this window, no longer reach what is left of it.
    editors_->destroyAll();
    // Each disconnect removes every connection from one shared object to this window, so a signal
    // sent during the rest of teardown no longer calls its slots.
    disconnect(&state_.document, nullptr, this, nullptr);
    disconnect(&state_.selection, nullptr, this, nullptr);
    disconnect(&state_.language, nullptr, this, nullptr);
    disconnect(&state_.settings, nullptr, this, nullptr);
}

// The toolbar is created before buildMainMenu because the buttons are placed on it. The Undo and
// Redo captions are recorded straight away, before any history text is appended to them.
void MainWindow::buildComponents() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("pBar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(24, 24));
    // The toolbar's own show/hide action is hidden because View > Toolbar governs it.
    toolbar_->toggleViewAction()->setVisible(false);
    addToolBar(toolbar_);
    // This turns off QMainWindow's right-click menu of toolbars and docks, whose show/hide actions
    // are hidden anyway.
    setContextMenuPolicy(Qt::PreventContextMenu);
    menu_ = buildMainMenu(*this, toolbar_);
    undoCaption_ = action(command::Undo)->text();
    redoCaption_ = action(command::Redo)->text();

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
    // The open-window list at the end of the Window menu is rebuilt each time the menu is about to
    // show, so it always matches the current windows.
    auto* windowMenu = findChild<QMenu*>(QStringLiteral("nWindow"));
    connect(windowMenu, &QMenu::aboutToShow, this,
            [this, windowMenu] { listWindows(*windowMenu); });

    treeAndDocuments_ = new QSplitter(Qt::Horizontal, this);
    treeAndDocuments_->setObjectName(QStringLiteral("Splitter1"));
    treeAndDocuments_->addWidget(treePanel_);
    // the first steps stand above the document area until the user has a document
    startPanel_ =
        new StartPanel({action(command::CommunicationPort), action(command::ReadFromRadio),
                        action(command::Open), action(command::WriteToRadio)},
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
    // The tree side can be dragged shut but the document side cannot. The sizes given here hold
    // only until startUp calls fitTreePanel.
    treeAndDocuments_->setCollapsible(1, false);
    treeAndDocuments_->setSizes({210, 1000});
    setCentralWidget(treeAndDocuments_);

    checkPanel_ = new CheckPanel(state_.document, this);
    // The check panel is opened through View > Check Channels or by documentReplaced, not by the
    // dock's own toggle action.
    checkPanel_->toggleViewAction()->setVisible(false);
    addDockWidget(Qt::BottomDockWidgetArea, checkPanel_);
    checkPanel_->hide();

    statusPanels_ = new StatusPanels(this);
    setStatusBar(statusPanels_);

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("Timer"));
    // One tick per second updates the status bar clock; startUp starts the timer and saveSettings
    // stops it.
    clock_->setInterval(1000);
}

void MainWindow::connectViews() {
    connect(treeHide_, &QToolButton::clicked, this, &MainWindow::hideTree);
    ChannelSelection& selection = state_.selection;
    // A click in the tree goes through the selection, which then moves the tree's own marker;
    // other views that change the selection move the tree the same way.
    connect(tree_, &NavTree::channelClicked, &selection, &ChannelSelection::select);
    connect(&selection, &ChannelSelection::currentChanged, tree_, &NavTree::selectChannelNode);
    connect(clock_, &QTimer::timeout, this, &MainWindow::showTime);

    Document& document = state_.document;
    connect(&document, &Document::replaced, this, &MainWindow::documentReplaced);
    connect(&document, &Document::fileNameChanged, this, &MainWindow::statusRefresh);
    // The start panel goes once the document has a file name; an empty name, as for a new image,
    // leaves it where it is.
    connect(&document, &Document::fileNameChanged, this, [this] {
        if (!state_.document.fileName().isEmpty()) startPanel_->hide();
    });
    connect(&document, &Document::modifiedChanged, this, &MainWindow::statusRefresh);
    connect(&document, &Document::historyChanged, this, &MainWindow::updateUndoItems);
    connect(checkPanel_, &CheckPanel::channelChosen, this, &MainWindow::openCheckedChannel);
    connect(checkPanel_, &CheckPanel::settingChosen, this, &MainWindow::openCheckedSetting);
    connect(&state_.settings, &ApplicationSettings::portNameChanged, this,
            &MainWindow::statusRefresh);
    connect(&state_.language, &CurrentLanguage::changed, this, &MainWindow::languageChanged);
}

Document& MainWindow::document() {
    return state_.document;
}

ChannelSelection& MainWindow::selection() {
    return state_.selection;
}

void MainWindow::translate(TextSource& source) {
    translateForm(this, source, true);
    // Each prefix falls back to its built-in text, so a language file without the key keeps, for
    // example, "Port: ".
    portPrefix_ = source.text(kSection, kPortPrefixKey, kPortPrefix);
    channelPrefix_ = source.text(kSection, kChannelPrefixKey, kChannelPrefix);
}

void MainWindow::translateMainForm() {
    // the items show their plain captions while the language file replaces them, so that
    // a file without these keys leaves the captions, not "Undo RX Frequency, channel 3"
    action(command::Undo)->setText(undoCaption_);
    action(command::Redo)->setText(redoCaption_);
    const CurrentLanguage& language = state_.language;
    WindowTextSource texts(language.texts());
    translate(texts);
    checkPanel_->setTexts(language.texts());
    // The translated captions become the base that updateUndoItems appends the history text to.
    undoCaption_ = action(command::Undo)->text();
    redoCaption_ = action(command::Redo)->text();
    updateUndoItems();
}

void MainWindow::updateUndoItems() {
    const Document& document = state_.document;
    const auto show = [](QAction* item, const QString& caption, bool can, const QString& what) {
        item->setEnabled(can);
        // With a caption of "&Undo" and an undo text of "Channel 3", the item reads "&Undo Channel
        // 3". When nothing can be undone, or the text is empty, it shows the bare caption and is
        // disabled.
        item->setText(can && !what.isEmpty() ? caption + u' ' + what : caption);
    };
    show(action(command::Undo), undoCaption_, document.canUndo(), document.undoText());
    show(action(command::Redo), redoCaption_, document.canRedo(), document.redoText());
}

void MainWindow::connectDesktopFiles() {
    QAction* saveAs = action(command::SaveAs);
    auto* fileMenu = findChild<QMenu*>(QStringLiteral("nFile"));
    const QList<QAction*> fileItems = fileMenu->actions();
    // The recent file entries go before the item that follows Save As in the File menu; value()
    // gives null if Save As were the last item.
    recent_ = new RecentFiles(fileMenu, fileItems.value(fileItems.indexOf(saveAs) + 1),
                              state_.settings, state_.language, this);
    // The newest recent file's folder becomes the starting folder for file dialogs.
    if (!recent_->files().isEmpty())
        desktop_.setLastFolder(QFileInfo(recent_->files().constFirst()).absolutePath());
    connect(recent_, &RecentFiles::openRequested, this, &MainWindow::openFileNamed);
    connect(new FileDrop(this), &FileDrop::dropped, this, &MainWindow::openFileNamed);
}

void MainWindow::openFileNamed(const QString& path) {
    // as before any command: a cell still being edited belongs to the image it was typed
    // into, and is offered for saving with it, not stored into the file opened next
    endInCellEditing();
    files_.openFile(path);
}

const Catalogue& MainWindow::catalogue() const {
    return Catalogue::builtIn();
}

const Language& MainWindow::messages() const {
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
    // shown_ makes startUp run on the first show only, not when the window is shown again after
    // being hidden or minimised.
    if (!shown_) {
        shown_ = true;
        startUp();
    }
    QMainWindow::showEvent(event);
}

// The order matters: a new image is made before the tree is built, because the tree needs the
// model's channel count. started_ is set only once the channel table is open, so until then
// documentReplaced does nothing.
void MainWindow::startUp() {
    ApplicationSettings& settings = state_.settings;
    background_ = QPixmap(pictureFile(QLatin1String("pic")));
    documentArea_->setBackground(QBrush(background_));
    action(command::TestOnline)->setVisible(Catalogue::builtIn().onlineTest());
    state_.document.newImage(desktop_.now());

    const QStringList ports = desktop_.presentPorts();
    // choosePort receives the stored port name, the present ports and an existence test; the port
    // it returns is stored as the setting.
    settings.setPortName(choosePort(settings.portName(), ports, [this](const QString& name) {
                             return desktop_.portExists(name);
                         }).portName);

    // Without a chosen language the built-in captions stay as buildMainMenu set them.
    if (state_.language.isChosen()) translateMainForm();
    rebuildTree();
    fitTreePanel();
    setWindowTitle(Catalogue::builtIn().appTitle());
    statusRefresh();
    editors_->open(EditorKind::ChannelTable);
    started_ = true;
    tree_->expandAll();
    // The first top-level node, the application title node, starts selected.
    tree_->setCurrentItem(tree_->topLevelItem(0));
    clock_->start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // a value typed but not yet committed belongs to the document the exit asks about
    endInCellEditing();
    // Clearing the focus runs the focused field's focus-out handling before the exit question,
    // while the rest of the window still exists.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    // Ignoring the event keeps the window open; nothing is saved and the clock keeps running.
    if (!mayClose()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}

bool MainWindow::mayClose() {
    const Language& m = state_.language.messages();
    // Two questions: the exit itself must be confirmed with Yes, and then files_.offerSave decides
    // about unsaved edits.
    if (showMessage(m, m.exitProgram, BoxKind::Question) != Answer::Yes) return false;
    // unsaved edits stop the exit unless they were saved or the user gave them up
    return files_.offerSave();
}

// The clock stops before the configuration is written, so no tick touches the status bar during
// shutdown.
void MainWindow::saveSettings() {
    clock_->stop();
    state_.saveConfiguration();
}

void MainWindow::showTime() {
    statusPanels_->tick(desktop_.now());
}

void MainWindow::refreshCaption() {
    setWindowTitle(windowCaption(Catalogue::builtIn().appTitle(), files_.fileName(),
                                 state_.document.isModified()));
}

void MainWindow::statusRefresh() {
    const ModelIdentity& model = state_.document.model();
    // The port panel shows the translated prefix followed by the port name, so "Port: " and "COM3"
    // give "Port: COM3".
    statusPanels_->refresh(desktop_.now(), portPrefix_ + state_.settings.portName(), model.name,
                           model.bandText);
    refreshCaption();
    // the file the caption names is the newest of the recent files
    const QString& file = files_.fileName();
    // An image without a file, such as a new one or one just read from a radio, adds nothing to
    // the recent files.
    if (!file.isEmpty()) {
        state_.settings.addRecentFile(file);
        desktop_.setLastFolder(QFileInfo(file).absolutePath());
    }
}

// The nodes appear in the order listed, each tied to the action that opens its editor. The channel
// nodes all use the Channel Edit action, and there is one per channel of the current model,
// labelled with the translated prefix.
void MainWindow::rebuildTree() {
    QList<QAction*> nodes;
    for (const char* name :
         {command::RadioInformation, command::ChannelInformation, command::KeyFunction,
          command::VoxFunction, command::OptionalFunction, command::ScanInformation, command::Dtmf})
        nodes << action(name);
    tree_->build(Catalogue::builtIn().appTitle(), nodes, action(command::ChannelEdit),
                 channelPrefix_, state_.document.model().channelCount);
}

// The tree is expanded first so that contentWidth covers every node's text. For example, a content
// width of 250, a frame width of 1 and a scroll bar of 17 give 250 + 2 + 17 + 8 = 277, which lies
// inside the 200 to 320 bounds; a content width of 400 is capped at 320.
void MainWindow::fitTreePanel() {
    tree_->expandAll();
    const int wanted = tree_->contentWidth() + 2 * tree_->frameWidth() +
                       tree_->verticalScrollBar()->sizeHint().width() + 8;
    const int width = qBound(200, wanted, 320);
    // The document side keeps at least 100 pixels, even when the window is narrower than the tree
    // width plus that.
    treeAndDocuments_->setSizes({width, qMax(treeAndDocuments_->width() - width, 100)});
}

void MainWindow::endInCellEditing() {
    // Only the channel table is asked; when it is not open there is no edit in progress to end.
    if (EditorWindow* table = editors_->find(EditorKind::ChannelTable)) table->endInCellEditing();
}

void MainWindow::showStatusNote(const QString& text) {
    statusPanels_->showNote(text);
}

void MainWindow::documentReplaced() {
    // the start builds its views itself, in its own order
    if (!started_) return;
    rebuildTree();
    tree_->selectChannelNode(state_.selection.current());
    statusRefresh();
    // A replaced document always shows its channel table, reopening it if the user had closed it.
    if (!editors_->find(EditorKind::ChannelTable)) editors_->open(EditorKind::ChannelTable);
    // a file the radio may not take says so at once
    if (countFindings(checkPanel_->findings(), CheckSeverity::Error) > 0) showCheckPanel();
}

void MainWindow::showCheckPanel() {
    checkPanel_->show();
    checkPanel_->raise();
}

void MainWindow::openCheckedChannel(int channel) {
    state_.selection.select(channel);
    openEditorWindow(EditorKind::ChannelEdit);
}

void MainWindow::openCheckedSetting(const QString& setting) {
    // settingWindow maps a check finding's setting to a section name, and these six sections each
    // open their editor; any other section opens nothing.
    static const std::pair<const char*, EditorKind> kWindows[] = {
        {langkey::KeyFunctions, EditorKind::KeyFunction},
        {langkey::OptionalFunctions, EditorKind::OptionalFunction},
        {langkey::Vox, EditorKind::VoxFunction},
        {langkey::Scan, EditorKind::ScanInformation},
        {langkey::Dtmf, EditorKind::Dtmf},
        {langkey::RadioInformation, EditorKind::RadioInformation},
    };
    const QString window = settingWindow(setting);
    for (const auto& [section, kind] : kWindows)
        if (window == QLatin1String(section)) openEditorWindow(kind);
}

void MainWindow::newDocument() {
    files_.newDocument();
}

void MainWindow::openDocument() {
    files_.open();
}

void MainWindow::saveDocument() {
    files_.save();
}

void MainWindow::saveDocumentAs() {
    files_.saveAs();
}

void MainWindow::importChannels() {
    // Each file tool command builds a FileTools object for that one call only.
    FileTools(*this, desktop_, this).importChannels();
}

void MainWindow::exportChannels() {
    FileTools(*this, desktop_, this).exportChannels();
}

void MainWindow::compareWith() {
    FileTools(*this, desktop_, this).compareWith();
}

void MainWindow::openBackupFolder() {
    FileTools(*this, desktop_, this).openBackupFolder();
}

void MainWindow::exit() {
    // Going through close() sends the window a close event, so the exit gets the same end of
    // editing and the same questions as the window's close button.
    close();
}

void MainWindow::undo() {
    state_.document.undo();
}

void MainWindow::redo() {
    state_.document.redo();
}

void MainWindow::copyChannels() {
    // Copy acts only when the channel table is already open, while Paste opens the table when
    // needed so that the pasted channels have somewhere to go.
    if (auto* table = qobject_cast<ChannelTableWindow*>(editors_->find(EditorKind::ChannelTable)))
        table->copyChannels();
}

void MainWindow::pasteChannels() {
    if (auto* table = qobject_cast<ChannelTableWindow*>(editors_->open(EditorKind::ChannelTable)))
        table->pasteChannels();
}

// The preview shows the pasted list placed from channel first in the current image and band.
// Cancelling gives no import; accepting returns the import the dialog settled on.
std::optional<CsvImport> MainWindow::previewPaste(const QByteArray& list, int first,
                                                  const CsvImport& import) {
    Q_UNUSED(import);
    const Document& document = state_.document;
    ImportPreviewDialog preview(document.image(), document.model().band,
                                document.model().channelCount, list, state_.language.texts(), this);
    // the paste's own name, so that it is not taken for an import of a file
    preview.setWindowTitle(action(command::Paste)->text().remove(u'&'));
    preview.place(CsvPlacement{true, first});
    if (desktop_.runDialog(preview) != QDialog::Accepted) return std::nullopt;
    return preview.import();
}

void MainWindow::openEditorWindow(EditorKind kind) {
    editors_->open(kind);
}

void MainWindow::readFromRadio() {
    // a completed read replaces the document and starts a fresh history, as Open does
    if (!files_.offerSave()) return;
    ApplicationSettings& settings = state_.settings;
    ReadRadioWindow dialog(state_.document, state_.language, linkSettings(), settings.readTwice(),
                           this);
    desktop_.runDialog(dialog);
    // The read-twice choice is stored whichever way the dialog ended.
    settings.setReadTwice(dialog.readsTwice());
    // Only a completed read hides the start panel; a cancelled or failed read leaves it in place.
    if (dialog.readComplete()) startPanel_->hide();
}

void MainWindow::writeToRadio() {
    ApplicationSettings& settings = state_.settings;
    WriteRadioWindow dialog(state_.document, state_.language, linkSettings(),
                            // only the factory gives a radio the serial number of the data
                            {settings.verifyAfterWrite(), catalogue().factoryMode()}, this);
    // what the check finds is named before Ok, and errors are asked about
    const QList<CheckFinding> findings = checkImage(state_.document.data());
    const int errors = countFindings(findings, CheckSeverity::Error);
    const int warnings = countFindings(findings, CheckSeverity::Warning);
    const WindowTexts& texts = state_.language.texts();
    const QString section = QLatin1String(langkey::Check);
    // For example, two errors and one warning show the notice with 2 and 1 and also ask the start
    // question; warnings alone show only the notice.
    if (errors + warnings > 0)
        dialog.setNotice(texts
                             .text(section, QLatin1String(checkkey::WriteSummary),
                                   QStringLiteral("The check finds %1 errors and %2 warnings in "
                                                  "this data (View > Check Channels)."))
                             .arg(errors)
                             .arg(warnings));
    if (errors > 0)
        dialog.setStartQuestion(
            texts
                .text(section, QLatin1String(checkkey::WriteAnyway),
                      QStringLiteral("This data has %1 errors the radio may not take. Write it "
                                     "all the same?"))
                .arg(errors));
    desktop_.runDialog(dialog);
    // The verify option is stored whichever way the dialog ended.
    settings.setVerifyAfterWrite(dialog.chosenOptions().verifyAfter);
}

void MainWindow::fleetWrite() {
    // Unsaved edits are offered for saving, never saved unasked: No writes what the document
    // holds now, and the window and the log say that it differs from its file.
    if (!files_.offerSave()) return;
    ApplicationSettings& settings = state_.settings;
    FleetChoices choices = settings.fleetChoices();
    // the first time, the configured port is ticked when it is there
    if (!settings.fleetChoicesMade() && desktop_.portExists(settings.portName()))
        choices.ports = {settings.portName()};
    FleetWindow dialog(state_.document.data(), state_.document.fileName(), state_.language,
                       desktop_.presentPortDetails(), choices, linkTimings_, settings.baudRate(),
                       this);
    dialog.setLinkLineMaker(linkLineMaker_);
    // The dialog is told whether the data it writes differs from the file it names.
    dialog.setTemplateUnsaved(state_.document.isModified());
    desktop_.runDialog(dialog);
    // The fleet choices are stored after every run, which also means the first-time port
    // preselection above is no longer used.
    settings.setFleetChoices(dialog.currentChoices());
}

// Read, write and fleet write share the stored port, baud rate, timings and line maker through
// this one value.
LinkSettings MainWindow::linkSettings() const {
    return {state_.settings.portName(), state_.settings.baudRate(), linkTimings_, linkLineMaker_};
}

void MainWindow::chooseCommunicationPort() {
    PortWindow dialog(state_.settings.portName(), desktop_.presentPortDetails(), state_.language,
                      this);
    desktop_.runDialog(dialog);
    // Only an accepted dialog changes the stored port; the status bar follows through
    // portNameChanged.
    if (dialog.result() == QDialog::Accepted) state_.settings.setPortName(dialog.chosenPort());
}

void MainWindow::chooseModel() {
    ModelChoiceDialog dialog(state_.document.model(), state_.language.texts(), this);
    desktop_.runDialog(dialog);
    if (dialog.confirmed()) changeModel(dialog.modelName(), dialog.bandText());
}

void MainWindow::embeddedMessage() {
    EmbeddedMessageDialog dialog(state_.language.texts(), this);
    desktop_.runDialog(dialog);
}

void MainWindow::print() {
    print_.print();
}

void MainWindow::printPreview() {
    print_.preview();
}

void MainWindow::exportPdf() {
    print_.exportPdf();
}

void MainWindow::printChannelSheet() {
    print_.previewSheet();
}

bool MainWindow::changeModel(const QString& modelName, const QString& bandText) {
    const Catalogue& catalogue = Catalogue::builtIn();
    const Language& m = state_.language.messages();
    // The question is asked only when there are unsaved edits; an unchanged image is replaced
    // without asking.
    if (state_.document.isModified() &&
        showMessage(m, m.clearData, BoxKind::Question) != Answer::Yes)
        return false;
    const RadioModel* entry = catalogue.models().findByName(modelName);
    // An unknown model name returns false without a message; otherwise the band text is turned
    // into its code for the new document.
    if (!entry) return false;
    return files_.newDocument(entry->code, catalogue.bands().codeOf(bandText));
}

void MainWindow::chooseLanguage() {
    CurrentLanguage& language = state_.language;
    QStringList displayNames, languages;
    state_.sysInfo.languageLists(language.name(), displayNames, languages);
    LanguageDialog dialog(language.choice(), language.texts(), displayNames, languages, this);
    desktop_.runDialog(dialog);
    // A cancelled dialog leaves the language as it was.
    if (!dialog.chosen()) return;
    // every window listens: the open ones translate themselves where they stand, and the
    // edits stay, still offered for saving
    language.choose(*dialog.chosen());
    // Any problem loading the chosen language file is shown after the switch has already been
    // made.
    reportLanguageFile();
}

// The steps run in this order: translate first so the tree is rebuilt with the new channel prefix,
// then select the current channel again, fit the tree to the new text widths, and refresh the
// status bar with the new port prefix.
void MainWindow::languageChanged() {
    translateMainForm();
    rebuildTree();
    tree_->selectChannelNode(state_.selection.current());
    fitTreePanel();
    statusRefresh();
}

void MainWindow::reportLanguageFile() {
    const CurrentLanguage& language = state_.language;
    if (const QString& problem = language.problem(); !problem.isEmpty())
        showMessage(language.messages(), problem, BoxKind::Warning);
}

void MainWindow::showHelp() {
    const Language& m = state_.language.messages();
    const AppSettings stored = state_.settings.stored(state_.language.choice());
    const QString file = helpFile(stored);
    // With no help file found, the message names the path that was expected, in native separators.
    if (file.isEmpty()) {
        const QString wanted = QDir::toNativeSeparators(wantedHelpFile(stored));
        showMessage(m, QString(m.userGuideMissing).arg(wanted), BoxKind::Warning);
    } else {
        // the answer may come after this window has gone
        const auto noBrowser = [self = QPointer<MainWindow>(this), file] {
            if (!self) return;
            const Language& m = self->state_.language.messages();
            showMessage(m, QString(m.noBrowser).arg(QDir::toNativeSeparators(file)),
                        BoxKind::Warning);
        };
        // When openUrl returns false, noBrowser runs at once; otherwise openUrl keeps the callback
        // and may run it later.
        if (!desktop_.openUrl(QUrl::fromLocalFile(file), noBrowser)) noBrowser();
    }
}

void MainWindow::showAbout() {
    AboutBox about(Catalogue::builtIn().appTitle(), state_.language.texts(), this);
    desktop_.runDialog(about);
}

void MainWindow::toggleTree() {
    // Qt toggles the check mark before it sends triggered, so the panel follows the mark's new
    // state; the toolbar and status bar toggles below work the same way.
    treePanel_->setVisible(action(command::TreeView)->isChecked());
}

void MainWindow::hideTree() {
    treePanel_->hide();
    // the menu's check mark follows the X
    action(command::TreeView)->setChecked(false);
}

void MainWindow::toggleToolbar() {
    toolbar_->setVisible(action(command::Toolbar)->isChecked());
}

void MainWindow::toggleStatusBar() {
    statusPanels_->setVisible(action(command::StatusBar)->isChecked());
}

void MainWindow::cascadeWindows() {
    editors_->cascade();
}

void MainWindow::tileWindowsHorizontally() {
    editors_->tileHorizontally();
}

void MainWindow::tileWindowsVertically() {
    editors_->tileVertically();
}

void MainWindow::arrangeIcons() {
    editors_->arrangeIcons();
}

void MainWindow::closeAllWindows() {
    editors_->closeAll();
}

// The Window menu ends with the open windows, numbered, the active one ticked.
void MainWindow::listWindows(QMenu& menu) {
    // Items this method added carry this property, which lets the next rebuild find them and
    // delete them, separator included, without touching the fixed Window commands.
    const QString listed = QStringLiteral("k904WindowListItem");
    for (QAction* item : menu.actions())
        if (item->property(qPrintable(listed)).toBool()) delete item;
    const QList<QMdiSubWindow*> windows = editors_->windows();
    if (windows.isEmpty()) return;
    menu.addSeparator()->setProperty(qPrintable(listed), true);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* frame = windows[i];
        // Only the first nine windows get a numbered accelerator, "&1 " to "&9 "; the tenth and
        // later show the title alone.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        QAction* item = menu.addAction(
            number + QString(frame->windowTitle()).replace(u'&', QStringLiteral("&&")));
        item->setProperty(qPrintable(listed), true);
        item->setCheckable(true);
        item->setChecked(frame == editors_->active());
        // The QPointer turns the item into a no-op if its window closed before the item is chosen.
        connect(item, &QAction::triggered, this, [this, frame = QPointer<QMdiSubWindow>(frame)] {
            if (frame) editors_->activate(frame);
        });
    }
}

void MainWindow::closeActiveWindow() {
    editors_->closeActive();
}

void MainWindow::nextWindow() {
    editors_->activateNext();
}

void MainWindow::previousWindow() {
    editors_->activatePrevious();
}
