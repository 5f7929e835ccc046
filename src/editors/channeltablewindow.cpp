#include "channeltablewindow.h"

#include "caution.h"
#include "channeldelegate.h"
#include "channelgrid.h"
#include "channeltablemodel.h"
#include "editorhost.h"
#include "tonepicker.h"

#include "i18n/currentlanguage.h"
#include "i18n/languagekeys.h"
#include "i18nui/translate.h"
#include "model/catalogue.h"
#include "model/channel.h"
#include "model/channelflags.h"
#include "model/channelops.h"
#include "model/channelselection.h"
#include "model/document.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Widths in pixels (-1 hides the column) and kinds (1 left, 2 centre, 3 right) of the
// columns.
const int kWidths[chcol::Count] = {50, 80, 80, 80, 80, 60, 60, 60, -1, -1, 60, 60, 60};
const int kKinds[chcol::Count] = {2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2};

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

ChannelTableWindow::ChannelTableWindow(EditorHost& host, QWidget* parent)
    : EditorWindow(host, parent) {
    setObjectName(QLatin1String(langkey::ChannelTable));
    setWindowTitle(QStringLiteral("Channel Information"));
    buildDesignTexts();
    buildGrid();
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
    for (const ChannelFlag& flag : channelFlags())
        flagWords_.insert(QLatin1String(flag.wordList),
                          {QLatin1String(flag.off), QLatin1String(flag.on)});
}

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
    for (auto it = flagWords_.begin(); it != flagWords_.end(); ++it)
        it.value() = translatedEntries(source, section, it.key(), it.value());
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
    const int n = int(columnLayout_.size()) / 3;
    ChannelTexts texts;
    widths.clear();
    for (int c = 0; c < n; ++c) {
        texts.titles << columnLayout_[c];
        widths << columnLayout_[n + c].trimmed().toInt();
        texts.alignments << alignmentOfKind(columnLayout_[2 * n + c].trimmed().toInt());
    }
    texts.noTone = noTone_;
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
        const QModelIndex index = grid_->currentIndex();
        grid_->cancelEditing();
        pickTone(index);
    });
    grid_->setItemDelegate(delegate);
    grid_->setModel(model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ChannelTableWindow::selectRowChannel);
    connect(grid_, &ChannelGrid::toneDoubleClicked, this, &ChannelTableWindow::pickTone);
    // the row follows the channel picked elsewhere, and comes back after the table was
    // filled again from a new image
    const auto showCurrentChannel = [this] {
        const int channel = host_.selection().current();
        const QModelIndex current = grid_->currentIndex();
        if (current.isValid() && ChannelTableModel::channelOf(current.row()) == channel) return;
        const int column = current.isValid() ? current.column() : int(chcol::RxFreq);
        grid_->setCurrentIndex(model_->index(channel - 1, column));
    };
    connect(&host_.selection(), &ChannelSelection::currentChanged, this, showCurrentChannel);
    connect(&host_.document(), &Document::replaced, this, showCurrentChannel);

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
        const int fitted = qMax(widths[c], grid_->horizontalHeader()->sectionSizeHint(c));
        grid_->setColumnWidth(c, fitted);
        width += fitted;
    }
    const int frame = 2 * grid_->frameWidth();
    preferred_ = QSize(width + frame + grid_->verticalScrollBar()->sizeHint().width(),
                       grid_->horizontalHeader()->height() + 20 * model_->rowCount() + frame);
}

QSize ChannelTableWindow::sizeHint() const {
    return preferred_.isValid() ? preferred_ : EditorWindow::sizeHint();
}

void ChannelTableWindow::showEvent(QShowEvent* event) {
    EditorWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    grid_->setFocus();
}

void ChannelTableWindow::endInCellEditing() {
    grid_->endEditing();
}

void ChannelTableWindow::pickTone(const QModelIndex& index) {
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return;
    const QString current = model_->toneAt(index);
    TonePicker picker(current, host_.language().texts(), this);
    picker.exec();
    // cancelled, or the tone the channel has: nothing to store
    const std::optional<QString> picked = picker.pickedTone();
    if (picked && *picked != current) model_->setData(index, *picked);
}

void ChannelTableWindow::selectRowChannel(const QModelIndex& current, const QModelIndex& previous) {
    if (!current.isValid() || current.row() == previous.row()) return;
    host_.selection().select(ChannelTableModel::channelOf(current.row()));
}
