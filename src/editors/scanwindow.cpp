/*
 * Builds a frame of scan settings from the settings table and a second frame holding the two FM
 * scan bounds, typed as frequencies. Bounds load as the image holds them. When the user commits a
 * bound, validate parses it, corrects it against the other bound with correctFmLower or
 * correctFmUpper and stores it as one undo step. A bound that is no number, or that would equal
 * the other after correction, is reset to the stored text with a warning. Four bytes from the
 * lower bound's address are watched, so an undo touching them reloads both edits.
 */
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

// Both lookups are dereferenced unchecked; the table must hold the two FM scan bound settings.
const Setting& fmLower() {
    return *findSetting(setting::FmScanLower);
}
const Setting& fmUpper() {
    return *findSetting(setting::FmScanUpper);
}

// A bound as typed, read as every frequency is.
std::optional<double> number(const QString& text) {
    const TypedFrequency typed = parseFrequencyText(text);
    // Any kind other than a plain number gives no value, which callers treat as unusable text.
    if (typed.kind != TypedFrequency::Number) return std::nullopt;
    // Converts the integer count of tenHz units into the floating value the bound corrections work
    // with.
    return double(typed.tenHz) / kTenHzPerMHz;
}

} // namespace

ScanWindow::ScanWindow(EditorHost& host) : SettingsWindow(host, settingwindow::Scan) {
    auto* scanFrame = new QGroupBox(QStringLiteral("Scan Information"), this);
    scanFrame->setObjectName(QStringLiteral("GroupScan"));
    const std::vector<SettingRow> scanRows = addSettings("GroupScan");
    QGridLayout* scanGrid = newGrid();
    addRows(scanGrid, scanRows);
    scanFrame->setLayout(scanGrid);

    auto* fmFrame = new QGroupBox(QStringLiteral("FM Scan Information"), this);
    fmFrame->setObjectName(QStringLiteral("GroupFm"));
    // both bounds in one row, under the label they share
    boundLabel_ =
        addLabel(settingLabelName(fmLower()), QString::fromUtf8(fmLower().shown.rowLabelText));
    fmLowerEdit_ = addBoundEdit(fmLower());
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
    // The dash is disabled, so its colours come from the Disabled group: red text on the window
    // colour, so it reads as a separator rather than a field.
    red.setColor(QPalette::Disabled, QPalette::Text, Qt::red);
    red.setColor(QPalette::Disabled, QPalette::Base, red.color(QPalette::Window));
    cxLine->setPalette(red);
    fmUpperEdit_ = addBoundEdit(fmUpper());
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(fmLowerEdit_);
    bounds->addWidget(cxLine);
    bounds->addWidget(fmUpperEdit_);
    QGridLayout* fmGrid = newGrid();
    fmGrid->addWidget(boundLabel_, 0, 0);
    fmGrid->addLayout(bounds, 0, 1);
    fmFrame->setLayout(fmGrid);
    // both frames line their controls up with each other
    const int labelWidth =
        qMax(scanRows.front().label->sizeHint().width(), boundLabel_->sizeHint().width());
    scanGrid->setColumnMinimumWidth(0, labelWidth);
    fmGrid->setColumnMinimumWidth(0, labelWidth);

    // editingFinished fires on Enter or when focus leaves; validate ignores it unless the text was
    // modified.
    connect(fmLowerEdit_, &QLineEdit::editingFinished, this, [this] { validate(true); });
    connect(fmUpperEdit_, &QLineEdit::editingFinished, this, [this] { validate(false); });
    // An undo touching the lower bound's address or any of the three bytes after it reloads both
    // edits.
    watch(fmLower().address, 4);

    auto* controls = new QVBoxLayout;
    controls->addWidget(scanFrame);
    controls->addWidget(fmFrame);
    layOut(controls);
}

QLineEdit* ScanWindow::addBoundEdit(const Setting& s) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(s.shown.control));
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3})?")), edit));
    edit->setMinimumWidth(80);
    return edit;
}

void ScanWindow::loadFields() {
    const Image& image = host_.document().image();
    fmLowerEdit_->setText(settingText(image, fmLower()));
    fmUpperEdit_->setText(settingText(image, fmUpper()));
}

double ScanWindow::shown(const QLineEdit* edit, const Setting& s) const {
    // When the edit holds no number, falls back to the image's text for the bound, read as a
    // double.
    return number(edit->text()).value_or(settingText(host_.document().image(), s).toDouble());
}

void ScanWindow::validate(bool lowerBound) {
    QLineEdit* edit = lowerBound ? fmLowerEdit_ : fmUpperEdit_;
    // isModified is set only by the user's typing, and setText clears it, so an untouched bound or
    // one just reset is not checked again.
    if (isLoading() || !edit->isModified()) return;
    // Cleared before any message is shown, so a second editingFinished for the same text returns
    // early.
    edit->setModified(false);
    const Setting& s = lowerBound ? fmLower() : fmUpper();
    const QString kept = settingText(host_.document().image(), s);
    const QString typed = edit->text().trimmed();
    const Language& messages = host_.messages();
    const std::optional<double> value = number(typed);
    if (!value) {
        edit->setText(kept);
        showMessage(messages, messages.fmBoundNotFrequency.arg(typed, kept), BoxKind::Warning);
        return;
    }
    // The other bound as its edit currently shows it, which may be a value the user typed but that
    // was never stored.
    const double other =
        lowerBound ? shown(fmUpperEdit_, fmUpper()) : shown(fmLowerEdit_, fmLower());
    const double corrected =
        lowerBound ? correctFmLower(*value, other) : correctFmUpper(*value, other);
    // equal bounds are no scan range: the radio's next read would reset both to 88-108
    if (corrected == other) {
        edit->setText(kept);
        showMessage(messages, messages.fmBoundsOutOfOrder.arg(kept), BoxKind::Warning);
        return;
    }
    // Shows the corrected value with three decimals, for example 88.5 as "88.500", so the user
    // sees the bound being stored.
    edit->setText(QString::number(corrected, 'f', 3));
    store(storeFmBound(s, corrected), boundLabel_->text());
}
