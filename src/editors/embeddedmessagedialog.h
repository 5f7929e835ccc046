#pragma once

#include <QDialog>

class QLineEdit;

// Embedded Message: two lines of up to 32 letters, digits and spaces. The radio keeps no
// place for them, so nothing is stored: whatever is typed is gone when the dialog closes.
class EmbeddedMessageDialog : public QDialog {
    Q_OBJECT
public:
    // Translated from `languageFile` when it is not empty.
    explicit EmbeddedMessageDialog(const QString& languageFile, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString languageFile_;
    QLineEdit* firstLineEdit_;
    QLineEdit* secondLineEdit_;
};
