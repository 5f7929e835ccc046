#pragma once

#include "settingswindow.h"

class QCheckBox;
class QLineEdit;

// PassWord: the password and a new password the program keeps for the radio. They live
// beside the image, not in it: editing them is not an edit of the document, cannot be
// undone and leaves nothing to save. The new password is used only while its box is
// ticked.
class PasswordWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit PasswordWindow(EditorHost& host);

protected:
    void loadFields() override;

private:
    void useNewPassword(bool ticked);
    void storePasswords();

    QLineEdit* oldPasswordEdit_;
    QLineEdit* newPasswordEdit_;
    QCheckBox* noPasswordCheck_;
};
