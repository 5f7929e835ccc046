/*
 * Builds and runs the fleet-write dialog: a table of ports with check boxes, the run options, a
 * counters line and the Start, Stop and Close buttons. The constructor lays out the controls,
 * fills them from the saved choices and wires the buttons. Start turns the controls into
 * FleetOptions, creates a FleetRun and maps each of its ports to a table row in runRows_. From
 * then on the run's signals redraw rows and counters, raise warnings and, on finishing, give the
 * controls back. While the run reports itself running, Close and the window's close box are
 * refused with a warning.
 */
#include "fleetwindow.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "i18nui/plaintext.h"
#include "i18nui/translate.h"
#include "model/fleetimage.h"
#include "model/unitids.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order matches the header labels set in the constructor. ColumnCount sizes the table and
// bounds every loop over a row's cells. StateColumn up to RadiosColumn are the read-only cells
// that Start empties.
enum Column {
    PortColumn,
    StateColumn,
    LastRadioColumn,
    SerialColumn,
    UnitIdColumn,
    RadiosColumn,
    ColumnCount
};

// Texts the window shows as values: the states of a port's row, the counters, the
// template line and the window's own messages. Read under these names from the window's
// section of the language file; what follows each name is the built-in English.
struct TextKey {
    // The key under the FleetWrite section that text() looks up.
    const char* name;
    const char* english;
};
constexpr TextKey kWaiting{"sWaiting", "Waiting for a radio"};
constexpr TextKey kReading{"sReading", "Reading the radio"};
// stateText fills %1 with the block being written and %2 with the block count.
constexpr TextKey kWriting{"sWriting", "Writing block %1 of %2"};
constexpr TextKey kVerifying{"sVerifying", "Verifying"};
constexpr TextKey kQuiet{"sQuiet", "Done; waiting for the radio to be switched off"};
constexpr TextKey kFinished{"sFinished", "Finished"};
constexpr TextKey kStopped{"sStopped", "Stopped before writing"};
// Replaces the Stop button's caption after the first press, so its "&" sets the button's mnemonic.
constexpr TextKey kCutOff{"sCutOff", "Cu&t Off"};
constexpr TextKey kVerified{"sVerified", "Written and verified"};
constexpr TextKey kRefused{"sRefused", "Refused: another model or band"};
constexpr TextKey kFailed{"sFailed", "Failed: %1"};
constexpr TextKey kInterrupted{"sInterrupted", "Cut off while writing: the radio is half-written"};
constexpr TextKey kNotVerified{"sNotVerified", "Cut off after writing, before it was verified"};
// Filled in the order done, failed, refused by showCounters.
constexpr TextKey kCounters{"sCounters", "Done: %1    Failed: %2    Refused: %3"};
// %1 is the file name or the never-saved text, %2 the template's model name and %3 its band text.
constexpr TextKey kTemplate{"sTemplate", "Template: %1 (%2, %3)"};
constexpr TextKey kNoPort{"sNoPort", "Tick at least one port."};
constexpr TextKey kNoLog{"sNoLog", "Choose the log file: every radio is recorded in it."};
constexpr TextKey kNoIds{"sNoIds", "Give the unit IDs: a file with one ID per line, or a range "
                                   "such as 101-199."};
constexpr TextKey kBadIds{"sBadIds", "The unit IDs cannot be used: %1"};
constexpr TextKey kLogUnreadable{"sLogUnreadable", "The log cannot be read: %1"};
constexpr TextKey kLogFailed{"sLogFailed", "A row could not be added to the log: %1"};
constexpr TextKey kPortStopped{"sPortStopped", "Takes no more radios: %1"};
// %1 is the lostRows string that FleetRun::start hands back.
constexpr TextKey kIdsLost{"sIdsLost",
                           "Radios of an earlier run took the unit IDs %1, but their rows never "
                           "reached the log. The log now names them; they are not given again."};
