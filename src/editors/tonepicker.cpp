#include "tonepicker.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18nui/okcancel.h"
#include "i18nui/translate.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// 42 CTCSS tones as index-tone-code (the code is the radio maker's two-character name),
// three empty entries, the 85 DCS codes as number-code, three empty entries.
const char* const kToneEntries[] = {"01-67.0-XZ",
                                    "02-69.3-WZ",
                                    "03-71.9-XA",
                                    "04-74.4-WA",
                                    "05-77.0-XB",
                                    "06-79.7-WB",
                                    "07-82.5-YZ",
                                    "08-85.4-YA",
                                    "09-88.5-YB",
                                    "0A-91.5-ZZ",
                                    "0B-94.8-ZA",
                                    "0C-97.4-ZB",
                                    "0D-100.0-1Z",
                                    "0E-103.5-1A",
                                    "0F-107.2-1B",
                                    "10-110.9-2Z",
                                    "11-114.8-2A",
                                    "12-118.8-2B",
                                    "13-123.0-3Z",
                                    "14-127.3-3A",
                                    "15-131.8-3B",
                                    "16-136.5-4Z",
                                    "17-141.3-4A",
                                    "18-146.2-4B",
                                    "19-151.4-5Z",
                                    "1A-156.7-5A",
                                    "1B-162.2-5B",
                                    "1C-167.9-6Z",
                                    "1D-173.8-6A",
                                    "1E-179.9-6B",
                                    "1F-186.2-7Z",
                                    "20-192.8-7A",
                                    "21-203.5-M1",
                                    "22-206.5-8Z",
                                    "23-210.7-M2",
                                    "24-218.1-M3",
                                    "25-225.7-M4",
                                    "26-229.1-9Z",
                                    "27-233.6-M5",
                                    "28-241.8-M6",
                                    "29-250.3-M7",
                                    "2A-254.1-0Z",
                                    "",
                                    "",
                                    "",
                                    "1-D023",
                                    "2-D025",
                                    "3-D026",
                                    "4-D031",
                                    "5-D032",
                                    "6-D043",
                                    "7-D047",
                                    "8-D051",
                                    "9-D054",
                                    "10-D065",
                                    "11-D071",
                                    "12-D072",
                                    "13-D073",
                                    "14-D074",
                                    "15-D114",
                                    "16-D115",
                                    "17-D116",
                                    "18-D125",
                                    "19-D131",
                                    "20-D132",
                                    "21-D134",
                                    "22-D143",
                                    "23-D152",
                                    "24-D155",
                                    "25-D156",
                                    "26-D162",
                                    "27-D165",
                                    "28-D172",
                                    "29-D174",
                                    "30-D205",
                                    "31-D223",
                                    "32-D226",
                                    "33-D243",
                                    "34-D244",
                                    "35-D245",
                                    "36-D251",
                                    "37-D261",
                                    "38-D263",
                                    "39-D265",
                                    "40-D271",
                                    "41-D306",
                                    "42-D311",
                                    "43-D315",
                                    "44-D331",
                                    "45-D343",
                                    "46-D346",
                                    "47-D351",
                                    "48-D364",
                                    "49-D365",
                                    "50-D371",
                                    "51-D411",
                                    "52-D412",
                                    "53-D413",
                                    "54-D423",
                                    "55-D431",
                                    "56-D432",
                                    "57-D445",
                                    "58-D464",
                                    "59-D465",
                                    "60-D466",
                                    "61-D503",
                                    "62-D506",
                                    "63-D516",
                                    "64-D525",
                                    "65-D532",
                                    "66-D546",
                                    "67-D565",
                                    "68-D606",
                                    "69-D612",
                                    "70-D624",
                                    "71-D627",
                                    "72-D631",
                                    "73-D632",
                                    "74-D645",
                                    "75-D654",
                                    "76-D662",
                                    "77-D664",
                                    "78-D703",
                                    "79-D712",
                                    "80-D723",
                                    "81-D731",
                                    "82-D732",
                                    "83-D734",
                                    "84-D743",
                                    "85-D754",
                                    "",
                                    "",
                                    ""};
constexpr int kFirstDcsEntry = 45;

// A pickable column carries this mark on its cells, the channel's tone the other.
constexpr int kPickableRole = Qt::UserRole + 1;
constexpr int kCurrentToneRole = Qt::UserRole + 2;

