#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
struct ModelIdentity;

// Model Information: the user picks a radio model and one of its bands. The dialog changes
// nothing itself; the caller reads Confirmed(), ModelName() and BandText() afterwards and
// starts a new image for the choice.
class ModelChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // Translated from `languageFile` when it is not empty.
    ModelChoiceDialog(const ModelIdentity& current, const QString& languageFile,
                      QWidget* parent = nullptr);

    bool Confirmed() const { return confirmed_; }
    QString ModelName() const;
    QString BandText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowCurrentModel();
    // The band list follows the model, opening on the model's default band.
    void ListBandsOfChosenModel();

    const ModelIdentity& current_;
    QString languageFile_;
    bool confirmed_ = false;
    QComboBox* modelBox_;
    QComboBox* bandBox_;
};