constexpr TextKey kStopFirst{"sStopFirst", "Stop the run before closing the window."};
constexpr TextKey kUnsaved{"sUnsaved", "%1, with changes not saved to the file"};
constexpr TextKey kNeverSaved{"sNeverSaved", "a document not saved to a file"};
constexpr TextKey kIdsUnsent{"sIdsUnsent", "The radios will never send the unit IDs handed out:"};
constexpr TextKey kNoPttChannel{
    "sNoPttChannel", "no channel of the template has PTT ID on: turn it on in the PTT ID column "
                     "of Channel Information for the channels that should send the ID;"};
constexpr TextKey kEotOnly{"sEotOnly",
                           "the PTT ID mode is EOT, which sends no code at the start of a "
                           "transmission: set it to BOT or BOTH in DTMF Settings;"};
constexpr TextKey kStartAnyway{"sStartAnyway", "Start all the same?"};
constexpr TextKey kIdFiles{"sIdFiles", "Unit ID lists (*.txt *.csv);;All files (*)"};
constexpr TextKey kLogFiles{"sLogFiles", "Fleet logs (*.csv);;All files (*)"};

// With only ItemIsEnabled set, the cell can't be selected, edited or checked. The table takes
// ownership once the item is passed to setItem.
QTableWidgetItem* readOnlyItem(const QString& text = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// One of the window's own texts, in the user's language.
QString text(const WindowTexts& texts, const TextKey& key) {
    // The section is the same key the dialog uses as its object name, so the form and its values
    // come from one section.
    return texts.caption(QLatin1String(langkey::FleetWrite), QLatin1String(key.name),
                         QString::fromUtf8(key.english));
}

} // namespace

