/*
 * Builds a fixed-size dialog of two 32-character line edits that let in only ASCII letters, digits
 * and spaces, with OK and Cancel; the texts are translated each time the dialog is shown.
 */
#include "embeddedmessagedialog.h"

#include "characterfilter.h"

#include "i18n/languagekeys.h"
#include "i18nui/okcancel.h"
#include "i18nui/translate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLineLength = 32;

bool isMessageCharacter(QChar c) {
    // Only ASCII: accented letters and punctuation are refused.
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QLineEdit* line(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // The false keeps the case typed.
    edit->setValidator(new CharacterFilter(&isMessageCharacter, kLineLength, false, edit));
    // At least half the width of 32 W characters.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(kLineLength, u'W')) / 2);
    return edit;
}

} // namespace

EmbeddedMessageDialog::EmbeddedMessageDialog(const WindowTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
    setObjectName(QLatin1String(langkey::EmbeddedMessage));
    setWindowTitle(QStringLiteral("Embedded Message"));
    firstLineEdit_ = line(this, "edEMA");
    secondLineEdit_ = line(this, "edEMB");
    const OkCancelButtons buttons = makeOkCancelButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(firstLineEdit_);
    layout->addWidget(secondLineEdit_);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);
    // The size is fixed once, from the layout's size hint at construction.
    setFixedSize(sizeHint());
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void EmbeddedMessageDialog::showEvent(QShowEvent* event) {
    // Translated on every show, from the texts copied at construction.
    translateForm(this, texts_, true);
    QDialog::showEvent(event);
}
