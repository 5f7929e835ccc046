#include "keyfilter.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

KeyFilter::KeyFilter(QLineEdit* edit, const QString& letters)
    : QObject(edit), edit_(edit), letters_(letters) {
    edit->installEventFilter(this);
    // an editable selector keeps the focus itself and hands the keys to its edit
    if (auto* box = qobject_cast<QComboBox*>(edit->parentWidget()); box && box->lineEdit() == edit)
        box->installEventFilter(this);
    // a drop goes on to the window, which opens a data file dropped on it
    edit->setAcceptDrops(false);
}

void KeyFilter::frequency(QLineEdit* edit) {
    new KeyFilter(edit, {});
}

void KeyFilter::tone(QLineEdit* edit) {
    new KeyFilter(edit, QStringLiteral("DINdin"));
}

bool KeyFilter::passes(QChar c) const {
    return c.isDigit() || c == u'.' || letters_.contains(c);
}

QString KeyFilter::filtered(const QString& text) const {
    QString kept;
    for (QChar c : text) {
        if (c == u',') c = u'.';
        if (passes(c)) kept += c;
    }
    return kept;
}

void KeyFilter::paste(const QString& text) {
    if (edit_->isReadOnly()) return;
    const QString trimmed = QString(text).replace(u',', u'.').trimmed();
    if (trimmed.isEmpty()) return;
    // A paste the filter would have to cut ("446.125 MHz repeater input", "-1e3") goes in
    // as it is: keeping only its digits could make another value of it ("146.52 MHz
    // repeater 2" would be 146.522). Committed, the window refuses it with its message.
    edit_->insert(filtered(trimmed) == trimmed ? trimmed : QString(text).trimmed());
}

bool KeyFilter::keyPressed(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
        return true;
    }
    const QString text = key.text();
    if (text.size() != 1 || !text[0].isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (text[0] == u',') {
        edit_->insert(QStringLiteral("."));
        return true;
    }
    return !passes(text[0]);
}

// The field's own menu, with its Paste going through the filter.
void KeyFilter::showMenu(const QPoint& globalPos) {
    QMenu* menu = edit_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // the item the field's own menu labels as its paste, in the toolkit's words
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* item : menu->actions()) {
        if (!item->text().startsWith(pasteText)) continue;
        item->disconnect();
        connect(item, &QAction::triggered, this,
                [this] { paste(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(globalPos);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) {
        // the selector around the edit
        return event->type() == QEvent::KeyPress && keyPressed(*static_cast<QKeyEvent*>(event));
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        // the middle button pastes the selection where the system keeps one (X11)
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) return false;
        edit_->deselect();
        paste(clipboard->text(QClipboard::Selection));
        return true;
    }
    default:
        return false;
    }
}
