#pragma once

#include "i18n/windowtexts.h"

#include <QDialog>

class QComboBox;
class QLabel;
struct ModelIdentity;

// Model Information: the user picks a radio model and one of its bands. The dialog changes
// nothing itself; the caller reads confirmed(), modelName() and bandText() afterwards and
// starts a new image for the choice.
class ModelChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // `texts`: the current language's (CurrentLanguage::texts()).
    ModelChoiceDialog(const ModelIdentity& current, const WindowTexts& texts,
                      QWidget* parent = nullptr);

    bool confirmed() const { return confirmed_; }
    QString modelName() const;
    QString bandText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCurrentModel();
    // The band list follows the model, opening on the model's default band.
    void listBandsOfChosenModel();

    const ModelIdentity& current_;
    WindowTexts texts_;
    bool confirmed_ = false;
    QComboBox* modelBox_;
    QComboBox* bandBox_;
};