// The template is held as a copy in template_. language is held by reference and must outlive the
// window, and its texts are copied into texts_ here.
FleetWindow::FleetWindow(const RadioData& fleetTemplate, const QString& templateFile,
                         const CurrentLanguage& language, const QList<PresentPort>& present,
                         const FleetChoices& choices, const LinkTimings& timings, quint32 baudRate,
                         QWidget* parent)
    : QDialog(parent), template_(fleetTemplate), templateFile_(templateFile), language_(language),
      timings_(timings), baudRate_(baudRate), texts_(language.texts()) {
    setObjectName(QLatin1String(langkey::FleetWrite));
    // The captions here and below are English. showEvent translates the form once, when a language
    // has been chosen.
    setWindowTitle(QStringLiteral("Fleet Write"));

    auto* column = new QVBoxLayout(this);
    templateLabel_ = new QLabel(this);
    templateLabel_->setTextFormat(Qt::PlainText);
    // Needs templateLabel_ to exist. templateUnsaved_ is still false, so the label shows the plain
    // file name until setTemplateUnsaved is called.
    showTemplate();
    column->addWidget(templateLabel_);

    auto* portsBox = new QGroupBox(QStringLiteral("Ports"), this);
    portsBox->setObjectName(QStringLiteral("gbPorts"));
    auto* portsColumn = new QVBoxLayout(portsBox);
    // Starts with no rows. buildPortTable fills them once every other control exists.
    portTable_ = new QTableWidget(0, ColumnCount, portsBox);
    portTable_->setObjectName(QStringLiteral("sgPorts"));
    portTable_->setHorizontalHeaderLabels(
        {QStringLiteral("Port"), QStringLiteral("State"), QStringLiteral("Last radio"),
         QStringLiteral("Serial number"), QStringLiteral("Unit ID"), QStringLiteral("Radios")});
    portTable_->verticalHeader()->hide();
    portTable_->setSelectionMode(QAbstractItemView::NoSelection);
    portTable_->horizontalHeader()->setSectionResizeMode(StateColumn, QHeaderView::Stretch);
    portTable_->horizontalHeader()->setSectionResizeMode(LastRadioColumn, QHeaderView::Stretch);
    // a long reason is cut with "…" on its row, and reads whole in the cell's tool tip
    portTable_->setWordWrap(false);
    // Tab leaves the table for the next control; the arrows move between its rows
    portTable_->setTabKeyNavigation(false);
    portTable_->setMinimumWidth(720);
    portsColumn->addWidget(portTable_);
    auto* typedRow = new QHBoxLayout;
    auto* typedLabel = new QLabel(QStringLiteral("Another port (device path):"), portsBox);
    typedLabel->setObjectName(QStringLiteral("lTypedPort"));
    typedPortEdit_ = new QLineEdit(portsBox);
    typedPortEdit_->setObjectName(QStringLiteral("eTypedPort"));
    typedLabel->setBuddy(typedPortEdit_);
    addPortButton_ = new QPushButton(QStringLiteral("&Add"), portsBox);
    addPortButton_->setObjectName(QStringLiteral("btnAddPort"));
    addPortButton_->setAutoDefault(false);
    typedRow->addWidget(typedLabel);
    typedRow->addWidget(typedPortEdit_, 1);
    typedRow->addWidget(addPortButton_);
    portsColumn->addLayout(typedRow);
    column->addWidget(portsBox, 1);

    auto* optionsBox = new QGroupBox(QStringLiteral("Options"), this);
    optionsBox->setObjectName(QStringLiteral("gbOptions"));
    auto* grid = new QGridLayout(optionsBox);
    waitBox_ = new QCheckBox(
        QStringLiteral("&Wait for radios: each port takes radio after radio until stopped"),
        optionsBox);
    waitBox_->setObjectName(QStringLiteral("cbWait"));
    countLabel_ = new QLabel(QStringLiteral("Radios to program (0: no limit):"), optionsBox);
    countLabel_->setObjectName(QStringLiteral("lCount"));
    countSpin_ = new QSpinBox(optionsBox);
    countSpin_->setObjectName(QStringLiteral("seCount"));
    // 0 stands for no limit, as the label says.
    countSpin_->setRange(0, unitids::MaxCount);
    countLabel_->setBuddy(countSpin_);
    unitIdBox_ = new QCheckBox(QStringLiteral("Give each radio its own &unit ID (PTT ID) from:"),
                               optionsBox);
    unitIdBox_->setObjectName(QStringLiteral("cbUnitIds"));
    unitIdEdit_ = new QLineEdit(optionsBox);
    unitIdEdit_->setObjectName(QStringLiteral("eUnitIds"));
    unitIdEdit_->setPlaceholderText(QStringLiteral("101-199"));
    unitIdFileButton_ = new QPushButton(QStringLiteral("&File..."), optionsBox);
    unitIdFileButton_->setObjectName(QStringLiteral("btnUnitIdFile"));
    unitIdFileButton_->setAutoDefault(false);
    keepBox_ = new QCheckBox(
        QStringLiteral("&Keep each radio's own bytes where the program does not interpret them"),
        optionsBox);
    keepBox_->setObjectName(QStringLiteral("cbKeep"));
    // not kept with the other choices: writing without a backup is decided for one run
    noBackupBox_ = new QCheckBox(
        QStringLiteral("Write a radio &even when its backup cannot be kept"), optionsBox);
    noBackupBox_->setObjectName(QStringLiteral("cbNoBackup"));
    auto* logLabel = new QLabel(QStringLiteral("&Log file:"), optionsBox);
    logLabel->setObjectName(QStringLiteral("lLog"));
    logEdit_ = new QLineEdit(optionsBox);
    logEdit_->setObjectName(QStringLiteral("eLog"));
    logLabel->setBuddy(logEdit_);
    logFileButton_ = new QPushButton(QStringLiteral("&Browse..."), optionsBox);
    logFileButton_->setObjectName(QStringLiteral("btnLogFile"));
    logFileButton_->setAutoDefault(false);
    // Rows 0, 3 and 4 span all three columns. Column 1, holding the edits and the spin box, takes
    // the spare width.
    grid->addWidget(waitBox_, 0, 0, 1, 3);
    grid->addWidget(countLabel_, 1, 0);
    grid->addWidget(countSpin_, 1, 1, Qt::AlignLeft);
    grid->addWidget(unitIdBox_, 2, 0);
    grid->addWidget(unitIdEdit_, 2, 1);
    grid->addWidget(unitIdFileButton_, 2, 2);
    grid->addWidget(keepBox_, 3, 0, 1, 3);
    grid->addWidget(noBackupBox_, 4, 0, 1, 3);
    grid->addWidget(logLabel, 5, 0);
    grid->addWidget(logEdit_, 5, 1);
    grid->addWidget(logFileButton_, 5, 2);
    grid->setColumnStretch(1, 1);
    column->addWidget(optionsBox);

    // Created under optionsBox, but adding it to the dialog's layout reparents it to the dialog.
    countersLabel_ = new QLabel(optionsBox);
    countersLabel_->setObjectName(QStringLiteral("lCounters"));
    countersLabel_->setTextFormat(Qt::PlainText);
    column->addWidget(countersLabel_);

    auto* buttons = new QHBoxLayout;
    startButton_ = new QPushButton(QStringLiteral("&Start"), this);
    startButton_->setObjectName(QStringLiteral("btnStart"));
    stopButton_ = new QPushButton(QStringLiteral("S&top"), this);
    stopButton_->setObjectName(QStringLiteral("btnStop"));
    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("btnClose"));
    // Enter in a field must not start a run over radios the user may still be plugging in
    for (QPushButton* button : {startButton_, stopButton_, closeButton_})
        button->setAutoDefault(false);
    // Stop is usable only during a run; setEditable flips it with the other controls.
    stopButton_->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(startButton_);
    buttons->addWidget(stopButton_);
    buttons->addWidget(closeButton_);
    column->addLayout(buttons);

    // Set before the toggled connections below exist, so checking unitIdBox_ here enables nothing.
    // The enabling of its two controls is therefore done by hand at the end.
    buildPortTable(present, choices.ports);
    waitBox_->setChecked(choices.waitForRadios);
    countSpin_->setValue(choices.count);
    unitIdBox_->setChecked(choices.handOutUnitIds);
    unitIdEdit_->setText(choices.unitIds);
    keepBox_->setChecked(choices.keepUninterpreted);
    // Choices keep paths with "/"; the field shows native separators, and currentChoices converts
    // them back.
    logEdit_->setText(QDir::toNativeSeparators(choices.logPath));
    // Shows an empty FleetCounters before any run, so the label is never blank.
    showCounters({});

    connect(addPortButton_, &QPushButton::clicked, this, &FleetWindow::addTypedPort);
    // Enter in this field adds the port. Because no button is auto-default, Enter does not also
    // press a button.
    connect(typedPortEdit_, &QLineEdit::returnPressed, this, &FleetWindow::addTypedPort);
    connect(unitIdFileButton_, &QPushButton::clicked, this, &FleetWindow::chooseIdFile);
    connect(logFileButton_, &QPushButton::clicked, this, &FleetWindow::chooseLogFile);
    connect(startButton_, &QPushButton::clicked, this, &FleetWindow::start);
    connect(stopButton_, &QPushButton::clicked, this, &FleetWindow::stop);
    // Goes through the reject override, which refuses while a run goes on.
    connect(closeButton_, &QPushButton::clicked, this, &FleetWindow::reject);
    connect(unitIdBox_, &QCheckBox::toggled, unitIdEdit_, &QWidget::setEnabled);
    connect(unitIdBox_, &QCheckBox::toggled, unitIdFileButton_, &QWidget::setEnabled);
    unitIdEdit_->setEnabled(choices.handOutUnitIds);
    unitIdFileButton_->setEnabled(choices.handOutUnitIds);
}

