#include "channeltablewindow.h"

#include "caution.h"
#include "channeldelegate.h"
#include "channelgrid.h"
#include "channeltablemodel.h"
#include "editorhost.h"
#include "tonebox.h"
#include "tonepicker.h"

#include "i18nui/translate.h"
#include "model/channelops.h"
#include "model/channelselection.h"
#include "model/core.h"
#include "model/document.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Titles, widths in pixels and kinds (1 left, 2 centre, 3 right) of the 13 columns.
const char* const kColumnLayout[] = {"No.",
                                     "RX Frequency",
                                     "TX Frequency",
                                     "QT/DQT Dec",
                                     "QT/DQT Enc",
                                     "TX Power",
                                     "W/N",
                                     "Scan Add",
                                     "Compander",
                                     "Scrambler",
                                     "Busy Lock",
                                     "PTT ID",
                                     "Epilogue",
                                     "50",
                                     "80",
                                     "80",
                                     "80",
                                     "80",
                                     "60",
                                     "60",
                                     "60",
                                     "-1",
                                     "-1",
                                     "60",
                                     "60",
                                     "60",
                                     "2",
                                     "3",
                                     "3",
                                     "3",
                                     "3",
                                     "2",
                                     "2",
                                     "2",
                                     "2",
                                     "2",
                                     "2",
                                     "2",
                                     "2"};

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

QStringList entries(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TfChInfo::TfChInfo(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
    setObjectName(QStringLiteral("fChInfo"));
    setWindowTitle(QStringLiteral("Channel Information"));
    BuildComponents();
    if (host_.Core().All.LanguageIndex > 0) TranslateForm(this, host_.LanguageFile(), true);
    // the grid compares tone texts with the tone boxes' first entry, whatever the language
    lNone_->setText(cxRxDcts_->itemText(0));
    BuildColumns();
}

TfChInfo::~TfChInfo() {
    // a cell left open would commit into a model that is going
    gvData_->CancelEditing();
}

void TfChInfo::BuildComponents() {
    bColText_ = new QListWidget(this);
    bColText_->setObjectName(QStringLiteral("BColText"));
    for (const char* text : kColumnLayout)
        bColText_->addItem(QLatin1String(text));
    bColText_->hide();
    lNone_ = new QLabel(QStringLiteral("None"), this);
    lNone_->setObjectName(QStringLiteral("lNone"));
    lNone_->hide();
    cxRxDcts_ = new TToneBox(this);
    cxRxDcts_->setObjectName(QStringLiteral("cxRxDcts"));
    cxRxDcts_->hide();
    cxTxDcts_ = new TToneBox(this);
    cxTxDcts_->setObjectName(QStringLiteral("cxTxDcts"));
    cxTxDcts_->hide();
    cxPower_ = hiddenList(this, "cxPower", {QStringLiteral("Low"), QStringLiteral("High")});
    cxWn_ = hiddenList(this, "cxWn", {QStringLiteral("Wide"), QStringLiteral("Narrow")});
    cxHave_ = hiddenList(this, "cxHave", {QStringLiteral("Yes"), QStringLiteral("No")});
    cxOnOff_ = hiddenList(this, "cxOnOff", {QStringLiteral("On"), QStringLiteral("Off")});
    cxDcs_ = hiddenList(this, "cxDcs", {QStringLiteral("OFF"), QStringLiteral("ON")});

    gvData_ = new TChannelGrid(this);
    gvData_->setObjectName(QStringLiteral("gvData"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gvData_);
    setFocusProxy(gvData_);
}

void TfChInfo::BuildColumns() {
    const int n = bColText_->count() / 3;
    TChannelTexts texts;
    QList<int> widths;
    for (int c = 0; c < n; ++c) {
        texts.titles << bColText_->item(c)->text();
        widths << bColText_->item(n + c)->text().trimmed().toInt();
        texts.alignments << alignmentOfKind(bColText_->item(2 * n + c)->text().trimmed().toInt());
    }
    texts.boxItems[chcol::ToneBox] = {lNone_->text()};
    texts.boxItems[chcol::PowerBox] = entries(cxPower_);
    texts.boxItems[chcol::WnBox] = entries(cxWn_);
    texts.boxItems[chcol::HaveBox] = entries(cxHave_);
    texts.boxItems[chcol::OnOffBox] = entries(cxOnOff_);
    texts.boxItems[chcol::DcsBox] = entries(cxDcs_);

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
    auto* delegate = new TChannelDelegate(gvData_);
    connect(delegate, &TChannelDelegate::pickToneRequested, this, [this] {
        const QModelIndex index = gvData_->currentIndex();
        gvData_->CancelEditing();
        PickTone(index);
    });
    gvData_->setItemDelegate(delegate);
    gvData_->setModel(model_);
    connect(gvData_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfChInfo::gvDataCurrentChanged);
    connect(gvData_, &TChannelGrid::toneDoubleClicked, this, &TfChInfo::PickTone);
    // the row follows the channel picked elsewhere, and comes back after the table was
    // filled again from a new image
    const auto showCurrentChannel = [this] {
        const int channel = host_.Selection().Current();
        const QModelIndex current = gvData_->currentIndex();
        if (current.isValid() && TChannelTableModel::ChannelOf(current.row()) == channel) return;
        const int column = current.isValid() ? current.column() : int(chcol::RxFreq);
        gvData_->setCurrentIndex(model_->index(channel - 1, column));
    };
    connect(&host_.Selection(), &TChannelSelection::currentChanged, this, showCurrentChannel);
    connect(&host_.Document(), &TDocument::replaced, this, showCurrentChannel);

    // the widths of the list are a minimum: a title in a larger font or another language
    // still fits
    int width = 0;
    for (int c = 0; c < widths.size() && c < chcol::Count; ++c) {
        gvData_->setColumnHidden(c, widths[c] < 0);
        if (widths[c] < 0) continue;
        const int fitted = qMax(widths[c], gvData_->horizontalHeader()->sectionSizeHint(c));
        gvData_->setColumnWidth(c, fitted);
        width += fitted;
    }
    const int frame = 2 * gvData_->frameWidth();
    preferred_ = QSize(width + frame + gvData_->verticalScrollBar()->sizeHint().width(),
                       gvData_->horizontalHeader()->height() + 20 * model_->rowCount() + frame);
    resize(preferred_);
    const QModelIndex current = model_->index(host_.Selection().Current() - 1, chcol::RxFreq);
    gvData_->setCurrentIndex(current.isValid() ? current : model_->index(0, chcol::RxFreq));
}

QSize TfChInfo::sizeHint() const {
    return preferred_.isValid() ? preferred_ : TEditorWindow::sizeHint();
}

void TfChInfo::showEvent(QShowEvent* event) {
    TEditorWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (QWidget* frame = parentWidget()) frame->move(20, 20);
    gvData_->setFocus();
}

void TfChInfo::EndInCellEditing() {
    gvData_->EndEditing();
}

void TfChInfo::PickTone(const QModelIndex& index) {
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return;
    TfToneOption picker(host_.LanguageFile(), host_.Core().All.LanguageIndex > 0, this);
    picker.exec();
    if (!picker.SelectedTone().isEmpty()) model_->setData(index, picker.SelectedTone());
}

void TfChInfo::gvDataCurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!current.isValid() || current.row() == previous.row()) return;
    host_.Selection().Select(TChannelTableModel::ChannelOf(current.row()));
}
