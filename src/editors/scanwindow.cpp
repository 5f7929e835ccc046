#include "scanwindow.h"

#include "editorhost.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "model/document.h"
#include "model/settings.h"
#include "model/typedtext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const Setting& fmLower() {
    return *FindSetting(setting::FmScanLower);
}
const Setting& fmUpper() {
    return *FindSetting(setting::FmScanUpper);
}

// A bound as typed, read as every frequency is.
std::optional<double> number(const QString& text) {
    const TypedFrequency typed = ParseFrequencyText(text);
    if (typed.kind != TypedFrequency::Number) return std::nullopt;
    return double(typed.tenHz) / kTenHzPerMHz;
}

} // namespace

ScanWindow::ScanWindow(EditorHost& host) : SettingsWindow(host, settingwindow::Scan) {
    auto* scanFrame = new QGroupBox(QStringLiteral("Scan Information"), this);
    scanFrame->setObjectName(QStringLiteral("GroupScan"));
    const std::vector<SettingRow> scanRows = AddSettings("GroupScan");
    QGridLayout* scanGrid = NewGrid();
    AddRows(scanGrid, scanRows);
    scanFrame->setLayout(scanGrid);

    auto* fmFrame = new QGroupBox(QStringLiteral("FM Scan Information"), this);
    fmFrame->setObjectName(QStringLiteral("GroupFm"));
    // both bounds in one row, under the label they share
    boundLabel_ = AddLabel(SettingLabelName(fmLower()),
                           QString::fromUtf8(fmLower().shown.rowLabelText));
    fmLowerEdit_ = AddBoundEdit(fmLower());
    boundLabel_->setBuddy(fmLowerEdit_);
    // the red dash between the two bounds
    auto* cxLine = new QLineEdit(QStringLiteral("-------"), this);
    cxLine->setObjectName(QStringLiteral("cxLine"));
    cxLine->setReadOnly(true);
    cxLine->setEnabled(false);
    cxLine->setFrame(false);
    cxLine->setAlignment(Qt::AlignCenter);
    cxLine->setFixedWidth(40);
    QPalette red = cxLine->palette();
    red.setColor(QPalette::Disabled, QPalette::Text, Qt::red);
    red.setColor(QPalette::Disabled, QPalette::Base, red.color(QPalette::Window));
    cxLine->setPalette(red);
    fmUpperEdit_ = AddBoundEdit(fmUpper());
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(fmLowerEdit_);
    bounds->addWidget(cxLine);
    bounds->addWidget(fmUpperEdit_);
    QGridLayout* fmGrid = NewGrid();
    fmGrid->addWidget(boundLabel_, 0, 0);
    fmGrid->addLayout(bounds, 0, 1);
    fmFrame->setLayout(fmGrid);
    // both frames line their controls up with each other
    const int labelWidth =
        qMax(scanRows.front().label->sizeHint().width(), boundLabel_->sizeHint().width());
    scanGrid->setColumnMinimumWidth(0, labelWidth);
    fmGrid->setColumnMinimumWidth(0, labelWidth);

    connect(fmLowerEdit_, &QLineEdit::editingFinished, this, [this] { Validate(true); });
    connect(fmUpperEdit_, &QLineEdit::editingFinished, this, [this] { Validate(false); });
    Watch(fmLower().address, 4);

    auto* controls = new QVBoxLayout;
    controls->addWidget(scanFrame);
    controls->addWidget(fmFrame);
    LayOut(controls);
}

QLineEdit* ScanWindow::AddBoundEdit(const Setting& s) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(s.shown.control));
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3})?")), edit));
    edit->setMinimumWidth(80);
    return edit;
}

void ScanWindow::LoadFields() {
    const Image& image = host_.document().image();
    fmLowerEdit_->setText(SettingText(image, fmLower()));
    fmUpperEdit_->setText(SettingText(image, fmUpper()));
}

double ScanWindow::Shown(const QLineEdit* edit, const Setting& s) const {
    return number(edit->text()).value_or(SettingText(host_.document().image(), s).toDouble());
}

void ScanWindow::Validate(bool lowerBound) {
    QLineEdit* edit = lowerBound ? fmLowerEdit_ : fmUpperEdit_;
    if (IsLoading() || !edit->isModified()) return;
    edit->setModified(false);
    const Setting& s = lowerBound ? fmLower() : fmUpper();
    const QString kept = SettingText(host_.document().image(), s);
    const QString typed = edit->text().trimmed();
    const Language& messages = host_.Messages();
    const std::optional<double> value = number(typed);
    if (!value) {
        edit->setText(kept);
        ShowMessage(messages.cautionTitle, messages.fmBoundNotFrequency.arg(typed, kept),
                    BoxKind::Warning);
        return;
    }
    const double other =
        lowerBound ? Shown(fmUpperEdit_, fmUpper()) : Shown(fmLowerEdit_, fmLower());
    const double corrected =
        lowerBound ? CorrectFmLower(*value, other) : CorrectFmUpper(*value, other);
    // equal bounds are no scan range: the radio's next read would reset both to 88-108
    if (corrected == other) {
        edit->setText(kept);
        ShowMessage(messages.cautionTitle, messages.fmBoundsOutOfOrder.arg(kept), BoxKind::Warning);
        return;
    }
    edit->setText(QString::number(corrected, 'f', 3));
    Store(StoreFmBound(s, corrected), boundLabel_->text());
}