FleetWindow::~FleetWindow() = default;

// Only redraws the label. The log name is read again at the next Start, so a run under way keeps
// the name it started with.
void FleetWindow::setTemplateUnsaved(bool unsaved) {
    templateUnsaved_ = unsaved;
    showTemplate();
}

void FleetWindow::showTemplate() {
    // Example: an empty templateFile_ shows the never-saved text, while "fleet.img" with unsaved
    // changes shows "fleet.img, with changes not saved to the file".
    QString name = templateFile_.isEmpty() ? text(texts_, kNeverSaved)
                                           : QDir::toNativeSeparators(templateFile_);
    // The never-saved text already says it, so the unsaved mark is added only when there is a
    // file.
    if (templateUnsaved_ && !templateFile_.isEmpty()) name = text(texts_, kUnsaved).arg(name);
    templateLabel_->setText(
        text(texts_, kTemplate).arg(name, template_.model.name, template_.model.bandText));
}

// Unlike showTemplate, it uses fixed English captions, so log rows read alike in any language.
QString FleetWindow::templateLogName() const {
    // the log keeps its English, whatever the user reads
    if (templateFile_.isEmpty()) return QStringLiteral("(not saved to a file)");
    const QString file = QDir::toNativeSeparators(templateFile_);
    return templateUnsaved_ ? file + QStringLiteral(" (unsaved changes)") : file;
}

