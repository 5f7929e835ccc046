#pragma once

#include "i18n/windowtexts.h"

#include <QDialog>

class QLineEdit;

// Embedded Message: two lines of up to 32 letters, digits and spaces. The radio keeps no
// place for them, so nothing is stored: whatever is typed is gone when the dialog closes.
class EmbeddedMessageDialog : public QDialog {
    Q_OBJECT
public:
    // `texts`: the current language's (CurrentLanguage::texts()).
    explicit EmbeddedMessageDialog(const WindowTexts& texts, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    WindowTexts texts_;
    QLineEdit* firstLineEdit_;
    QLineEdit* secondLineEdit_;
};