const QColor kIndexColour(249, 141, 227);
const QColor kCodeColour(225, 249, 112);
const QColor kNumberColour(47, 231, 220);
const QColor kToneColour(Qt::white);
// the channel's tone: a fill and a frame, so that it shows even while the cell is selected
const QColor kCurrentColour(255, 190, 60);
const QColor kCurrentFrame(200, 90, 0);

// Draws a frame round the channel's tone over whatever the cell shows.
class CurrentToneDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kCurrentToneRole).toBool()) return;
        painter->save();
        painter->setPen(QPen(kCurrentFrame, 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

QTableWidget* newToneTable(QWidget* parent, const char* name, int columns, int rows) {
    auto* table = new QTableWidget(rows, columns, parent);
    table->setObjectName(QLatin1String(name));
    SetTag(table, tag::NotTranslated);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setDragEnabled(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setItemDelegate(new CurrentToneDelegate(table));
    return table;
}

// One cell of a column that is `width` pixels wide and of the given background.
void setCell(QTableWidget* table, int row, int column, const QString& text, const QColor& colour,
             bool pickable) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(colour);
    if (pickable) {
        QFont bold = table->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setData(kPickableRole, true);
    }
    table->setItem(row, column, item);
}

void fitToColumns(QTableWidget* table) {
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    const int height = 2 * table->frameWidth() + 20 * table->rowCount();
    table->setFixedSize(width, height);
}

// A small square of a column's colour.
QWidget* swatch(QWidget* parent, const QColor& fill, const QColor& frame = Qt::gray) {
    auto* box = new QLabel(parent);
    box->setFixedSize(14, 14);
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                           .arg(fill.name(), frame.name()));
    return box;
}

// A swatch and the label that says what its column holds.
QWidget* legendEntry(QWidget* parent, const QColor& fill, const char* name, const char* text) {
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(swatch(entry, fill));
    auto* label = new QLabel(QLatin1String(text), entry);
    label->setObjectName(QLatin1String(name));
    row->addWidget(label);
    return entry;
}

} // namespace