// When reach.sent() is true no question is asked. Otherwise the warning lists each cause found,
// each on its own "- " line, followed by the question. Any answer other than Yes keeps the run
// from starting.
bool FleetWindow::unitIdsWillBeSent() {
    const UnitIdReach reach = unitIdsReach(template_);
    if (reach.sent()) return true;
    QStringList lines{text(texts_, kIdsUnsent)};
    if (reach.noChannelWithPttId) lines << QStringLiteral("- ") + text(texts_, kNoPttChannel);
    if (reach.modeSendsNoBot) lines << QStringLiteral("- ") + text(texts_, kEotOnly);
    lines << text(texts_, kStartAnyway);
    return showMessage(language_.messages(), lines.join(u'\n'), BoxKind::WarningQuestion) ==
           Answer::Yes;
}

// Runs its body on the first show only. stopCaption_ is read after translation, so the caption
// setEditable restores is in the user's language.
void FleetWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (language_.isChosen()) translateForm(this, language_.texts(), false);
    stopCaption_ = stopButton_->text();
}

// Present ports are added and then unticked, each keeping its description as a tool tip. The ports
// ticked last time are then ticked through addPort, which reuses a row found by name or appends
// one for a typed port that is absent now. Example: present COM3 and COM4 with COM4 and
// /dev/ttyUSB9 ticked gives COM3 unticked, COM4 ticked and /dev/ttyUSB9 ticked, the last without a
// tool tip.
void FleetWindow::buildPortTable(const QList<PresentPort>& present, const QStringList& ticked) {
    for (const PresentPort& port : present) {
        addPort(port.name);
        // addPort has just appended this port's row.
        const int row = portTable_->rowCount() - 1;
        portTable_->item(row, PortColumn)->setToolTip(plainToolTip(port.description));
        portTable_->item(row, PortColumn)->setCheckState(Qt::Unchecked);
    }
    for (const QString& port : ticked)
        addPort(port);
    portTable_->resizeColumnToContents(PortColumn);
}

// An exact, case-sensitive match on the Port cell's text. Returns -1 when no row has that name.
int FleetWindow::rowOfPort(const QString& port) const {
    for (int row = 0; row < portTable_->rowCount(); ++row)
        if (portTable_->item(row, PortColumn)->text() == port) return row;
    return -1;
}

