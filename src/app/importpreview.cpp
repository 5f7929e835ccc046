#include "importpreview.h"

#include "i18n/languagekeys.h"
#include "i18n/windowtexts.h"
#include "i18nui/okcancel.h"
#include "i18nui/translate.h"
#include "model/channelflags.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kSection = QLatin1String(langkey::ImportPreview);

enum Column { Line, Channel, Rx, Tx, RxTone, TxTone, Power, Width, Result, ColumnCount };

} // namespace

TfImportPreview::TfImportPreview(const Image& image, const BandLimits& band, int channelCount,
                                 const QByteArray& csv, const QString& languageFile, bool translate,
                                 QWidget* parent)
    : QDialog(parent), image_(image), band_(band), channelCount_(channelCount), csv_(csv),
      texts_(std::make_unique<TWindowTexts>(translate ? languageFile : QString())) {
    setObjectName(kSection);
    setWindowTitle(QStringLiteral("Import Channels"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lSummary_ = new QLabel(this);
    lSummary_->setObjectName(QStringLiteral("lSummary"));
    cbReplace_ = new QCheckBox(QStringLiteral("&Remove the channels the list does not name"), this);
    cbReplace_->setObjectName(QStringLiteral("cbReplace"));
    sgPreview_ = new QTableWidget(0, ColumnCount, this);
    sgPreview_->setObjectName(QStringLiteral("sgPreview"));
    sgPreview_->setHorizontalHeaderLabels(
        {QStringLiteral("Line"), QStringLiteral("Channel"), QStringLiteral("RX"),
         QStringLiteral("TX"), QStringLiteral("RX Tone"), QStringLiteral("TX Tone"),
         QStringLiteral("Power"), QStringLiteral("Width"), QStringLiteral("Result")});
    sgPreview_->verticalHeader()->hide();
    sgPreview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPreview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPreview_->horizontalHeader()->setStretchLastSection(true);

    const TOkCancelButtons buttons = MakeOkCancelButtons(this);
    btnOk_ = buttons.ok;
    btnOk_->setText(QStringLiteral("&Import"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lSummary_);
    layout->addWidget(sgPreview_, 1);
    layout->addWidget(cbReplace_);
    layout->addLayout(buttons.row);
    resize(900, 480);

    if (translate) TranslateForm(this, languageFile, false);
    connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbReplace_, &QCheckBox::toggled, this, &TfImportPreview::Reload);
    Reload();
}

TfImportPreview::~TfImportPreview() = default;

void TfImportPreview::Reload() {
    import_ = ImportChannelCsv(image_, csv_, band_, channelCount_, cbReplace_->isChecked());
    sgPreview_->setRowCount(int(import_.rows.size()));
    for (int r = 0; r < import_.rows.size(); ++r)
        ShowRow(r, import_.rows[r]);
    sgPreview_->resizeColumnsToContents();
    lSummary_->setText(
        WindowText(QStringLiteral("Summary"), QStringLiteral("%1 imported, %2 skipped, %3 removed"))
            .arg(import_.Count(TCsvRow::Imported))
            .arg(import_.Count(TCsvRow::Skipped))
            .arg(import_.Count(TCsvRow::Removed)));
    // a list that changes nothing has nothing to import
    btnOk_->setEnabled(!import_.edit.empty());
}

void TfImportPreview::ShowRow(int r, const TCsvRow& row) {
    const auto cell = [&](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (row.kind == TCsvRow::Skipped) item->setForeground(QColor(0xA0, 0x10, 0x10));
        sgPreview_->setItem(r, column, item);
    };
    for (int c = 0; c < ColumnCount; ++c)
        cell(c, {});
    if (row.line > 0) cell(Line, QString::number(row.line));
    if (row.location > 0) cell(Channel, QString::number(row.location));
    if (row.kind == TCsvRow::Imported) {
        const TChannel& ch = row.channel;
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

QString TfImportPreview::WindowText(const QString& key, const QString& english) const {
    return texts_->Text(kSection, key, english);
}

QString TfImportPreview::ResultText(const TCsvRow& row) const {
    switch (row.kind) {
    case TCsvRow::Imported: {
        QString text = WindowText(QStringLiteral("Imported"), QStringLiteral("Imported"));
        if (!row.notes.isEmpty())
            text += u' ' + WindowText(QStringLiteral("Snapped"), QStringLiteral("(snapped %1)"))
                               .arg(row.notes.join(QStringLiteral(", ")));
        return text;
    }
    case TCsvRow::Skipped:
        return WindowText(QStringLiteral("Skipped"), QStringLiteral("Skipped: %1"))
            .arg(row.SkipText(WindowText(CsvSkipKey(row.skip), CsvSkipTemplate(row.skip))));
    case TCsvRow::Removed:
        return WindowText(QStringLiteral("Removed"), QStringLiteral("Removed"));
    }
    return {};
}
