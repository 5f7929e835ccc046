/*
 * Shows one labelled language selector with Ok and Cancel. The selector is refilled and translated
 * each time the dialog is shown. Ok records a choice only when it differs from the current
 * language.
 */
#include "languagedialog.h"

#include "okcancel.h"
#include "translate.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LanguageDialog::LanguageDialog(const LanguageChoice& current, const WindowTexts& texts,
                               const QStringList& displayNames, const QStringList& languages,
                               QWidget* parent)
    : QDialog(parent), current_(current), texts_(texts), displayNames_(displayNames),
      languages_(languages) {
    setObjectName(QLatin1String(langkey::Language));
    setWindowTitle(QStringLiteral("Language File Setup"));

    languageLabel_ = new QLabel(QStringLiteral("Language Mode: "), this);
    languageLabel_->setObjectName(QStringLiteral("lbName"));
    languageSelector_ = new QComboBox(this);
    languageSelector_->setObjectName(QStringLiteral("cbLanguage"));
    languageSelector_->setMinimumWidth(160);
    // Marked so that the translation step leaves the language names as they are.
    setTag(languageSelector_, tag::NotTranslated);
    // The buddy lets the label take an accelerator for the selector.
    languageLabel_->setBuddy(languageSelector_);
    const OkCancelButtons buttons = makeOkCancelButtons(this);

    auto* row = new QHBoxLayout;
    row->addWidget(languageLabel_);
    row->addWidget(languageSelector_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(row);
    layout->addLayout(buttons.row);
    // Fixed at the layout's natural size, and at least 340 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));

    connect(buttons.ok, &QPushButton::clicked, this, &LanguageDialog::acceptChoice);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LanguageDialog::showEvent(QShowEvent* event) {
    // Filled on every show, before the base class shows the dialog, so it opens with the current
    // lists and words.
    fillSelector();
    QDialog::showEvent(event);
}

void LanguageDialog::fillSelector() {
    languageSelector_->clear();
    for (int i = 0; i < languages_.size(); ++i) {
        // With three languages and two display names, the third language shows its file name.
        const QString display = i < displayNames_.size() ? displayNames_[i] : QString();
        languageSelector_->addItem(display.isEmpty() ? languages_[i] : display);
    }
    translateForm(this, texts_, false);
    // an index the list does not reach selects nothing, and Ok then changes nothing
    languageSelector_->setCurrentIndex(current_.index < languageSelector_->count() ? current_.index
                                                                                   : -1);
    // A choice from an earlier showing must not outlive it.
    chosen_.reset();
}

void LanguageDialog::acceptChoice() {
    const int picked = languageSelector_->currentIndex();
    // With current index 1, picking 1 leaves chosen() empty and picking 2 stores languages_[2];
    // the dialog is accepted in both cases.
    if (picked >= 0 && picked != current_.index)
        chosen_ = LanguageChoice{languages_[picked], picked};
    accept();
}