// The name is trimmed, and an empty name adds nothing. A new row gets a checkable Port cell and
// empty read-only cells in the other columns.
void FleetWindow::addPort(const QString& port) {
    const QString name = port.trimmed();
    if (name.isEmpty()) return;
    int row = rowOfPort(name);
    if (row < 0) {
        row = portTable_->rowCount();
        portTable_->insertRow(row);
        auto* portItem = new QTableWidgetItem(name);
        portItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        portTable_->setItem(row, PortColumn, portItem);
        for (int column = StateColumn; column < ColumnCount; ++column)
            portTable_->setItem(row, column, readOnlyItem());
    }
    // A row found by name is ticked again rather than duplicated.
    portTable_->item(row, PortColumn)->setCheckState(Qt::Checked);
    describeRow(row);
}

// A screen reader hears each cell with its port and its column: "COM3, State: Writing".
void FleetWindow::describeRow(int row) {
    // The accessible text is a copy taken at call time, so this must run after every change to a
    // row's cells. addPort, start and showPort each call it.
    const QString port = portTable_->item(row, PortColumn)->text();
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* item = portTable_->item(row, column);
        const QString heading = portTable_->horizontalHeaderItem(column)->text();
        item->setData(Qt::AccessibleTextRole,
                      column == PortColumn ? heading + QStringLiteral(": ") + port
                                           : QStringLiteral("%1, %2: %3").arg(port, heading,
                                                                              item->text()));
    }
}

void FleetWindow::addTypedPort() {
    addPort(typedPortEdit_->text());
    // A longer typed name widens the Port column.
    portTable_->resizeColumnToContents(PortColumn);
    typedPortEdit_->clear();
}

void FleetWindow::chooseIdFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, unitIdBox_->text(), QString(), text(texts_, kIdFiles));
    if (!path.isEmpty()) unitIdEdit_->setText(QDir::toNativeSeparators(path));
}

void FleetWindow::chooseLogFile() {
    // an existing log is appended to, never replaced
    const QString path = QFileDialog::getSaveFileName(
        this, QString(), QDir::fromNativeSeparators(logEdit_->text()), text(texts_, kLogFiles),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty()) logEdit_->setText(QDir::toNativeSeparators(path));
}

// Ports are taken in table order, ticked rows only. Text fields are trimmed, and the log path is
// converted back to "/" separators.
FleetChoices FleetWindow::currentChoices() const {
    FleetChoices choices;
    for (int row = 0; row < portTable_->rowCount(); ++row)
        if (portTable_->item(row, PortColumn)->checkState() == Qt::Checked)
            choices.ports << portTable_->item(row, PortColumn)->text();
    choices.waitForRadios = waitBox_->isChecked();
    choices.count = countSpin_->value();
    choices.handOutUnitIds = unitIdBox_->isChecked();
    choices.unitIds = unitIdEdit_->text().trimmed();
    choices.keepUninterpreted = keepBox_->isChecked();
    choices.logPath = QDir::fromNativeSeparators(logEdit_->text().trimmed());
    return choices;
}

// Checks run in order: a ticked port, then a log path, then the unit IDs when asked for. Each
// failure warns and returns false, through the comma operator: say runs, then false is the result.
// options may be half filled then, and start discards it.
bool FleetWindow::optionsFromChoices(FleetOptions& options) {
    const FleetChoices choices = currentChoices();
    if (choices.ports.isEmpty()) return say(text(texts_, kNoPort)), false;
    if (choices.logPath.isEmpty()) return say(text(texts_, kNoLog)), false;
    options.ports = choices.ports;
    options.waitForRadios = choices.waitForRadios;
    options.count = choices.count;
    options.keepUninterpreted = choices.keepUninterpreted;
    // Read straight from the box because it is not part of FleetChoices and so is not remembered.
    options.writeWithoutBackup = noBackupBox_->isChecked();
    options.logPath = choices.logPath;
    // Fixed here, so a later setTemplateUnsaved does not change the rows of a run already going.
    options.templateName = templateLogName();
    options.timings = timings_;
    options.baudRate = baudRate_;
    options.makeLine = makeLine_;
    // A pointer into language_, which therefore has to outlive the run.
    options.messages = &language_.messages();
    options.handOutUnitIds = choices.handOutUnitIds;
    if (choices.handOutUnitIds) {
        if (choices.unitIds.isEmpty()) return say(text(texts_, kNoIds)), false;
        // The field may hold a file path or a range. Example: "101-199" has no separators and
        // passes through unchanged, while a Windows path gets "/" separators.
        const UnitIdList list = loadUnitIds(QDir::fromNativeSeparators(choices.unitIds));
        if (!list.ok()) return say(text(texts_, kBadIds).arg(list.error)), false;
        options.unitIds = list.ids;
    }
    return true;
}

