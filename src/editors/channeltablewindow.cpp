/*
 * Hosts the channel table: builds the ChannelGrid, its delegate and a ChannelTableModel over the
 * host's document, and wires them to the host's channel selection, status bar, tone picker and
 * clipboard. Column titles, widths and alignment kinds live in one flat list, columnLayout_, which
 * starts from built-in texts and is run through the current language; columnTexts cuts it into the
 * model's ChannelTexts. Each context-menu command ends cell editing and computes an ImageEdit with
 * the channel operations. It applies that edit as one undo step named after the command and the
 * channels, and most commands then select the channels they touched. The grid's current row and
 * the host's current channel follow each other both ways.
 */
#include "channeltablewindow.h"

#include "caution.h"
#include "channeldelegate.h"
#include "channelgrid.h"
#include "channeltablemodel.h"
#include "editorhost.h"
#include "tonepicker.h"

#include "i18n/currentlanguage.h"
#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "i18nui/translate.h"
#include "model/catalogue.h"
#include "model/channel.h"
#include "model/channelclipboard.h"
#include "model/channelflags.h"
#include "model/channelops.h"
#include "model/channelselection.h"
#include "model/document.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Widths in pixels (-1 hides the column) and kinds (1 left, 2 centre, 3 right) of the
// columns.
const int kWidths[chcol::Count] = {50, 80, 80, 80, 80, 60, 60, 60, -1, -1, 60, 60, 60};
const int kKinds[chcol::Count] = {2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2};

// The language file's key of the word a step of several channels takes.
constexpr auto kChannelsWord = "lChannels";

