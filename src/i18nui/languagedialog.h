#pragma once

#include "i18n/currentlanguage.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// The language dialog: the user picks one of the configured languages by its display
// name. Created for one use; afterwards chosen() holds the language picked, when it is
// another than the current one, and the caller makes it current.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    // `displayNames` and `languages` are the two lists of the configuration file, read
    // afresh for each use; a language without a display name shows its file name.
    // `texts`: the current language's (CurrentLanguage::texts()), which the dialog speaks.
    LanguageDialog(const LanguageChoice& current, const WindowTexts& texts,
                   const QStringList& displayNames, const QStringList& languages,
                   QWidget* parent = nullptr);

    const std::optional<LanguageChoice>& chosen() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillSelector();
    void acceptChoice();

    LanguageChoice current_;
    WindowTexts texts_;
    QStringList displayNames_;
    QStringList languages_;
    std::optional<LanguageChoice> chosen_;
    QLabel* languageLabel_;
    QComboBox* languageSelector_;
};