// False before the first Start and once a run has ended. run_ is kept after the end so that run()
// still reports the last run.
bool FleetWindow::isRunning() const {
    return run_ && run_->isRunning();
}

void FleetWindow::start() {
    if (isRunning()) return;
    FleetOptions options;
    if (!optionsFromChoices(options)) return;
    // nothing is started until the user has heard that the IDs would go unsent
    if (options.handOutUnitIds && !unitIdsWillBeSent()) return;
    // Destroys any earlier FleetRun, and with it that run's connections to this window.
    run_ = std::make_unique<FleetRun>(template_, options);
    runRows_.clear();
    // runRows_[i] is the row of options.ports[i], the index portChanged reports. Every port came
    // from a ticked row, so each lookup finds one.
    for (const QString& port : options.ports)
        runRows_ << rowOfPort(port);
    // Unticked rows are emptied too, so nothing from an earlier run is left on screen.
    for (int row = 0; row < portTable_->rowCount(); ++row) {
        for (int column = StateColumn; column < ColumnCount; ++column)
            portTable_->item(row, column)->setText({});
        describeRow(row);
    }
    // Connected before run_->start, so any signal sent while starting reaches the window.
    connect(run_.get(), &FleetRun::portChanged, this, &FleetWindow::showPort);
    connect(run_.get(), &FleetRun::countersChanged, this, &FleetWindow::showCounters);
    connect(run_.get(), &FleetRun::logFailed, this,
            [this](const QString& error) { say(text(texts_, kLogFailed).arg(error)); });
    connect(run_.get(), &FleetRun::finished, this, &FleetWindow::runFinished);
    showCounters({});
    QString error, lostRows;
    // On failure the run is dropped, so isRunning is false again and the controls stay editable.
    if (!run_->start(&error, &lostRows)) {
        run_.reset();
        say(text(texts_, kLogUnreadable).arg(error));
        return;
    }
    // The run goes on; the message only reports the IDs that earlier rows took.
    if (!lostRows.isEmpty()) say(text(texts_, kIdsLost).arg(lostRows));
    setEditable(false);
}

void FleetWindow::stop() {
    if (!isRunning()) return;
    // the first press lets radios being written finish; the second cuts every port off
    run_->stop();
    stopButton_->setText(text(texts_, kCutOff));
}

void FleetWindow::runFinished() {
    // Reached through FleetRun::finished. It gives back every control locked by start and restores
    // the Stop caption.
    setEditable(true);
}

void FleetWindow::setEditable(bool editable) {
    // the table stays enabled: during a run it is where the user reads each port's state
    for (int row = 0; row < portTable_->rowCount(); ++row) {
        QTableWidgetItem* item = portTable_->item(row, PortColumn);
        // Only the checkable flag is toggled, so a run's port set can't be changed while the run
        // shows in the same cells.
        item->setFlags(editable ? item->flags() | Qt::ItemIsUserCheckable
                                : item->flags() & ~Qt::ItemIsUserCheckable);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             typedPortEdit_, addPortButton_, waitBox_, countSpin_, unitIdBox_, keepBox_,
             noBackupBox_, logEdit_, logFileButton_, startButton_, closeButton_})
        control->setEnabled(editable);
    // These two follow the unit-ID box, as its toggled connections do outside a run.
    unitIdEdit_->setEnabled(editable && unitIdBox_->isChecked());
    unitIdFileButton_->setEnabled(editable && unitIdBox_->isChecked());
    stopButton_->setEnabled(!editable);
    if (editable) stopButton_->setText(stopCaption_);
}

