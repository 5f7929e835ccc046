/*
 * Builds the import preview dialog and keeps its table in step with the placement and removal
 * choices. Each change of the replace box, the file-order box or the first-channel spin calls
 * reload. reload runs importChannelCsv again on the stored CSV and rebuilds the table, the
 * summary, the notes and the Import button from import_. The table lists the channels in
 * import_.channels through showChannel, then the skipped rows that no channel claims through
 * showRow. All texts go through windowText, so this window's language section can replace them.
 * place sets the controls with their signals blocked and reloads once.
 */
#include "importpreview.h"

#include "i18n/languagekeys.h"
#include "i18n/windowtexts.h"
#include "i18nui/okcancel.h"
#include "i18nui/plaintext.h"
#include "i18nui/screenfit.h"
#include "i18nui/translate.h"
#include "model/channelflags.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used both as the dialog's object name and as the section that every windowText key is read from.
const QString kSection = QLatin1String(langkey::ImportPreview);

// The order of these columns has to match the header labels given in the constructor; ColumnCount
// sizes the table and the loop that blanks each row.
enum Column { Line, channel, Rx, Tx, RxTone, TxTone, Power, Width, Result, ColumnCount };

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const Image& image, const BandLimits& band,
                                         int channelCount, const QByteArray& csv,
                                         const WindowTexts& texts, QWidget* parent)
    : QDialog(parent), image_(image), band_(band), channelCount_(channelCount), csv_(csv),
      texts_(texts) {
    setObjectName(kSection);
    setWindowTitle(QStringLiteral("Import Channels"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("lSummary"));
    summaryLabel_->setTextFormat(Qt::PlainText); // it names the list's file
    notesLabel_ = new QLabel(this);
    notesLabel_->setObjectName(QStringLiteral("lNotes"));
    notesLabel_->setTextFormat(Qt::PlainText);
    notesLabel_->setWordWrap(true);
    replaceCheck_ =
        new QCheckBox(QStringLiteral("&Remove the channels the list does not name"), this);
    replaceCheck_->setObjectName(QStringLiteral("cbReplace"));
    // lists numbered from 0, or longer than the radio has channels, go in file order
    const CsvPlacement suggested = suggestedCsvPlacement(csv);
    inOrderCheck_ =
        new QCheckBox(QStringLiteral("Place the rows in &file order, from channel"), this);
    inOrderCheck_->setObjectName(QStringLiteral("cbInOrder"));
    // The spin can be edited only while rows go in file order, and a connection further down keeps
    // it that way.
    inOrderCheck_->setChecked(suggested.inOrder);
    firstChannelSpin_ = new QSpinBox(this);
    firstChannelSpin_->setObjectName(QStringLiteral("seFirst"));
    // The top of the range is at least 1, so a radio reported with 0 channels still gives the
    // range 1..1.
    firstChannelSpin_->setRange(1, qMax(1, channelCount));
    // QSpinBox clamps a value outside its range, so a suggested first channel of 500 on a radio
    // with 200 channels shows as 200.
    firstChannelSpin_->setValue(suggested.first);
    firstChannelSpin_->setEnabled(suggested.inOrder);
    previewTable_ = new QTableWidget(0, ColumnCount, this);
    previewTable_->setObjectName(QStringLiteral("sgPreview"));
    previewTable_->setHorizontalHeaderLabels(
        {QStringLiteral("Line"), QStringLiteral("Channel"), QStringLiteral("RX"),
         QStringLiteral("TX"), QStringLiteral("RX Tone"), QStringLiteral("TX Tone"),
         QStringLiteral("Power"), QStringLiteral("Width"), QStringLiteral("Result")});
    previewTable_->verticalHeader()->hide();
    // The table cannot be edited; it only shows what the import would do.
    previewTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    previewTable_->horizontalHeader()->setStretchLastSection(true);

    const OkCancelButtons buttons = makeOkCancelButtons(this);
    okButton_ = buttons.ok;
    okButton_->setText(QStringLiteral("&Import"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel_);
    layout->addWidget(notesLabel_);
    layout->addWidget(previewTable_, 1);
    auto* placementRow = new QHBoxLayout;
    placementRow->addWidget(inOrderCheck_);
    placementRow->addWidget(firstChannelSpin_);
    placementRow->addStretch(1);
    layout->addLayout(placementRow);
    layout->addWidget(replaceCheck_);
    layout->addLayout(buttons.row);
    fitToScreen(this, QSize(900, 480));

    // Runs after every child widget exists and has its object name.
    translateForm(this, texts_, false);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(replaceCheck_, &QCheckBox::toggled, this, &ImportPreviewDialog::reload);
    connect(inOrderCheck_, &QCheckBox::toggled, firstChannelSpin_, &QWidget::setEnabled);
    connect(inOrderCheck_, &QCheckBox::toggled, this, &ImportPreviewDialog::reload);
    // Every step of the spin recomputes the whole import.
    connect(firstChannelSpin_, &QSpinBox::valueChanged, this, &ImportPreviewDialog::reload);
    // This first reload fills the table, summary and button state before the dialog is shown;
    // without it the table would stay empty until a control changed.
    reload();
}

ImportPreviewDialog::~ImportPreviewDialog() = default;

void ImportPreviewDialog::reload() {
    // The placement is read from the controls on each call, so the result does not depend on which
    // signal arrived first.
    const CsvPlacement placement{inOrderCheck_->isChecked(), firstChannelSpin_->value()};
    // import_ is replaced as a whole; both the table and import() reflect only this latest run.
    import_ =
        importChannelCsv(image_, csv_, band_, channelCount_, replaceCheck_->isChecked(), placement);
    // channel by channel, then the rows that name no channel (or one named before)
    QSet<int> placed;
    // A row that a channel points to is shown with that channel. A skipped row that no channel
    // claims gets its own line, so its reason can still be seen; for example, 200 channels plus 2
    // such rows make 202 table rows.
    for (const CsvChannel& c : import_.channels)
        placed.insert(c.row);
    QList<int> unplaced;
    for (int r = 0; r < import_.rows.size(); ++r)
        if (!placed.contains(r) && import_.rows[r].kind == CsvRow::Skipped) unplaced << r;
    // The row count is set first so that showRow can fill rows by index; shrinking it drops the
    // items past the new end.
    previewTable_->setRowCount(int(import_.channels.size() + unplaced.size()));
    int shownRow = 0;
    for (const CsvChannel& c : import_.channels)
        showChannel(shownRow++, c);
    for (int r : unplaced)
        showRow(shownRow++, import_.rows[r], nullptr);
    previewTable_->resizeColumnsToContents();
    // a list without a Location column can only be taken in file order
    QString summary = !import_.ok()
                          ? import_.error
                          : windowText(QStringLiteral("Summary"),
                                       QStringLiteral("%1 imported, %2 skipped, %3 removed"))
                                .arg(import_.count(CsvRow::Imported))
                                .arg(import_.count(CsvRow::Skipped))
                                .arg(import_.count(CsvRow::Removed));
    // a list far longer than the radio has channels shows its first rows only
    if (import_.unlisted > 0)
        summary += u' ' + windowText(QStringLiteral("Unlisted"),
                                     QStringLiteral("(%1 more skipped rows not listed)"))
                              .arg(import_.unlisted);
    // The summary is either the import's error or its three counts, with the unlisted tail added
    // after a space, for example "12 imported, 3 skipped, 0 removed (40 more skipped rows not
    // listed)".
    summaryLabel_->setText(summary);
    // what the list as a whole leaves out or reads by a rule, said once
    QStringList notes;
    // Each notice fills the template the language gives for its kind, or the English template when
    // the language has none; the label is hidden when there is no notice.
    for (const CsvNotice& notice : std::as_const(import_.notices))
        notes << notice.text(windowText(csvNoteKey(notice.note), csvNoteTemplate(notice.note)));
    notesLabel_->setText(notes.join(u'\n'));
    notesLabel_->setVisible(!notes.isEmpty());
    // a list that changes nothing has nothing to import
    okButton_->setEnabled(!import_.edit.empty());
}

// A channel whose row is below 0 starts from a blank CsvRow. Either way the location cell shows
// the channel's own number, and a channel that is not in use leaves the value columns blank.
void ImportPreviewDialog::showChannel(int r, const CsvChannel& c) {
    CsvRow row;
    if (c.row >= 0) row = import_.rows[c.row];
    row.location = c.number;
    showRow(r, row, c.inUse ? &c.channel : nullptr);
    // showRow filled Result from the row; here it is overwritten with the channel's outcome, which
    // can differ, as for a channel that is removed while its row was skipped.
    QTableWidgetItem* result = previewTable_->item(r, Result);
    result->setText(resultText(c));
    // a long reason runs past the window's edge: the tip shows it whole
    result->setToolTip(plainToolTip(result->text()));
}

// `shown`: the channel as it will be, or none for an empty one.
void ImportPreviewDialog::showRow(int r, const CsvRow& row, const Channel* shown) {
    // Every cell of a skipped row, blank ones included, is drawn in dark red.
    const auto cell = [&](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (row.kind == CsvRow::Skipped) item->setForeground(QColor(0xA0, 0x10, 0x10));
        previewTable_->setItem(r, column, item);
    };
    // Each column first gets a new item, so item(r, Result) exists afterwards and nothing from an
    // earlier reload stays in a reused row.
    for (int c = 0; c < ColumnCount; ++c)
        cell(c, {});
    // A line or location of zero or less leaves its cell blank.
    if (row.line > 0) cell(Line, QString::number(row.line));
    if (row.location > 0) cell(channel, QString::number(row.location));
    if (shown) {
        const Channel& ch = *shown;
        const QString none = windowText(QStringLiteral("None"), QStringLiteral("None"));
        cell(Rx, frequencyText(ch.rxFrequency));
        // A TX frequency of zero is shown as "-".
        cell(Tx, ch.txFrequency ? frequencyText(ch.txFrequency) : QStringLiteral("-"));
        cell(RxTone, ch.rxTone.isEmpty() ? none : ch.rxTone);
        cell(TxTone, ch.txTone.isEmpty() ? none : ch.txTone);
        // Power and width are worded in English from the channel's flag for that field, and that
        // English word is then the key looked up in the language.
        const auto word = [&](ChannelField field) {
            const QString english =
                channelFlagWord(*channelFlagOfField(field), channelFlagOf(ch, field));
            return windowText(english, english);
        };
        cell(Power, word(FieldPower));
        cell(Width, word(FieldNarrow));
    }
    cell(Result, resultText(row));
}

QString ImportPreviewDialog::windowText(const QString& key, const QString& english) const {
    return texts_.text(kSection, key, english);
}

// An imported row adds its snapped notes, joined by commas, and, when the row named a power, the
// level that power was taken as. For example, two notes a and b give "Imported (snapped a, b)".
QString ImportPreviewDialog::resultText(const CsvRow& row) const {
    switch (row.kind) {
    case CsvRow::Imported: {
        QString text = windowText(QStringLiteral("Imported"), QStringLiteral("Imported"));
        if (!row.notes.isEmpty())
            text += u' ' + windowText(QStringLiteral("Snapped"), QStringLiteral("(snapped %1)"))
                               .arg(row.notes.join(QStringLiteral(", ")));
        if (!row.power.isEmpty()) {
            const QString level = channelFlagWord(*channelFlagOfField(FieldPower),
                                                  channelFlagOf(row.channel, FieldPower));
            text += u' ' + row.powerNote(windowText(QStringLiteral("PowerTaken"),
                                                    QStringLiteral("(power \"%1\" taken as %2)")),
                                         windowText(level, level));
        }
        return text;
    }
    case CsvRow::Skipped:
        return windowText(QStringLiteral("Skipped"), QStringLiteral("Skipped: %1"))
            .arg(row.skipText(windowText(csvSkipKey(row.skip), csvSkipTemplate(row.skip))));
    case CsvRow::Removed:
        return windowText(QStringLiteral("Removed"), QStringLiteral("Removed"));
    }
    // Reached only for a kind other than the three handled above.
    return {};
}

QString ImportPreviewDialog::resultText(const CsvChannel& c) const {
    // row is null for a channel that no line of the list names; rowSkipped is then false and the
    // reason stays empty.
    const CsvRow* row = c.row >= 0 ? &import_.rows[c.row] : nullptr;
    const bool rowSkipped = row && row->kind == CsvRow::Skipped;
    const QString reason =
        rowSkipped ? row->skipText(windowText(csvSkipKey(row->skip), csvSkipTemplate(row->skip)))
                   : QString();
    switch (c.outcome) {
    case CsvChannel::Imported:
        return resultText(*row);
    // When the channel's row was skipped, the Removed and Kept texts carry that row's skip reason.
    case CsvChannel::Emptied:
        if (rowSkipped)
            return windowText(QStringLiteral("RemovedSkipped"),
                              QStringLiteral("Removed, its row skipped: %1"))
                .arg(reason);
        return windowText(QStringLiteral("Removed"), QStringLiteral("Removed"));
    case CsvChannel::Kept:
        if (rowSkipped)
            return windowText(QStringLiteral("KeptSkipped"),
                              QStringLiteral("Kept, its row skipped: %1"))
                .arg(reason);
        return windowText(QStringLiteral("Kept"), QStringLiteral("Kept"));
    }
    return {};
}

// The signals are blocked so that setting the box and the spin does not start several reloads. The
// spin's enabled state is set by hand because its toggled connection is blocked too, and a single
// reload follows.
void ImportPreviewDialog::place(const CsvPlacement& placement) {
    const QSignalBlocker inOrder(inOrderCheck_);
    const QSignalBlocker first(firstChannelSpin_);
    inOrderCheck_->setChecked(placement.inOrder);
    firstChannelSpin_->setEnabled(placement.inOrder);
    firstChannelSpin_->setValue(placement.first);
    reload();
}
