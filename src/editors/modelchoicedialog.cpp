/*
 * Lets the user pick a radio model and one of its bands from the built-in catalogue. Each show
 * translates the form, refills the model list, selects the current model and lists its bands.
 * Changing the model later relists the bands with its default band selected. OK sets confirmed_,
 * which each show resets, and modelName and bandText read the selectors as they stand.
 */
#include "modelchoicedialog.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18nui/okcancel.h"
#include "i18nui/translate.h"
#include "model/catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* selector(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    setTag(box, tag::NotTranslated); // model names and bands are not words
    box->setMinimumWidth(160);
    return box;
}

// Shows `text`, or the first item when the list has no such item.
void showItem(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    // A text not found (index -1) selects item 0 instead.
    box->setCurrentIndex(i >= 0 ? i : 0);
}

} // namespace

ModelChoiceDialog::ModelChoiceDialog(const ModelIdentity& current, const WindowTexts& texts,
                                     QWidget* parent)
    : QDialog(parent), current_(current), texts_(texts) {
    setObjectName(QLatin1String(langkey::ModelChoice));
    setWindowTitle(QStringLiteral("Model Information"));
    auto* label1 = new QLabel(QStringLiteral("Model Type: "), this);
    label1->setObjectName(QStringLiteral("Label1"));
    modelBox_ = selector(this, "cbCopmut");
    label1->setBuddy(modelBox_);
    auto* label2 = new QLabel(QStringLiteral("Frequency: "), this);
    label2->setObjectName(QStringLiteral("Label2"));
    bandBox_ = selector(this, "cbPd");
    label2->setBuddy(bandBox_);
    const OkCancelButtons buttons = makeOkCancelButtons(this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(modelBox_, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(bandBox_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);

    // Keeps the band list that of the model shown.
    connect(modelBox_, &QComboBox::currentIndexChanged, this,
            &ModelChoiceDialog::listBandsOfChosenModel);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        confirmed_ = true;
        accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString ModelChoiceDialog::modelName() const {
    // The shown model, whether the dialog was confirmed or cancelled.
    return modelBox_->currentText();
}

QString ModelChoiceDialog::bandText() const {
    return bandBox_->currentText();
}

void ModelChoiceDialog::showEvent(QShowEvent* event) {
    showCurrentModel();
    QDialog::showEvent(event);
}

void ModelChoiceDialog::showCurrentModel() {
    translateForm(this, texts_, false);
    QStringList names;
    Catalogue::builtIn().models().fillNames(names);
    modelBox_->clear();
    modelBox_->addItems(names);
    showItem(modelBox_, current_.name);
    // Listed directly too, since showItem signals nothing when the model found is the item already
    // shown.
    listBandsOfChosenModel();
    // the current band, when the current model has it
    showItem(bandBox_, current_.bandText);
    // Reset on each show, so confirmed_ tells of this showing's OK only.
    confirmed_ = false;
    // Fixed after the lists are filled and the texts translated, so the size fits them.
    setFixedSize(sizeHint());
}

void ModelChoiceDialog::listBandsOfChosenModel() {
    bandBox_->clear();
    const RadioModel* entry = Catalogue::builtIn().models().findByName(modelBox_->currentText());
    // A name the catalogue doesn't know leaves the band list empty.
    if (!entry) return;
    bandBox_->addItems(entry->bands);
    showItem(bandBox_, entry->defaultBand);
}
