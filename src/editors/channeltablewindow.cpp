#include "channeltablewindow.h"

#include "caution.h"
#include "channeldelegate.h"
#include "channelgrid.h"
#include "channeltablemodel.h"
#include "editorhost.h"
#include "tonebox.h"
#include "tonepicker.h"

#include "i18n/languagekeys.h"
#include "i18nui/translate.h"
#include "model/catalogue.h"
#include "model/channelflags.h"
#include "model/channelops.h"
#include "model/channelselection.h"
#include "model/document.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The titles of the columns before the flag columns; the flag columns take theirs from
// the channel flag table.
const char* const kLeadingTitles[] = {"No.", "RX Frequency", "TX Frequency", "QT/DQT Dec",
                                      "QT/DQT Enc"};
// Widths in pixels (-1 hides the column) and kinds (1 left, 2 centre, 3 right) of the
// columns.
const int kWidths[chcol::Count] = {50, 80, 80, 80, 80, 60, 60, 60, -1, -1, 60, 60, 60};
const int kKinds[chcol::Count] = {2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2};

QString englishTitle(int column) {
    if (column < int(std::size(kLeadingTitles))) return QLatin1String(kLeadingTitles[column]);
    return QLatin1String(ChannelFlagOfColumn(column)->title);
}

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

QComboBox* hiddenList(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->hide();
    return box;
}

QStringList entriesOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TChannelTableWindow::TChannelTableWindow(TEditorHost& host, QWidget* parent)
    : TEditorWindow(host, parent) {
    setObjectName(QLatin1String(langkey::ChannelTable));
    setWindowTitle(QStringLiteral("Channel Information"));
    BuildComponents();
    if (host_.Translating()) TranslateForm(this, host_.LanguageFile(), true);
    // the grid compares tone texts with the tone boxes' first entry, whatever the language
    noToneLabel_->setText(rxToneWords_->itemText(0));
    BuildColumns();
}

TChannelTableWindow::~TChannelTableWindow() {
    // a cell left open would commit into a model that is going
    grid_->CancelEditing();
}

void TChannelTableWindow::BuildComponents() {
    // the hidden lists carry the texts the language file translates with the window
    columnLayoutList_ = new QListWidget(this);
    columnLayoutList_->setObjectName(QLatin1String(langkey::ColumnTitles));
    for (int c = 0; c < chcol::Count; ++c)
        columnLayoutList_->addItem(englishTitle(c));
    for (int width : kWidths)
        columnLayoutList_->addItem(QString::number(width));
    for (int kind : kKinds)
        columnLayoutList_->addItem(QString::number(kind));
    columnLayoutList_->hide();
    noToneLabel_ = new QLabel(QStringLiteral("None"), this);
    noToneLabel_->setObjectName(QStringLiteral("lNone"));
    noToneLabel_->hide();
    rxToneWords_ = new TToneBox(this);
    rxToneWords_->setObjectName(QLatin1String(langkey::RxToneWords));
    rxToneWords_->hide();
    txToneWords_ = new TToneBox(this);
    txToneWords_->setObjectName(QLatin1String(langkey::TxToneWords));
    txToneWords_->hide();
    for (const TChannelFlag& flag : ChannelFlags()) {
        const QString list = QLatin1String(flag.wordList);
        if (!flagWordLists_.contains(list))
            flagWordLists_.insert(
                list,
                hiddenList(this, flag.wordList, {QLatin1String(flag.off), QLatin1String(flag.on)}));
    }

    grid_ = new TChannelGrid(this);
    grid_->setObjectName(QStringLiteral("gvData"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    setFocusProxy(grid_);
}

void TChannelTableWindow::BuildColumns() {
    const int n = columnLayoutList_->count() / 3;
    TChannelTexts texts;
    QList<int> widths;
    for (int c = 0; c < n; ++c) {
        texts.titles << columnLayoutList_->item(c)->text();
        widths << columnLayoutList_->item(n + c)->text().trimmed().toInt();
        texts.alignments << alignmentOfKind(
            columnLayoutList_->item(2 * n + c)->text().trimmed().toInt());
    }
    texts.noTone = noToneLabel_->text();
    for (auto it = flagWordLists_.cbegin(); it != flagWordLists_.cend(); ++it)
        texts.flagWordLists.insert(it.key(), entriesOf(it.value()));

    model_ = new TChannelTableModel(host_.Document(), host_.Messages(), texts, this);
    connect(model_, &TChannelTableModel::caution, this,
            [this](const TChannelChange& change, const QString& typed) {
                // later: the message box must not open inside the cell editor's commit
                QTimer::singleShot(0, this, [this, change, typed] {
                    ShowChangeCaution(host_.Messages(), change, typed, model_->Band());
                });
            });
    connect(model_, &TChannelTableModel::note, this,
            [this](const QString& text) { host_.ShowStatusNote(text); });
    auto* delegate = new TChannelDelegate(grid_);
    connect(delegate, &TChannelDelegate::pickToneRequested, this, [this] {
        const QModelIndex index = grid_->currentIndex();
        grid_->CancelEditing();
        PickTone(index);
    });
    grid_->setItemDelegate(delegate);
    grid_->setModel(model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TChannelTableWindow::SelectRowChannel);
    connect(grid_, &TChannelGrid::toneDoubleClicked, this, &TChannelTableWindow::PickTone);
    // the row follows the channel picked elsewhere, and comes back after the table was
    // filled again from a new image
    const auto showCurrentChannel = [this] {
        const int channel = host_.Selection().Current();
        const QModelIndex current = grid_->currentIndex();
        if (current.isValid() && TChannelTableModel::ChannelOf(current.row()) == channel) return;
        const int column = current.isValid() ? current.column() : int(chcol::RxFreq);
        grid_->setCurrentIndex(model_->index(channel - 1, column));
    };
    connect(&host_.Selection(), &TChannelSelection::currentChanged, this, showCurrentChannel);
    connect(&host_.Document(), &TDocument::replaced, this, showCurrentChannel);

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
    resize(preferred_);
    const QModelIndex current = model_->index(host_.Selection().Current() - 1, chcol::RxFreq);
    grid_->setCurrentIndex(current.isValid() ? current : model_->index(0, chcol::RxFreq));
}

QSize TChannelTableWindow::sizeHint() const {
    return preferred_.isValid() ? preferred_ : TEditorWindow::sizeHint();
}

void TChannelTableWindow::showEvent(QShowEvent* event) {
    TEditorWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (QWidget* frame = parentWidget()) frame->move(20, 20);
    grid_->setFocus();
}

void TChannelTableWindow::EndInCellEditing() {
    grid_->EndEditing();
}

void TChannelTableWindow::PickTone(const QModelIndex& index) {
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return;
    TTonePicker picker(host_.LanguageFile(), host_.Translating(), this);
    picker.exec();
    if (!picker.SelectedTone().isEmpty()) model_->setData(index, picker.SelectedTone());
}

void TChannelTableWindow::SelectRowChannel(const QModelIndex& current,
                                           const QModelIndex& previous) {
    if (!current.isValid() || current.row() == previous.row()) return;
    host_.Selection().Select(TChannelTableModel::ChannelOf(current.row()));
}
