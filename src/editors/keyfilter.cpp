#include "keyfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

TKeyFilter::TKeyFilter(QLineEdit* edit, const QString& letters)
    : QObject(edit), edit_(edit), letters_(letters) {
    edit->installEventFilter(this);
}

void TKeyFilter::Frequency(QLineEdit* edit) {
    new TKeyFilter(edit, {});
}

void TKeyFilter::Tone(QLineEdit* edit) {
    new TKeyFilter(edit, QStringLiteral("DINdin"));
}

bool TKeyFilter::Passes(QChar c) const {
    return c.isDigit() || c == u'.' || letters_.contains(c);
}

bool TKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (text[0] == u',') {
        edit_->insert(QStringLiteral("."));
        return true;
    }
    return !Passes(text[0]);
}