// Any kind other than 1 or 3, including 2 and any other number read from a translation, centres
// the column.
Qt::Alignment alignmentOfKind(int kind) {
    switch (kind) {
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 3:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

// translate sets the grid's accessible name, so the grid comes first; the model is built only
// after translating, so its first texts are already in the chosen language.
ChannelTableWindow::ChannelTableWindow(EditorHost& host, QWidget* parent)
    : EditorWindow(host, parent) {
    setObjectName(QLatin1String(langkey::ChannelTable));
    setWindowTitle(QStringLiteral("Channel Information"));
    buildDesignTexts();
    buildGrid();
    buildCommands();
    if (host_.language().isChosen()) {
        translated_ = true;
        WindowTextSource source(host_.language().texts());
        translate(source);
    }
    buildColumns();
    connect(&host_.language(), &CurrentLanguage::changed, this, &ChannelTableWindow::retranslate);
}

ChannelTableWindow::~ChannelTableWindow() {
    // a cell left open would commit into a model that is going
    grid_->cancelEditing();
}

// Refills columnLayout_ with all titles, then all widths, then all kinds, each group chcol::Count
// long, and resets the no-tone, channels and flag words, so every translation starts from the
// built-in texts.
void ChannelTableWindow::buildDesignTexts() {
    columnLayout_.clear();
    flagWords_.clear();
    for (int c = 0; c < chcol::Count; ++c)
        columnLayout_ << QLatin1String(channelColumnTitle(c));
    for (int width : kWidths)
        columnLayout_ << QString::number(width);
    for (int kind : kKinds)
        columnLayout_ << QString::number(kind);
    noTone_ = toneChoiceList().value(0);
    channelsWord_ = QStringLiteral("Channels");
    for (const ChannelFlag& flag : channelFlags())
        flagWords_.insert(QLatin1String(flag.wordList),
                          {QLatin1String(flag.off), QLatin1String(flag.on)});
}

// Each entry is looked up in the language texts' section named by the window's object name, with
// the current values passed in as the starting entries.
void ChannelTableWindow::translate(TextSource& source) {
    translateForm(this, source, true);
    // a screen reader names the table as the window's caption does
    if (grid_) grid_->setAccessibleName(windowTitle());
    const QString section = objectName();
    columnLayout_ =
        translatedEntries(source, section, QLatin1String(langkey::ColumnTitles), columnLayout_);
    // the grid compares tone texts with the tone boxes' first entry, whatever the language;
    // the printout reads the TX column's word on its own
    noTone_ =
        translatedEntries(source, section, QLatin1String(langkey::RxToneWords), {noTone_}).value(0);
    translatedEntries(source, section, QLatin1String(langkey::TxToneWords), {noTone_});
    // Each flag's word list is looked up under its own word-list key, the same key the model uses
    // to find a column's words.
    for (auto it = flagWords_.begin(); it != flagWords_.end(); ++it)
        it.value() = translatedEntries(source, section, it.key(), it.value());
    channelsWord_ = translatedCaption(source, section, QLatin1String(kChannelsWord), channelsWord_);
}

void ChannelTableWindow::buildGrid() {
    grid_ = new ChannelGrid(this);
    grid_->setAccessibleName(windowTitle());
    grid_->setObjectName(QStringLiteral("gvData"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    setFocusProxy(grid_);
}

// Once a language has been applied, a later change still rebuilds from the built-in texts; widths
// may differ between languages, so the columns are fitted again.
void ChannelTableWindow::retranslate() {
    // the built-in texts stay untouched until a language is chosen
    const CurrentLanguage& language = host_.language();
    if (!language.isChosen() && !translated_) return;
    translated_ = true;
    buildDesignTexts();
    WindowTextSource source(language.texts());
    translate(source);
    QList<int> widths;
    model_->setTexts(columnTexts(widths));
    fitColumns(widths);
}

ChannelTexts ChannelTableWindow::columnTexts(QList<int>& widths) const {
    // columnLayout_ holds n titles, n widths and n kinds in a row. With 13 columns it has 39
    // entries: column 2's title is entry 2, its width entry 15 and its kind entry 28.
    const int n = int(columnLayout_.size()) / 3;
    ChannelTexts texts;
    widths.clear();
    for (int c = 0; c < n; ++c) {
        texts.titles << columnLayout_[c];
        widths << columnLayout_[n + c].trimmed().toInt();
        texts.alignments << alignmentOfKind(columnLayout_[2 * n + c].trimmed().toInt());
    }
    texts.noTone = noTone_;
    texts.channels = channelsWord_;
    texts.flagWordLists = flagWords_;
    return texts;
}

void ChannelTableWindow::buildColumns() {
    QList<int> widths;
    const ChannelTexts texts = columnTexts(widths);
    model_ = new ChannelTableModel(host_.document(), host_.messages(), texts, this);
    connect(model_, &ChannelTableModel::caution, this,
            [this](const ChannelChange& change, const QString& typed) {
                // the cell typed into: the commit comes before the editor moves on
                const QPersistentModelIndex cell = grid_->currentIndex();
                // later: the message box must not open inside the cell editor's commit
                QTimer::singleShot(0, this, [this, change, typed, cell] {
                    showChangeCaution(host_.messages(), change, typed,
                                      host_.document().model().band);
                    // the cell stays current and open with what was typed, to correct
                    if (cell.isValid()) grid_->reopenWith(cell, typed);
                });
            });
    connect(model_, &ChannelTableModel::note, this,
            [this](const QString& text) { host_.showStatusNote(text); });
    auto* delegate = new ChannelDelegate(grid_);
    connect(delegate, &ChannelDelegate::pickToneRequested, this, [this] {
        // The current cell is read before cancelling, so the picker works on the tone cell whose
        // editor asked for it; cancelling first keeps that editor from committing its text over
        // the pick.
        const QModelIndex index = grid_->currentIndex();
        grid_->cancelEditing();
        pickTone(index);
    });
    grid_->setItemDelegate(delegate);
    grid_->setModel(model_);
    // A move to another row selects that row's channel in the host's selection through
    // selectRowChannel.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ChannelTableWindow::selectRowChannel);
    connect(grid_, &ChannelGrid::toneDoubleClicked, this, &ChannelTableWindow::pickTone);
    // Ctrl+Enter in a cell editor reaches the grid, which fills the range.
    connect(delegate, &ChannelDelegate::fillRequested, grid_, &ChannelGrid::fillFrom);
    connect(grid_, &ChannelGrid::copyRequested, this, &ChannelTableWindow::copyChannels);
    connect(grid_, &ChannelGrid::pasteRequested, this, &ChannelTableWindow::pasteChannels);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            &ChannelTableWindow::showContextMenu);
    // the row follows the channel picked elsewhere, and comes back after the table was
    // filled again from a new image
    const auto showCurrentChannel = [this] {
        // When the current row already shows the channel, nothing moves, so the column stays put
        // and a change that came from the table itself ends here. Otherwise the column is kept:
        // channel 7 with a TX tone cell current goes to row 6 in the TX tone column.
        const int channel = host_.selection().current();
        const QModelIndex current = grid_->currentIndex();
        if (current.isValid() && ChannelTableModel::channelOf(current.row()) == channel) return;
        const int column = current.isValid() ? current.column() : int(chcol::RxFreq);
        grid_->setCurrentIndex(model_->index(channel - 1, column));
    };
    connect(&host_.selection(), &ChannelSelection::currentChanged, this, showCurrentChannel);
    connect(&host_.document(), &Document::replaced, this, showCurrentChannel);

    // Widths are fitted before resize, since fitColumns works out preferred_; the current cell
    // starts on the selection's channel, or on the first row when that channel has no row.
    fitColumns(widths);
    resize(preferred_);
    const QModelIndex current = model_->index(host_.selection().current() - 1, chcol::RxFreq);
    grid_->setCurrentIndex(current.isValid() ? current : model_->index(0, chcol::RxFreq));
}

void ChannelTableWindow::fitColumns(const QList<int>& widths) {
    // the widths of the list are a minimum: a title in a larger font or another language
    // still fits
    int width = 0;
    for (int c = 0; c < widths.size() && c < chcol::Count; ++c) {
        grid_->setColumnHidden(c, widths[c] < 0);
        if (widths[c] < 0) continue;
        // A width of 80 under a heading whose size hint is 95 becomes 95; hidden columns add
        // nothing to the total.
        const int fitted = qMax(widths[c], grid_->horizontalHeader()->sectionSizeHint(c));
        grid_->setColumnWidth(c, fitted);
        width += fitted;
    }
    const int frame = 2 * grid_->frameWidth();
    // Wide enough for every shown column plus the vertical scroll bar and both frame sides, and
    // tall enough for the heading and 20 pixels a row.
    preferred_ = QSize(width + frame + grid_->verticalScrollBar()->sizeHint().width(),
                       grid_->horizontalHeader()->height() + 20 * model_->rowCount() + frame);
}

QSize ChannelTableWindow::sizeHint() const {
    // Until fitColumns has run, preferred_ is invalid and the base class's hint is used.
    return preferred_.isValid() ? preferred_ : EditorWindow::sizeHint();
}

void ChannelTableWindow::showEvent(QShowEvent* event) {
    EditorWindow::showEvent(event);
    // Focus goes to the grid only on the first show; later shows leave focus alone.
    if (placed_) return;
    placed_ = true;
    grid_->setFocus();
}

void ChannelTableWindow::endInCellEditing() {
    grid_->endEditing();
}

void ChannelTableWindow::pickTone(const QModelIndex& index) {
    // Only an editable cell opens the picker, so an unused channel, or a TX tone without a TX
    // frequency, does nothing.
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return;
    const QString current = model_->toneAt(index);
    TonePicker picker(current, host_.language().texts(), this);
    picker.exec();
    // cancelled, or the tone the channel has: nothing to store
    const std::optional<QString> picked = picker.pickedTone();
    // The pick goes through setData, the same path as a typed tone, so it becomes one undo step.
    if (picked && *picked != current) model_->setData(index, *picked);
}

void ChannelTableWindow::selectRowChannel(const QModelIndex& current, const QModelIndex& previous) {
    // Moving within a row, as Tab along it does, leaves the host's selection alone.
    if (!current.isValid() || current.row() == previous.row()) return;
    host_.selection().select(ChannelTableModel::channelOf(current.row()));
}

namespace {

// The context menu: object name (the language file's key) and design text of each
// command; an empty name is a separator.
struct TableCommand {
    const char* name;
    const char* text;
    void (ChannelTableWindow::*run)();
};
// The order of the entries is the menu's order; an entry with an empty name has no action and
// makes a separator.
const TableCommand kTableCommands[] = {
    {"mCopy", "&Copy", &ChannelTableWindow::copyChannels},
    {"mPaste", "&Paste", &ChannelTableWindow::pasteChannels},
    {"", "", nullptr},
    {"mInsert", "&Insert Empty Channel", &ChannelTableWindow::insertEmptyChannel},
    {"mDelete", "&Delete Channel", &ChannelTableWindow::deleteChannels},
    {"mMoveUp", "Move &Up", &ChannelTableWindow::moveUp},
    {"mMoveDown", "Move Do&wn", &ChannelTableWindow::moveDown},
    {"mSort", "&Sort by RX Frequency", &ChannelTableWindow::sortByRxFrequency},
    {"", "", nullptr},
    {"mClear", "C&lear", &ChannelTableWindow::clearChannels},
};

// The selected channels as one block first..last, when they are one.
bool isBlock(const QList<int>& channels) {
    // Relies on the list being sorted and without repeats: {3, 4, 5} spans 3 and holds 3, a block;
    // {3, 5} spans 3 but holds only 2.
    return !channels.isEmpty() && channels.last() - channels.first() + 1 == channels.size();
}

} // namespace

void ChannelTableWindow::buildCommands() {
    for (const TableCommand& c : kTableCommands) {
        if (!*c.name) {
            commands_ << nullptr;
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(c.text), this);
        action->setObjectName(QLatin1String(c.name));
        // Ending editing first stores what is typed in an open cell, so the command works on the
        // committed channels.
        connect(action, &QAction::triggered, this, [this, run = c.run] {
            grid_->endEditing();
            (this->*run)();
        });
        commands_ << action;
    }
    command(QStringLiteral("mCopy"))->setShortcut(QKeySequence::Copy);
    command(QStringLiteral("mPaste"))->setShortcut(QKeySequence::Paste);
    // the keys work through the table itself; the menu only shows them
    for (QAction* action : std::as_const(commands_))
        if (action) action->setShortcutContext(Qt::WidgetShortcut);
}

QAction* ChannelTableWindow::command(const QString& name) const {
    // Separators are null entries and are skipped; an unknown name gives null.
    for (QAction* action : commands_)
        if (action && action->objectName() == name) return action;
    return nullptr;
}

int ChannelTableWindow::channelCount() const {
    // The highest channel that selection and the move and insert commands work up to, as
    // lastMovableChannel derives it from the model's channel count.
    return lastMovableChannel(host_.document().model().channelCount);
}

void ChannelTableWindow::showContextMenu(const QPoint& position) {
    const QModelIndex index = grid_->indexAt(position);
    // a click outside the selection selects what was clicked, as spreadsheets do
    if (index.isValid() && !grid_->selectionModel()->isSelected(index))
        grid_->setCurrentIndex(index);
    const QList<int> channels = grid_->selectedChannels();
    const Image& image = host_.document().image();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // Paste is offered whenever the clipboard has any text; whether it holds channels is found out
    // only when pasting.
    command(QStringLiteral("mPaste"))->setEnabled(clipboard && clipboard->hasText());
    // Insert needs a selection and an unused last movable channel.
    command(QStringLiteral("mInsert"))
        ->setEnabled(!channels.isEmpty() && !channelInUse(image, channelCount()));
    // Move Up needs the first selected channel above 1, and Move Down the last below channelCount;
    // the other commands are not changed here.
    command(QStringLiteral("mMoveUp"))->setEnabled(!channels.isEmpty() && channels.first() > 1);
    command(QStringLiteral("mMoveDown"))
        ->setEnabled(!channels.isEmpty() && channels.last() < channelCount());
    QMenu menu(this);
    for (QAction* action : std::as_const(commands_)) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    menu.exec(grid_->viewport()->mapToGlobal(position));
}

bool ChannelTableWindow::applyChannels(const ImageEdit& edit, const QString& commandName,
                                       const QList<int>& channels) {
    // An empty edit or no channels makes no undo step and returns false, so callers keep the
    // selection as it was. The step is named with the command's current menu text and the channels
    // word.
    if (edit.empty() || channels.isEmpty()) return false;
    return host_.document().apply(edit,
                                  channelsStepName(command(commandName)->text(), host_.messages(),
                                                   model_->texts().channels, channels));
}

void ChannelTableWindow::selectChannels(int first, int last) {
    // Clamped into 1..channelCount, with last at least first: 0..3 selects 1..3, and 5..2 selects
    // 5 only. The current cell moves to first and keeps its column.
    first = qBound(1, first, channelCount());
    last = qBound(first, last, channelCount());
    const int column =
        grid_->currentIndex().isValid() ? grid_->currentIndex().column() : int(chcol::RxFreq);
    grid_->setCurrentIndex(model_->index(first - 1, column));
    grid_->selectionModel()->select(
        QItemSelection(model_->index(first - 1, 0), model_->index(last - 1, chcol::Count - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void ChannelTableWindow::copyChannels() {
    const QList<int> channels = grid_->selectedChannels();
    if (channels.isEmpty()) return;
    const Image& image = host_.document().image();
    auto* mime = new QMimeData;
    // Tab-separated text is what a spreadsheet pastes; the CSV copy under the channel type is what
    // pasteChannels prefers. The clipboard takes ownership of mime.
    mime->setText(copiedChannels(image, channels, u'\t'));
    mime->setData(QLatin1String(ChannelCsvMimeType),
                  copiedChannels(image, channels, u',').toUtf8());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ChannelTableWindow::pasteChannels() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return;
    // our own copy as CSV; a spreadsheet's as tab-separated text
    const QByteArray list = mime->hasFormat(QLatin1String(ChannelCsvMimeType))
                                ? mime->data(QLatin1String(ChannelCsvMimeType))
                                : mime->text().toUtf8();
    const QList<int> selected = grid_->selectedChannels();
    // The paste starts at the first selected channel; the host's current channel is used only when
    // the grid gives no channels.
    const int first = selected.value(0, host_.selection().current());
    Document& document = host_.document();
    CsvImport import = ::pasteChannels(document.image(), list, document.model().band,
                                       document.model().channelCount, first);
    if (!import.ok()) {
        showMessage(host_.messages().cautionTitle, import.error, BoxKind::Warning);
        return;
    }
    // When pasteNeedsPreview says so, the host shows the import first; a cancel there stores
    // nothing, and the accepted import replaces this one.
    if (pasteNeedsPreview(import)) {
        const std::optional<CsvImport> accepted = host_.previewPaste(list, first, import);
        if (!accepted) return;
        import = *accepted;
    }
    const QList<int> channels = pastedChannels(import);
    // The pasted channels are then selected, first to last.
    if (applyChannels(import.edit, QStringLiteral("mPaste"), channels))
        selectChannels(channels.first(), channels.last());
}

void ChannelTableWindow::insertEmptyChannel() {
    const QList<int> channels = grid_->selectedChannels();
    if (channels.isEmpty()) return;
    // The empty channel goes in at the first selected channel, which is selected afterwards.
    const int channel = channels.first();
    const ImageEdit edit = ::insertEmptyChannel(host_.document().image(), channel,
                                                host_.document().model().channelCount);
    if (applyChannels(edit, QStringLiteral("mInsert"), {channel})) selectChannels(channel, channel);
}

void ChannelTableWindow::deleteChannels() {
    const QList<int> channels = grid_->selectedChannels();
    const ImageEdit edit =
        ::deleteChannels(host_.document().image(), channels, host_.document().model().channelCount);
    if (applyChannels(edit, QStringLiteral("mDelete"), channels))
        selectChannels(channels.first(), channels.first());
}

void ChannelTableWindow::moveUp() {
    QList<int> channels = grid_->selectedChannels();
    // rows far apart move one by one: the current one
    if (!isBlock(channels)) channels = {grid_->currentIndex().row() + 1};
    const int first = channels.first();
    const int last = channels.last();
    // A block 4..6 moves to start at 3 and is reselected as 3..5; a scattered selection such as
    // {2, 5} moves only the current row's channel.
    const ImageEdit edit = moveChannels(host_.document().image(), first, last, first - 1,
                                        host_.document().model().channelCount);
    if (applyChannels(edit, QStringLiteral("mMoveUp"), channels))
        selectChannels(first - 1, last - 1);
}

void ChannelTableWindow::moveDown() {
    QList<int> channels = grid_->selectedChannels();
    if (!isBlock(channels)) channels = {grid_->currentIndex().row() + 1};
    const int first = channels.first();
    const int last = channels.last();
    // The same as moveUp one row lower: 4..6 becomes 5..7.
    const ImageEdit edit = moveChannels(host_.document().image(), first, last, first + 1,
                                        host_.document().model().channelCount);
    if (applyChannels(edit, QStringLiteral("mMoveDown"), channels))
        selectChannels(first + 1, last + 1);
}

void ChannelTableWindow::sortByRxFrequency() {
    // several rows: those; one: the whole table
    const QList<int> selected = grid_->selectedChannels();
    // A selection of {3, 4, 7} sorts 3..7, the unselected 5 and 6 included; a single channel sorts
    // 1..channelCount.
    const int first = selected.size() > 1 ? selected.first() : 1;
    const int last = selected.size() > 1 ? selected.last() : channelCount();
    QList<int> channels;
    for (int n = first; n <= last; ++n)
        channels << n;
    applyChannels(sortChannelsByRx(host_.document().image(), first, last), QStringLiteral("mSort"),
                  channels);
}

void ChannelTableWindow::clearChannels() {
    const QList<int> channels = grid_->selectedChannels();
    // Only the selected channels are cleared, as one undo step; the selection stays as it was.
    applyChannels(::clearChannels(host_.document().image(), channels), QStringLiteral("mClear"),
                  channels);
}
