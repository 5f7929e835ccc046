/*
 * Provides an editable combo box of tones whose first entry stands for no tone. toneText returns
 * empty for that entry and the upper-cased text for anything else, and setToneText maps empty back
 * to it. A double-click on the box or on its line edit emits pickRequested.
 */
#include "tonebox.h"

#include "keyfilter.h"

#include "i18n/tag.h"
#include "model/channel.h"

#include <QEvent>
#include <QLineEdit>

ToneBox::ToneBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Typed text never becomes a new entry, so the list stays the tone choice list.
    setInsertPolicy(QComboBox::NoInsert);
    // completing "2" to "203.5" would store a tone the user never typed
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    addItems(toneChoiceList());
    setTag(this, tag::FirstEntryOnly);
    KeyFilter::tone(lineEdit());
    lineEdit()->installEventFilter(this);
}

QString ToneBox::toneText() const {
    const QString text = currentText().trimmed();
    // "d023n" is as good as "D023N" to the user; the radio's codes are upper case
    return text.isEmpty() || text == itemText(0) ? QString() : text.toUpper();
}

void ToneBox::setToneText(const QString& tone) {
    if (tone.isEmpty())
        setCurrentIndex(0);
    else
        setCurrentText(tone);
    // Clears the modified flag, so a tone shown by the program does not count as a user edit.
    lineEdit()->setModified(false);
}

void ToneBox::copyEntries(const QComboBox& other) {
    clear();
    for (int i = 0; i < other.count(); ++i)
        addItem(other.itemText(i));
}

bool ToneBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT pickRequested();
        // Consumed, so the line edit does not also act on the double-click.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ToneBox::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    Q_EMIT pickRequested();
}
