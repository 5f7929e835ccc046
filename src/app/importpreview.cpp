#include "importpreview.h"

#include "i18n/languagekeys.h"
#include "i18n/windowtexts.h"
#include "i18nui/okcancel.h"
#include "i18nui/plaintext.h"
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

const QString kSection = QLatin1String(langkey::ImportPreview);

enum Column { Line, channel, Rx, Tx, RxTone, TxTone, Power, Width, Result, ColumnCount };

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const Image& image, const BandLimits& band,
                                         int channelCount, const QByteArray& csv,
                                         const QString& languageFile, bool translate,
                                         QWidget* parent)
    : QDialog(parent), image_(image), band_(band), channelCount_(channelCount), csv_(csv),
      texts_(std::make_unique<WindowTexts>(translate ? languageFile : QString())) {
    setObjectName(kSection);
    setWindowTitle(QStringLiteral("Import Channels"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("lSummary"));
    summaryLabel_->setTextFormat(Qt::PlainText); // it names the list's file
    replaceCheck_ =
        new QCheckBox(QStringLiteral("&Remove the channels the list does not name"), this);
    replaceCheck_->setObjectName(QStringLiteral("cbReplace"));
    // lists numbered from 0, or longer than the radio has channels, go in file order
    const CsvPlacement suggested = SuggestedCsvPlacement(csv);
    inOrderCheck_ =
        new QCheckBox(QStringLiteral("Place the rows in &file order, from channel"), this);
    inOrderCheck_->setObjectName(QStringLiteral("cbInOrder"));
    inOrderCheck_->setChecked(suggested.inOrder);
    firstChannelSpin_ = new QSpinBox(this);
    firstChannelSpin_->setObjectName(QStringLiteral("seFirst"));
    firstChannelSpin_->setRange(1, qMax(1, channelCount));
    firstChannelSpin_->setValue(suggested.first);
    firstChannelSpin_->setEnabled(suggested.inOrder);
    previewTable_ = new QTableWidget(0, ColumnCount, this);
    previewTable_->setObjectName(QStringLiteral("sgPreview"));
    previewTable_->setHorizontalHeaderLabels(
        {QStringLiteral("Line"), QStringLiteral("Channel"), QStringLiteral("RX"),
         QStringLiteral("TX"), QStringLiteral("RX Tone"), QStringLiteral("TX Tone"),
         QStringLiteral("Power"), QStringLiteral("Width"), QStringLiteral("Result")});
    previewTable_->verticalHeader()->hide();
    previewTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    previewTable_->horizontalHeader()->setStretchLastSection(true);

    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    okButton_ = buttons.ok;
    okButton_->setText(QStringLiteral("&Import"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel_);
    layout->addWidget(previewTable_, 1);
    auto* placementRow = new QHBoxLayout;
    placementRow->addWidget(inOrderCheck_);
    placementRow->addWidget(firstChannelSpin_);
    placementRow->addStretch(1);
    layout->addLayout(placementRow);
    layout->addWidget(replaceCheck_);
    layout->addLayout(buttons.row);
    resize(900, 480);

    if (translate) TranslateForm(this, languageFile, false);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(replaceCheck_, &QCheckBox::toggled, this, &ImportPreviewDialog::Reload);
    connect(inOrderCheck_, &QCheckBox::toggled, firstChannelSpin_, &QWidget::setEnabled);
    connect(inOrderCheck_, &QCheckBox::toggled, this, &ImportPreviewDialog::Reload);
    connect(firstChannelSpin_, &QSpinBox::valueChanged, this, &ImportPreviewDialog::Reload);
    Reload();
}

ImportPreviewDialog::~ImportPreviewDialog() = default;

void ImportPreviewDialog::Reload() {
    const CsvPlacement placement{inOrderCheck_->isChecked(), firstChannelSpin_->value()};
    import_ =
        ImportChannelCsv(image_, csv_, band_, channelCount_, replaceCheck_->isChecked(), placement);
    // channel by channel, then the rows that name no channel (or one named before)
    QSet<int> placed;
    for (const CsvChannel& c : import_.channels)
        placed.insert(c.row);
    QList<int> unplaced;
    for (int r = 0; r < import_.rows.size(); ++r)
        if (!placed.contains(r) && import_.rows[r].kind == CsvRow::Skipped) unplaced << r;
    previewTable_->setRowCount(int(import_.channels.size() + unplaced.size()));
    int shownRow = 0;
    for (const CsvChannel& c : import_.channels)
        ShowChannel(shownRow++, c);
    for (int r : unplaced)
        ShowRow(shownRow++, import_.rows[r], nullptr);
    previewTable_->resizeColumnsToContents();
    // a list without a Location column can only be taken in file order
    QString summary = !import_.ok()
                          ? import_.error
                          : WindowText(QStringLiteral("Summary"),
                                       QStringLiteral("%1 imported, %2 skipped, %3 removed"))
                                .arg(import_.Count(CsvRow::Imported))
                                .arg(import_.Count(CsvRow::Skipped))
                                .arg(import_.Count(CsvRow::Removed));
    // a list far longer than the radio has channels shows its first rows only
    if (import_.unlisted > 0)
        summary += u' ' + WindowText(QStringLiteral("Unlisted"),
                                     QStringLiteral("(%1 more skipped rows not listed)"))
                              .arg(import_.unlisted);
    summaryLabel_->setText(summary);
    // a list that changes nothing has nothing to import
    okButton_->setEnabled(!import_.edit.empty());
}

void ImportPreviewDialog::ShowChannel(int r, const CsvChannel& c) {
    CsvRow row;
    if (c.row >= 0) row = import_.rows[c.row];
    row.location = c.number;
    ShowRow(r, row, c.inUse ? &c.channel : nullptr);
    QTableWidgetItem* result = previewTable_->item(r, Result);
    result->setText(ResultText(c));
    // a long reason runs past the window's edge: the tip shows it whole
    result->setToolTip(PlainToolTip(result->text()));
}

// `shown`: the channel as it will be, or none for an empty one.
void ImportPreviewDialog::ShowRow(int r, const CsvRow& row, const Channel* shown) {
    const auto cell = [&](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (row.kind == CsvRow::Skipped) item->setForeground(QColor(0xA0, 0x10, 0x10));
        previewTable_->setItem(r, column, item);
    };
    for (int c = 0; c < ColumnCount; ++c)
        cell(c, {});
    if (row.line > 0) cell(Line, QString::number(row.line));
    if (row.location > 0) cell(channel, QString::number(row.location));
    if (shown) {
        const Channel& ch = *shown;
        const QString none = WindowText(QStringLiteral("None"), QStringLiteral("None"));
        cell(Rx, FrequencyText(ch.RxFreq));
        cell(Tx, ch.TxFreq ? FrequencyText(ch.TxFreq) : QStringLiteral("-"));
        cell(RxTone, ch.RxTone.isEmpty() ? none : ch.RxTone);
        cell(TxTone, ch.TxTone.isEmpty() ? none : ch.TxTone);
        const auto word = [&](ChannelField field) {
            const QString english =
                ChannelFlagWord(*ChannelFlagOfField(field), ChannelFlagOf(ch, field));
            return WindowText(english, english);
        };
        cell(Power, word(FieldPower));
        cell(Width, word(FieldNarrow));
    }
    cell(Result, ResultText(row));
}

QString ImportPreviewDialog::WindowText(const QString& key, const QString& english) const {
    return texts_->Text(kSection, key, english);
}

QString ImportPreviewDialog::ResultText(const CsvRow& row) const {
    switch (row.kind) {
    case CsvRow::Imported: {
        QString text = WindowText(QStringLiteral("Imported"), QStringLiteral("Imported"));
        if (!row.notes.isEmpty())
            text += u' ' + WindowText(QStringLiteral("Snapped"), QStringLiteral("(snapped %1)"))
                               .arg(row.notes.join(QStringLiteral(", ")));
        return text;
    }
    case CsvRow::Skipped:
        return WindowText(QStringLiteral("Skipped"), QStringLiteral("Skipped: %1"))
            .arg(row.SkipText(WindowText(CsvSkipKey(row.skip), CsvSkipTemplate(row.skip))));
    case CsvRow::Removed:
        return WindowText(QStringLiteral("Removed"), QStringLiteral("Removed"));
    }
    return {};
}

QString ImportPreviewDialog::ResultText(const CsvChannel& c) const {
    const CsvRow* row = c.row >= 0 ? &import_.rows[c.row] : nullptr;
    const bool rowSkipped = row && row->kind == CsvRow::Skipped;
    const QString reason =
        rowSkipped ? row->SkipText(WindowText(CsvSkipKey(row->skip), CsvSkipTemplate(row->skip)))
                   : QString();
    switch (c.outcome) {
    case CsvChannel::Imported:
        return ResultText(*row);
    case CsvChannel::Emptied:
        if (rowSkipped)
            return WindowText(QStringLiteral("RemovedSkipped"),
                              QStringLiteral("Removed, its row skipped: %1"))
                .arg(reason);
        return WindowText(QStringLiteral("Removed"), QStringLiteral("Removed"));
    case CsvChannel::Kept:
        if (rowSkipped)
            return WindowText(QStringLiteral("KeptSkipped"),
                              QStringLiteral("Kept, its row skipped: %1"))
                .arg(reason);
        return WindowText(QStringLiteral("Kept"), QStringLiteral("Kept"));
    }
    return {};
}
