/*
 * A dialog for picking a channel's tone from one of three fixed charts (CTCSS, DCS normal, DCS
 * inverted) or choosing none. The constructor builds the radio buttons, a stacked group with one
 * table per list plus a no-tone note, a legend and Ok/Cancel. It then fills the tables from the
 * model's tone tables, applies the translations and marks the channel's tone. Clicking a radio
 * button calls showToneList, which switches the stack, retitles the group, shows the matching
 * legend entries and re-checks whether Ok applies. Ok and Enter in a table go to choose, which
 * stores the highlighted tone in pickedTone_ and accepts; a double-click goes through pickCell to
 * choose or reject.
 */
#include "tonepicker.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18nui/okcancel.h"
#include "i18nui/translate.h"
#include "model/tones.h"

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

// A pickable column carries this mark on its cells, the channel's tone the other.
constexpr int kPickableRole = Qt::UserRole + 1;
// markCurrentTone sets this on each pickable cell whose text equals the channel's tone. The
// delegate and isCurrentTone read it.
constexpr int kCurrentToneRole = Qt::UserRole + 2;

// the channel's tone: a fill and a frame, so that it shows even while the cell is selected
const QColor kCurrentColour(255, 190, 60);
const QColor kCurrentFrame(200, 90, 0);

// Draws a frame round the channel's tone over whatever the cell shows.
class CurrentToneDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base delegate draws the background, text and selection first, so the frame lies on top
    // of them. The rect is inset by one pixel on each side so that the 2-pixel pen stays inside
    // the cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kCurrentToneRole).toBool()) return;
        // Saving and restoring keeps the frame's pen from carrying over to later cells drawn with
        // the same painter.
        painter->save();
        painter->setPen(QPen(kCurrentFrame, 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// The QRgb constructor ignores the alpha byte, so a 0xRRGGBB value from the model gives an opaque
// colour.
QColor colourOf(quint32 rgb) {
    return QColor(QRgb(rgb));
}

// The table has chart.rows rows and groups × columns-per-group columns; for example, 2 groups of 3
// columns give 6 table columns. Headers and scroll bars are off because fitToColumns later fixes
// the widget's size to show every cell at once.
QTableWidget* newToneTable(QWidget* parent, const char* name, const TonePickerChart& chart) {
    auto* table = new QTableWidget(chart.rows, chart.groups * int(chart.columns.size()), parent);
    table->setObjectName(QLatin1String(name));
    setTag(table, tag::NotTranslated);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // The height of 20 must match the 20 per row that fitToColumns adds up; change both together.
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // the arrows move between tones; Tab goes on to Ok and Cancel
    table->setTabKeyNavigation(false);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setDragEnabled(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate is parented to the table, so the table owns and deletes it.
    table->setItemDelegate(new CurrentToneDelegate(table));
    return table;
}

// One cell of the given background.
void setCell(QTableWidget* table, int row, int column, const QString& text, const QColor& colour,
             bool pickable) {
    // fillChart calls this for every cell, including the empty ones after the last tone, so every
    // cell of a filled table has an item. markCurrentTone relies on this when it reads items
    // without a null check. highlightedTone and pickCell test the kPickableRole flag, not the bold
    // font.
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

// One tone as a chart shows it: the text of its pickable cell and its EIA code, which is empty for
// DCS tones.
struct ChartTone {
    QString tone;
    QString eiaCode;
};

// "01".."2A" in the CTCSS chart, "1".."85" in the DCS charts.
QString placeNumber(const TonePickerChart& chart, qsizetype number) {
    // The number is zero-padded to two hex digits and upper-cased: 1 gives "01" and 42 gives "2A".
    // Any other base prints plain decimal.
    if (chart.numberBase == 16)
        return QStringLiteral("%1").arg(number, 2, 16, QLatin1Char('0')).toUpper();
    return QString::number(number);
}

// Lays `tones` out as the chart says: down the rows of a column group, then the next group.
void fillChart(QTableWidget* table, const TonePickerChart& chart, const QList<ChartTone>& tones,
               int toneWidth) {
    // Each column of the chart's column list repeats once per group. A pickable column is widened
    // to at least toneWidth so that the widest tone text fits.
    const int perGroup = int(chart.columns.size());
    for (int g = 0; g < chart.groups; ++g) {
        for (int c = 0; c < perGroup; ++c) {
            const TonePickerColumn& column = chart.columns[size_t(c)];
            const bool pickable = column.shows == TonePickerColumn::PickableTone;
            table->setColumnWidth(g * perGroup + c,
                                  pickable ? qMax(column.width, toneWidth) : column.width);
            for (int r = 0; r < chart.rows; ++r) {
                // The place is 0-based and counts down a group's rows before moving to the next
                // group. With 10 rows, group 2 row 3 is place 23 and shows number 24 ("18" in a
                // hex chart). Places at or past tones.size() get empty text but keep their colour
                // and pickable flag.
                const qsizetype place = qsizetype(g) * chart.rows + r;
                QString text;
                if (place < tones.size()) {
                    switch (column.shows) {
                    case TonePickerColumn::PlaceNumber:
                        text = placeNumber(chart, place + 1);
                        break;
                    case TonePickerColumn::PickableTone:
                        text = tones[place].tone;
                        break;
                    case TonePickerColumn::EiaCode:
                        text = tones[place].eiaCode;
                        break;
                    }
                }
                setCell(table, r, g * perGroup + c, text, colourOf(column.rgb), pickable);
            }
        }
    }
}

// The size is the sum of the column widths plus 20 pixels per row, plus the frame on both sides.
// For example, 3 columns of 40, 10 rows and a frame of 1 give 122 × 202. This is exact only
// because headers and scroll bars are hidden and rows are 20 high.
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
QWidget* legendEntry(QWidget* parent, quint32 fill, const char* name, const char* text) {
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(swatch(entry, colourOf(fill)));
    auto* label = new QLabel(QLatin1String(text), entry);
    label->setObjectName(QLatin1String(name));
    row->addWidget(label);
    return entry;
}

} // namespace

// The order matters. Tables must exist before fillToneGrids, and translate runs before
// markCurrentTone so that the label template and list titles are already translated. SetFixedSize
// comes last and makes the dialog take its layout's size hint.
TonePicker::TonePicker(const QString& currentTone, const WindowTexts& texts, QWidget* parent)
    : QDialog(parent), currentTone_(currentTone) {
    setObjectName(QLatin1String(langkey::TonePicker));
    setWindowTitle(QStringLiteral("Channel Tone Option"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    buildComponents();
    fillToneGrids();
    WindowTextSource source(texts);
    translate(source);
    markCurrentTone();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Translated entries and captions fall back to the current values when the source has none. The
// tone is re-marked afterwards because the current-tone label and the group's title are built from
// these texts.
void TonePicker::translate(TextSource& source) {
    translateForm(this, source, true);
    toneKinds_ = translatedEntries(source, objectName(), QStringLiteral("lbSel"), toneKinds_);
    currentTemplate_ = translatedCaption(source, objectName(),
                                         QLatin1String(langkey::LegendCurrent), currentTemplate_);
    markCurrentTone();
}

// Buttons are created in List order with ids equal to their List values, so idClicked hands
// showToneList a List value directly. Stack pages are added in the order Ctcss, DcsNormal,
// DcsInverted, then the no-tone note, so the stack index always equals the List value.
// showToneList and shownList depend on that.
void TonePicker::buildComponents() {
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
    connect(group, &QButtonGroup::idClicked, this, &TonePicker::showToneList);

    toneGroup_ = new QGroupBox(QStringLiteral(" Code List"), this);
    toneGroup_->setObjectName(QStringLiteral("gbList"));
    // titled by the list it shows, from the translated tone kinds
    setTag(toneGroup_, tag::NotTranslated);
    auto* stack = new QStackedLayout(toneGroup_);
    tables_[Ctcss] = newToneTable(toneGroup_, "gvCtcss", ctcssPickerChart());
    tables_[DcsNormal] = newToneTable(toneGroup_, "gvDcsN", dcsPickerChart());
    tables_[DcsInverted] = newToneTable(toneGroup_, "gvDcsI", dcsPickerChart());
    // For each table, the event filter turns Enter into choose, a double-click picks the cell, and
    // a change of the current cell re-evaluates Ok.
    for (QTableWidget* table : tables_) {
        stack->addWidget(table);
        table->installEventFilter(this);
        // The lambda captures the table so pickCell knows which of the three was double-clicked.
        connect(table, &QTableWidget::cellDoubleClicked, this, [this, table] { pickCell(table); });
        connect(table, &QTableWidget::currentCellChanged, this, &TonePicker::updateChoice);
    }
    auto* noTone = new QLabel(QStringLiteral("The channel sends and expects no tone."), toneGroup_);
    noTone->setObjectName(QLatin1String(langkey::NoTonePage));
    noTone->setAlignment(Qt::AlignCenter);
    stack->addWidget(noTone);

    // The current-tone mark is inserted at the start of the Ok/Cancel row, to the left of the
    // buttons.
    const OkCancelButtons buttons = makeOkCancelButtons(this);
    okButton_ = buttons.ok;
    connect(okButton_, &QPushButton::clicked, this, &TonePicker::choose);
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
    layout->addWidget(buildLegend());
    layout->addLayout(buttons.row);
}

// The entry order is fixed: 0–2 describe the CTCSS columns and 3–4 the DCS columns. showToneList
// shows or hides entries by these indices.
QWidget* TonePicker::buildLegend() {
    auto* legend = new QWidget(this);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    legendEntries_[0] = legendEntry(legend, tonecolour::CtcssNumber, langkey::LegendIndex,
                                    "No. in the radio (hex)");
    legendEntries_[1] = legendEntry(legend, tonecolour::PickableTone, langkey::LegendCtcss,
                                    "CTCSS tone in Hz: pick one");
    legendEntries_[2] =
        legendEntry(legend, tonecolour::EiaCode, langkey::LegendCode, "EIA tone code");
    legendEntries_[3] =
        legendEntry(legend, tonecolour::DcsNumber, langkey::LegendNumber, "No. in the list");
    legendEntries_[4] =
        legendEntry(legend, tonecolour::PickableTone, langkey::LegendDcs, "DCS code: pick one");
    for (QWidget* entry : legendEntries_)
        row->addWidget(entry);
    row->addStretch(1);
    return legend;
}

void TonePicker::fillToneGrids() {
    // a bold tone in a small font fits the chart's width; a larger one gets what it needs
    QFont bold = font();
    bold.setBold(true);
    // The width of a bold "D000N" plus 8 pixels sets a floor for every pickable column, CTCSS
    // included. A larger font therefore widens the columns instead of clipping the tones.
    const int toneWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("D000N")) + 8;
    QList<ChartTone> ctcss;
    // Only entries flagged InPicker are listed, so a tone missing here cannot be marked or picked.
    for (const CtcssEntry& entry : ctcssTable())
        if (entry.offeredIn & InPicker)
            ctcss.append({entry.tone().text(), QLatin1String(entry.eiaCode)});
    fillChart(tables_[Ctcss], ctcssPickerChart(), ctcss, toneWidth);
    // The same DCS entries fill two tables: once with their normal text and once with their
    // inverted text.
    for (bool inverted : {false, true}) {
        QList<ChartTone> dcs;
        for (const DcsEntry& entry : dcsTable())
            if (entry.offeredIn & InPicker) dcs.append({entry.tone(inverted).text(), {}});
        fillChart(tables_[inverted ? DcsInverted : DcsNormal], dcsPickerChart(), dcs, toneWidth);
    }
    for (QTableWidget* table : tables_)
        fitToColumns(table);
}

// Opens on the channel's tone: its list shown, its cell chosen, filled and framed. A tone
// the tables do not hold (a CTCSS tone typed as 100.5) opens its kind of list with nothing
// chosen.
void TonePicker::markCurrentTone() {
    // The label shows the tone, or the translated word for None when the tone is empty. A tone not
    // starting with 'D' is taken as CTCSS. "D023I" selects the inverted list and any other D-tone,
    // such as "D023N", the normal one.
    const QString none = toneKinds_.value(NoTone);
    currentLabel_->setText(currentTemplate_.arg(currentTone_.isEmpty() ? none : currentTone_));
    List list = NoTone;
    if (!currentTone_.isEmpty())
        list = !currentTone_.startsWith(u'D') ? Ctcss
               : currentTone_.endsWith(u'I')  ? DcsInverted
                                              : DcsNormal;
    for (int i = 0; i < NoTone; ++i) {
        QTableWidget* table = tables_[i];
        // Clearing first leaves no current cell in the tables of the other kinds. Only a matching
        // cell below is made current.
        table->setCurrentItem(nullptr);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                QTableWidgetItem* item = table->item(r, c);
                // A cell is marked only in the tone's own list, only in a pickable column, and
                // only on exact text equality: "67" does not match "67.0".
                const bool current = i == list && item->data(kPickableRole).toBool() &&
                                     !currentTone_.isEmpty() && item->text() == currentTone_;
                if (!current) continue;
                item->setData(kCurrentToneRole, true);
                item->setBackground(kCurrentColour);
                table->setCurrentCell(r, c);
            }
    }
    // setChecked does not emit idClicked, so showToneList is called directly to bring up the list.
    buttons_[list]->setChecked(true);
    showToneList(list);
    if (list == NoTone)
        buttons_[NoTone]->setFocus();
    else
        tables_[list]->setFocus();
}

// A cell outside the table has no item, and gives false.
bool TonePicker::isCurrentTone(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item && item->data(kCurrentToneRole).toBool();
}

// The list number is also the stack index and the index into toneKinds_.
void TonePicker::showToneList(int list) {
    toneGroup_->setEnabled(false);
    static_cast<QStackedLayout*>(toneGroup_->layout())->setCurrentIndex(list);
    toneGroup_->setTitle(toneKinds_.value(list));
    // a screen reader names the list as its caption does, and each kind's button the list
    // it shows ("None" shows the note and no list)
    if (list >= 0 && list < int(std::size(tables_)))
        tables_[list]->setAccessibleName(toneKinds_.value(list));
    for (int i = 0; i < int(std::size(buttons_)); ++i)
        if (buttons_[i]) buttons_[i]->setAccessibleDescription(toneKinds_.value(i));
    toneGroup_->setEnabled(true);
    // the legend names the columns of the list shown
    legendEntries_[0]->setVisible(list == Ctcss);
    legendEntries_[1]->setVisible(list == Ctcss);
    legendEntries_[2]->setVisible(list == Ctcss);
    legendEntries_[3]->setVisible(list == DcsNormal || list == DcsInverted);
    legendEntries_[4]->setVisible(list == DcsNormal || list == DcsInverted);
    // The visible list has changed, so whether Ok applies must be decided again.
    updateChoice();
}

// This turns the stack index back into a List, which relies on the page order set in
// buildComponents.
TonePicker::List TonePicker::shownList() const {
    return List(static_cast<QStackedLayout*>(toneGroup_->layout())->currentIndex());
}

// None gives an empty string, which is a valid choice, so Ok stays enabled. In a tone list, no
// current cell, a non-pickable column, or an empty cell after the last tone gives nothing, and Ok
// is disabled.
std::optional<QString> TonePicker::highlightedTone() const {
    const List list = shownList();
    if (list == NoTone) return QString();
    const QTableWidgetItem* cell = tables_[list]->currentItem();
    if (!cell || !cell->data(kPickableRole).toBool() || cell->text().isEmpty()) return std::nullopt;
    return cell->text();
}

void TonePicker::updateChoice() {
    okButton_->setEnabled(highlightedTone().has_value());
}

// When nothing valid is highlighted this returns without closing, so Enter on a number or code
// cell does nothing.
void TonePicker::choose() {
    const std::optional<QString> choice = highlightedTone();
    if (!choice) return;
    pickedTone_ = choice;
    accept();
}

// A double-click on a tone picks it; one on the empty cells after the last tone closes the
// dialog with nothing picked.
void TonePicker::pickCell(QTableWidget* table) {
    const QTableWidgetItem* cell = table->currentItem();
    if (!cell || !cell->data(kPickableRole).toBool()) return;
    if (cell->text().isEmpty()) {
        reject();
        return;
    }
    choose();
}

// Return or Enter in any tone table is consumed here, so the table never handles it itself, even
// when choose finds nothing to pick. All other events go to QDialog.
bool TonePicker::eventFilter(QObject* watched, QEvent* event) {
    auto* table = qobject_cast<QTableWidget*>(watched);
    if (table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// NoTone and ListCount have no table and give nullptr.
QTableWidget* TonePicker::table(List list) const {
    return list < NoTone ? tables_[list] : nullptr;
}

QRadioButton* TonePicker::button(List list) const {
    return buttons_[list];
}
