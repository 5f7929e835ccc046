#include "passwordwindow.h"

#include "editorhost.h"

#include "model/core.h"
#include "model/valuecodecs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPasswordLength = 8;

QString shown(const std::array<quint8, kPasswordLength>& field) {
    QString text;
    for (quint8 byte : field)
        text += PrintableChar(byte);
    return text.trimmed();
}

// Trimmed, then space padded to the field's 8 bytes.
void keep(const QString& text, std::array<quint8, kPasswordLength>& field) {
    const QByteArray bytes = text.trimmed().leftJustified(kPasswordLength, u' ', true).toLatin1();
    std::copy(bytes.begin(), bytes.end(), field.begin());
}

} // namespace

TPasswordWindow::TPasswordWindow(TEditorHost& host)
    : TSettingsWindow(host, "fPassWord", "PassWord") {
    QLabel* loPasd = AddLabel("LoPasd", "PassWard");
    cxoPasd_ = new QLineEdit(this);
    cxoPasd_->setObjectName(QStringLiteral("cxoPasd"));
    cxoPasd_->setMaxLength(kPasswordLength);
    loPasd->setBuddy(cxoPasd_);
    QLabel* lnPasd = AddLabel("LnPasd", "New PassWard");
    cxnPasd_ = new QLineEdit(this);
    cxnPasd_->setObjectName(QStringLiteral("cxnPasd"));
    cxnPasd_->setMaxLength(kPasswordLength);
    cxnPasd_->setEnabled(false);
    lnPasd->setBuddy(cxnPasd_);
    cbNps_ = new QCheckBox(this);
    cbNps_->setObjectName(QStringLiteral("cbNps"));

    QGridLayout* grid = NewGrid();
    AddRow(grid, loPasd, cxoPasd_);
    AddRow(grid, lnPasd, cxnPasd_);
    grid->addWidget(cbNps_, 1, 2);

    // the passwords are kept as they are typed, so Ok has nothing left to do
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->hide();
    LayOut(grid, ok);

    connect(cbNps_, &QCheckBox::toggled, this, &TPasswordWindow::cbNpsChange);
    connect(cxoPasd_, &QLineEdit::textChanged, this, &TPasswordWindow::StorePasswords);
    connect(cxnPasd_, &QLineEdit::textChanged, this, &TPasswordWindow::StorePasswords);
}

void TPasswordWindow::LoadFields() {
    const TALL& all = host_.Core().All;
    cxoPasd_->setText(shown(all.Password));
    cbNps_->setChecked(all.NewPasswordInUse);
    cbNpsChange(all.NewPasswordInUse);
    if (all.NewPasswordInUse) cxnPasd_->setText(shown(all.NewPassword));
}

void TPasswordWindow::cbNpsChange(bool ticked) {
    cxnPasd_->setEnabled(ticked);
    host_.Core().All.NewPasswordInUse = ticked;
}

void TPasswordWindow::StorePasswords() {
    if (IsLoading()) return;
    TALL& all = host_.Core().All;
    keep(cxoPasd_->text(), all.Password);
    if (all.NewPasswordInUse) keep(cxnPasd_->text(), all.NewPassword);
}
