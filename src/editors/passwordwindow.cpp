/*
 * Edits the two passwords the document keeps beside the image, through passwords() and
 * setPasswords() rather than an image edit. loadFields fills the edits, and any text change writes
 * both fields back at once. The tick box both enables the new password edit and records whether
 * the new password is in use. Text is shown trimmed and stored space padded to eight bytes.
 */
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

namespace {

constexpr int kPasswordLength = 8;

// Builds the text from printableChar of each of the eight bytes, then trims the result.
QString shown(const std::array<quint8, kPasswordLength>& field) {
    QString text;
    for (quint8 byte : field)
        text += printableChar(byte);
    return text.trimmed();
}

// Trimmed, then space padded to the field's 8 bytes.
void keep(const QString& text, std::array<quint8, kPasswordLength>& field) {
    // leftJustified with truncation on yields exactly eight characters, so the copy always fills
    // the array and never runs past it: "ab" becomes "ab" and six spaces, and a ten-character text
    // is cut to eight.
    const QByteArray bytes = text.trimmed().leftJustified(kPasswordLength, u' ', true).toLatin1();
    std::copy(bytes.begin(), bytes.end(), field.begin());
}

} // namespace

PasswordWindow::PasswordWindow(EditorHost& host)
    : SettingsWindow(host, langkey::Password, "PassWord") {
    QLabel* loPasd = addLabel("LoPasd", "PassWard");
    oldPasswordEdit_ = new QLineEdit(this);
    oldPasswordEdit_->setObjectName(QStringLiteral("cxoPasd"));
    oldPasswordEdit_->setMaxLength(kPasswordLength);
    loPasd->setBuddy(oldPasswordEdit_);
    QLabel* lnPasd = addLabel("LnPasd", "New PassWard");
    newPasswordEdit_ = new QLineEdit(this);
    newPasswordEdit_->setObjectName(QStringLiteral("cxnPasd"));
    newPasswordEdit_->setMaxLength(kPasswordLength);
    // Stays disabled until useNewPassword enables it, either from a tick or from loadFields.
    newPasswordEdit_->setEnabled(false);
    lnPasd->setBuddy(newPasswordEdit_);
    noPasswordCheck_ = new QCheckBox(this);
    noPasswordCheck_->setObjectName(QStringLiteral("cbNps"));

    QGridLayout* grid = newGrid();
    addRow(grid, loPasd, oldPasswordEdit_);
    addRow(grid, lnPasd, newPasswordEdit_);
    grid->addWidget(noPasswordCheck_, 1, 2);

    layOut(grid);

    connect(noPasswordCheck_, &QCheckBox::toggled, this, &PasswordWindow::useNewPassword);
    connect(oldPasswordEdit_, &QLineEdit::textChanged, this, &PasswordWindow::storePasswords);
    connect(newPasswordEdit_, &QLineEdit::textChanged, this, &PasswordWindow::storePasswords);
}

void PasswordWindow::loadFields() {
    const Passwords& passwords = host_.document().passwords();
    oldPasswordEdit_->setText(shown(passwords.password));
    noPasswordCheck_->setChecked(passwords.newPasswordInUse);
    // Called directly because setChecked emits toggled only when the state changes; this keeps the
    // edit's enabled state in step with the document either way.
    useNewPassword(passwords.newPasswordInUse);
    if (passwords.newPasswordInUse) newPasswordEdit_->setText(shown(passwords.newPassword));
}

void PasswordWindow::useNewPassword(bool ticked) {
    newPasswordEdit_->setEnabled(ticked);
    Passwords passwords = host_.document().passwords();
    passwords.newPasswordInUse = ticked;
    host_.document().setPasswords(passwords);
}

void PasswordWindow::storePasswords() {
    // setText in loadFields emits textChanged; without this guard a half-filled form would be
    // written back.
    if (isLoading()) return;
    Passwords passwords = host_.document().passwords();
    keep(oldPasswordEdit_->text(), passwords.password);
    // While the box is unticked the stored new password is left as it was.
    if (passwords.newPasswordInUse) keep(newPasswordEdit_->text(), passwords.newPassword);
    host_.document().setPasswords(passwords);
}
