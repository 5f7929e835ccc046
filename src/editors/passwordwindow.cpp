#include "passwordwindow.h"

#include "model/document.h"

#include "editorhost.h"

#include "i18n/languagekeys.h"
#include "model/catalogue.h"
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
    : TSettingsWindow(host, langkey::Password, "PassWord") {
    QLabel* loPasd = AddLabel("LoPasd", "PassWard");
    oldPasswordEdit_ = new QLineEdit(this);
    oldPasswordEdit_->setObjectName(QStringLiteral("cxoPasd"));
    oldPasswordEdit_->setMaxLength(kPasswordLength);
    loPasd->setBuddy(oldPasswordEdit_);
    QLabel* lnPasd = AddLabel("LnPasd", "New PassWard");
    newPasswordEdit_ = new QLineEdit(this);
    newPasswordEdit_->setObjectName(QStringLiteral("cxnPasd"));
    newPasswordEdit_->setMaxLength(kPasswordLength);
    newPasswordEdit_->setEnabled(false);
    lnPasd->setBuddy(newPasswordEdit_);
    noPasswordCheck_ = new QCheckBox(this);
    noPasswordCheck_->setObjectName(QStringLiteral("cbNps"));

    QGridLayout* grid = NewGrid();
    AddRow(grid, loPasd, oldPasswordEdit_);
    AddRow(grid, lnPasd, newPasswordEdit_);
    grid->addWidget(noPasswordCheck_, 1, 2);

    // the passwords are kept as they are typed, so Ok has nothing left to do
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->hide();
    LayOut(grid, ok);

    connect(noPasswordCheck_, &QCheckBox::toggled, this, &TPasswordWindow::UseNewPassword);
    connect(oldPasswordEdit_, &QLineEdit::textChanged, this, &TPasswordWindow::StorePasswords);
    connect(newPasswordEdit_, &QLineEdit::textChanged, this, &TPasswordWindow::StorePasswords);
}

void TPasswordWindow::LoadFields() {
    const TPasswords& passwords = host_.Document().Passwords();
    oldPasswordEdit_->setText(shown(passwords.password));
    noPasswordCheck_->setChecked(passwords.newPasswordInUse);
    UseNewPassword(passwords.newPasswordInUse);
    if (passwords.newPasswordInUse) newPasswordEdit_->setText(shown(passwords.newPassword));
}

void TPasswordWindow::UseNewPassword(bool ticked) {
    newPasswordEdit_->setEnabled(ticked);
    TPasswords passwords = host_.Document().Passwords();
    passwords.newPasswordInUse = ticked;
    host_.Document().SetPasswords(passwords);
}

void TPasswordWindow::StorePasswords() {
    if (IsLoading()) return;
    TPasswords passwords = host_.Document().Passwords();
    keep(oldPasswordEdit_->text(), passwords.password);
    if (passwords.newPasswordInUse) keep(newPasswordEdit_->text(), passwords.newPassword);
    host_.Document().SetPasswords(passwords);
}