TonePicker::TonePicker(const QString& currentTone, const QString& languageFile, bool translate,
                       QWidget* parent)
    : QDialog(parent), currentTone_(currentTone) {
    setObjectName(QLatin1String(langkey::TonePicker));
    setWindowTitle(QStringLiteral("Channel Tone Option"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    BuildComponents();
    FillToneGrids();
    if (translate) {
        LanguageFileSource source(languageFile);
        Translate(source);
    }
    MarkCurrentTone();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TonePicker::Translate(TextSource& source) {
    TranslateForm(this, source, true);
    toneKinds_ = TranslatedEntries(source, objectName(), QStringLiteral("lbSel"), toneKinds_);
    currentTemplate_ = TranslatedCaption(source, objectName(),
                                         QLatin1String(langkey::LegendCurrent), currentTemplate_);
    MarkCurrentTone();
}

void TonePicker::BuildComponents() {
    auto* listChoice = new QGroupBox(QStringLiteral("Channel Voice Selection"), this);
    listChoice->setObjectName(QStringLiteral("GroupBox1"));
    auto* radios = new QHBoxLayout(listChoice);
    auto* group = new QButtonGroup(this);
    const char* const names[] = {"rCTCSS", "rDCSN", "rDCSI", langkey::NoToneButton};
    const char* const captions[] = {"CTCSS", "DCS-N", "DCS-I", "&None"};
    for (int i = 0; i < ListCount; ++i) {
        buttons_[i] = new QRadioButton(QLatin1String(captions[i]), listChoice);
        buttons_[i]->setObjectName(QLatin1String(names[i]));
        group->addButton(buttons_[i], i);
    }
    // no tone first, as the tone boxes list it
    radios->addWidget(buttons_[NoTone]);
    for (int i = 0; i < NoTone; ++i)
        radios->addWidget(buttons_[i]);
    radios->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, &TonePicker::ShowToneList);

    toneGroup_ = new QGroupBox(QStringLiteral(" Code List"), this);
    toneGroup_->setObjectName(QStringLiteral("gbList"));
    // titled by the list it shows, from the translated tone kinds
    SetTag(toneGroup_, tag::NotTranslated);
    auto* stack = new QStackedLayout(toneGroup_);
    tables_[Ctcss] = newToneTable(toneGroup_, "gvCtcss", 15, 9);
    tables_[DcsNormal] = newToneTable(toneGroup_, "gvDcsN", 16, 11);
    tables_[DcsInverted] = newToneTable(toneGroup_, "gvDcsI", 16, 11);
    for (QTableWidget* table : tables_) {
        stack->addWidget(table);
        table->installEventFilter(this);
        connect(table, &QTableWidget::cellDoubleClicked, this, [this, table] { PickCell(table); });
        connect(table, &QTableWidget::currentCellChanged, this, &TonePicker::UpdateChoice);
    }
    auto* noTone = new QLabel(QStringLiteral("The channel sends and expects no tone."), toneGroup_);
    noTone->setObjectName(QLatin1String(langkey::NoTonePage));
    noTone->setAlignment(Qt::AlignCenter);
    stack->addWidget(noTone);

    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    okButton_ = buttons.ok;
    connect(okButton_, &QPushButton::clicked, this, &TonePicker::Choose);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* currentMark = new QWidget(this);
    auto* currentRow = new QHBoxLayout(currentMark);
    currentRow->setContentsMargins(0, 0, 0, 0);
    currentRow->addWidget(swatch(currentMark, kCurrentColour, kCurrentFrame));
    // unnamed: its text holds the channel's tone, so its caption is a value read on its own
    currentLabel_ = new QLabel(currentMark);
    currentLabel_->setTextFormat(Qt::PlainText);
    currentRow->addWidget(currentLabel_);
    buttons.row->insertWidget(0, currentMark);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listChoice);
    layout->addWidget(toneGroup_);
    layout->addWidget(BuildLegend());
    layout->addLayout(buttons.row);
}

QWidget* TonePicker::BuildLegend() {
    auto* legend = new QWidget(this);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    legendEntries_[0] =
        legendEntry(legend, kIndexColour, langkey::LegendIndex, "No. in the radio (hex)");
    legendEntries_[1] =
        legendEntry(legend, kToneColour, langkey::LegendCtcss, "CTCSS tone in Hz: pick one");
    legendEntries_[2] = legendEntry(legend, kCodeColour, langkey::LegendCode, "EIA tone code");
    legendEntries_[3] =
        legendEntry(legend, kNumberColour, langkey::LegendNumber, "No. in the list");
    legendEntries_[4] = legendEntry(legend, kToneColour, langkey::LegendDcs, "DCS code: pick one");
    for (QWidget* entry : legendEntries_)
        row->addWidget(entry);
    row->addStretch(1);
    return legend;
}

TonePicker::Parts TonePicker::SplitToneEntry(const QString& entry) {
    Parts parts;
    const int dash = entry.indexOf(u'-');
    if (dash < 0) return parts;
    parts.first = entry.left(dash);
    const QString rest = entry.mid(dash + 1);
    const int second = rest.indexOf(u'-');
    parts.value = second < 0 ? rest : rest.left(second);
    parts.name = second < 0 ? rest : rest.mid(second + 1);
    return parts;
}

void TonePicker::FillToneGrids() {
    // 43 pixels hold a bold tone in a small font; a larger one gets what it needs
    QFont bold = font();
    bold.setBold(true);
    const int toneWidth =
        qMax(43, QFontMetrics(bold).horizontalAdvance(QStringLiteral("D000N")) + 8);
    const auto entry = [](int i) { return SplitToneEntry(QLatin1String(kToneEntries[i])); };
    QTableWidget* ctcss = tables_[Ctcss];
    for (int g = 0; g < 5; ++g) {
        ctcss->setColumnWidth(3 * g, 32);
        ctcss->setColumnWidth(3 * g + 1, toneWidth);
        ctcss->setColumnWidth(3 * g + 2, 32);
        for (int r = 0; r < 9; ++r) {
            const Parts parts = entry(g * 9 + r);
            setCell(ctcss, r, 3 * g, parts.first, kIndexColour, false);
            setCell(ctcss, r, 3 * g + 1, parts.value, kToneColour, true);
            setCell(ctcss, r, 3 * g + 2, parts.name, kCodeColour, false);
        }
    }
    const QString polarity[] = {QStringLiteral("N"), QStringLiteral("I")};
    for (int p = 0; p < 2; ++p) {
        QTableWidget* dcs = tables_[p + 1];
        for (int g = 0; g < 8; ++g) {
            dcs->setColumnWidth(2 * g, 25);
            dcs->setColumnWidth(2 * g + 1, toneWidth);
            for (int r = 0; r < 11; ++r) {
                const Parts parts = entry(kFirstDcsEntry + g * 11 + r);
                const QString code = parts.value.isEmpty() ? QString() : parts.value + polarity[p];
                setCell(dcs, r, 2 * g, parts.first, kNumberColour, false);
                setCell(dcs, r, 2 * g + 1, code, kToneColour, true);
            }
        }
    }
    for (QTableWidget* table : tables_)
        fitToColumns(table);
}

// Opens on the channel's tone: its list shown, its cell chosen, filled and framed. A tone
// the tables do not hold (a CTCSS tone typed as 100.5) opens its kind of list with nothing
// chosen.
void TonePicker::MarkCurrentTone() {
    const QString none = toneKinds_.value(NoTone);
    currentLabel_->setText(currentTemplate_.arg(currentTone_.isEmpty() ? none : currentTone_));
    List list = NoTone;
    if (!currentTone_.isEmpty())
        list = !currentTone_.startsWith(u'D') ? Ctcss
               : currentTone_.endsWith(u'I')  ? DcsInverted
                                              : DcsNormal;
    for (int i = 0; i < NoTone; ++i) {
        QTableWidget* table = tables_[i];
        table->setCurrentItem(nullptr);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                QTableWidgetItem* item = table->item(r, c);
                const bool current = i == list && item->data(kPickableRole).toBool() &&
                                     !currentTone_.isEmpty() && item->text() == currentTone_;
                if (!current) continue;
                item->setData(kCurrentToneRole, true);
                item->setBackground(kCurrentColour);
                table->setCurrentCell(r, c);
            }
    }
    buttons_[list]->setChecked(true);
    ShowToneList(list);
    if (list == NoTone)
        buttons_[NoTone]->setFocus();
    else
        tables_[list]->setFocus();
}