// A Done port with a stop reason shows that reason. Done without one, and any state not listed,
// fall through to Finished.
QString FleetWindow::stateText(const FleetPortStatus& status) const {
    switch (status.state) {
    case FleetPortState::WaitingForRadio:
        return text(texts_, kWaiting);
    case FleetPortState::Reading:
        return text(texts_, kReading);
    case FleetPortState::Writing:
        // Chained arg calls fill %1 first, then %2: block 7 of 52 reads "Writing block 7 of 52".
        return text(texts_, kWriting).arg(status.block).arg(status.blocks);
    case FleetPortState::Verifying:
        return text(texts_, kVerifying);
    case FleetPortState::WaitingForQuiet:
        return text(texts_, kQuiet);
    case FleetPortState::Done:
        if (!status.stopped.isEmpty()) return text(texts_, kPortStopped).arg(status.stopped);
        break;
    }
    return text(texts_, kFinished);
}

QString FleetWindow::resultText(const FleetPortStatus& status) const {
    // Empty until a radio has ended on this port.
    if (!status.lastEnd) return {};
    switch (*status.lastEnd) {
    case FleetRadioEnd::Verified:
        return text(texts_, kVerified);
    case FleetRadioEnd::Refused:
        return text(texts_, kRefused);
    case FleetRadioEnd::Failed:
        return text(texts_, kFailed).arg(status.lastFailure);
    case FleetRadioEnd::Interrupted:
        return text(texts_, kInterrupted);
    case FleetRadioEnd::NotVerified:
        return text(texts_, kNotVerified);
    // Stopped, and any end not listed, falls through to the Stopped text.
    case FleetRadioEnd::Stopped:
        break;
    }
    return text(texts_, kStopped);
}

void FleetWindow::showPort(int index, const FleetPortStatus& status) {
    // Ignores an index outside the run's port list, and a port with no row.
    if (index < 0 || index >= runRows_.size() || runRows_[index] < 0) return;
    const int row = runRows_[index];
    portTable_->item(row, StateColumn)->setText(stateText(status));
    const QString lastRadio = resultText(status);
    portTable_->item(row, LastRadioColumn)->setText(lastRadio);
    // With word wrap off a long reason is cut in its cell, so the tool tip carries the whole text.
    portTable_->item(row, LastRadioColumn)->setToolTip(plainToolTip(lastRadio));
    portTable_->item(row, SerialColumn)->setText(status.serial);
    portTable_->item(row, UnitIdColumn)->setText(status.unitId);
    portTable_->item(row, RadiosColumn)->setText(QString::number(status.radios));
    describeRow(row);
}

void FleetWindow::showCounters(const FleetCounters& counters) {
    // Example: done 12, failed 1 and refused 0 read "Done: 12    Failed: 1    Refused: 0".
    countersLabel_->setText(
        text(texts_, kCounters).arg(counters.done).arg(counters.failed).arg(counters.refused));
}

void FleetWindow::say(const QString& text) {
    // Every warning of the window is shown in the language's message box, never with a question.
    showMessage(language_.messages(), text, BoxKind::Warning);
}

// Both Close and Escape reach this method. While running the dialog stays open and only warns.
void FleetWindow::reject() {
    if (isRunning()) {
        say(text(texts_, kStopFirst));
        return;
    }
    QDialog::reject();
}

void FleetWindow::closeEvent(QCloseEvent* event) {
    if (isRunning()) {
        // Ignoring the event keeps the window open; the close box gets the same warning as Close.
        event->ignore();
        say(text(texts_, kStopFirst));
        return;
    }
    QDialog::closeEvent(event);
}