bool TonePicker::IsCurrentTone(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item && item->data(kCurrentToneRole).toBool();
}

void TonePicker::ShowToneList(int list) {
    toneGroup_->setEnabled(false);
    static_cast<QStackedLayout*>(toneGroup_->layout())->setCurrentIndex(list);
    toneGroup_->setTitle(toneKinds_.value(list));
    toneGroup_->setEnabled(true);
    // the legend names the columns of the list shown
    legendEntries_[0]->setVisible(list == Ctcss);
    legendEntries_[1]->setVisible(list == Ctcss);
    legendEntries_[2]->setVisible(list == Ctcss);
    legendEntries_[3]->setVisible(list == DcsNormal || list == DcsInverted);
    legendEntries_[4]->setVisible(list == DcsNormal || list == DcsInverted);
    UpdateChoice();
}

TonePicker::List TonePicker::ShownList() const {
    return List(static_cast<QStackedLayout*>(toneGroup_->layout())->currentIndex());
}

std::optional<QString> TonePicker::Choice() const {
    const List list = ShownList();
    if (list == NoTone) return QString();
    const QTableWidgetItem* cell = tables_[list]->currentItem();
    if (!cell || !cell->data(kPickableRole).toBool() || cell->text().isEmpty()) return std::nullopt;
    return cell->text();
}

void TonePicker::UpdateChoice() {
    okButton_->setEnabled(Choice().has_value());
}

void TonePicker::Choose() {
    const std::optional<QString> choice = Choice();
    if (!choice) return;
    pickedTone_ = choice;
    accept();
}

// A double-click on a tone picks it; one on the empty cells after the last tone closes the
// dialog with nothing picked.
void TonePicker::PickCell(QTableWidget* table) {
    const QTableWidgetItem* cell = table->currentItem();
    if (!cell || !cell->data(kPickableRole).toBool()) return;
    if (cell->text().isEmpty()) {
        reject();
        return;
    }
    Choose();
}

bool TonePicker::eventFilter(QObject* watched, QEvent* event) {
    auto* table = qobject_cast<QTableWidget*>(watched);
    if (table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QTableWidget* TonePicker::Table(List list) const {
    return list < NoTone ? tables_[list] : nullptr;
}

QRadioButton* TonePicker::Button(List list) const {
    return buttons_[list];
}
