/*
 * Builds and fills the channel table's in-cell editors, picking the kind by column: a frequency
 * gets a line edit, a tone a ToneBox, and any other column a fixed list of the model's words. Each
 * editor keeps the value the cell showed when it opened, and setModelData stores only when the
 * editor holds something else, so opening and leaving a cell writes nothing. Ctrl+Enter is caught
 * before the editor sees it and becomes a fill request.
 */
#include "channeldelegate.h"

#include "channeltablemodel.h"
#include "keyfilter.h"
#include "tonebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

QWidget* ChannelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    Q_UNUSED(option);
    const int column = index.column();
    if (chcol::isFrequency(column)) {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFrame(false);
        KeyFilter::frequency(edit);
        return edit;
    }
    // Tone and flag editors need the model's texts; with a model of another type no editor opens
    // for these columns.
    const auto* model = qobject_cast<const ChannelTableModel*>(index.model());
    if (!model) return nullptr;
    if (chcol::isTone(column)) {
        auto* box = new ToneBox(parent);
        // Entry 0 of the tone box is renamed to the current language's word for no tone.
        box->setItemText(0, model->texts().noTone);
        connect(box, &ToneBox::pickRequested, this, [this, box] { Q_EMIT pickToneRequested(box); });
        return box;
    }
    auto* box = new QComboBox(parent);
    box->addItems(model->texts().wordsOf(column));
    // queued: the pick may come in the middle of the key press that opened the box
    connect(
        box, &QComboBox::activated, this,
        [this, editor = QPointer<QComboBox>(box)] {
            if (!editor) return;
            // commitData and closeEditor are signals of the delegate; const_cast is needed because
            // this lambda captures this from a const method.
            Q_EMIT const_cast<ChannelDelegate*>(this)->commitData(editor);
            Q_EMIT const_cast<ChannelDelegate*>(this)->closeEditor(editor);
        },
        Qt::QueuedConnection);
    return box;
}

namespace {
// What the cell showed when its editor opened: leaving the cell with it stores nothing.
constexpr auto kShownValue = "shownValue";
} // namespace

void ChannelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = index.data(Qt::EditRole);
    editor->setProperty(kShownValue, value);
    if (auto* tone = qobject_cast<ToneBox*>(editor)) {
        tone->setCurrentText(value.toString());
        // Cleared so the text just set is not taken for something the user typed.
        tone->lineEdit()->setModified(false);
        // what the user types replaces the tone shown
        tone->lineEdit()->selectAll();
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A flag cell's edit value is its entry index, which is the stored bit.
        box->setCurrentIndex(value.toInt());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
        edit->setModified(false);
    }
}

void ChannelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    const QVariant shown = editor->property(kShownValue);
    if (auto* tone = qobject_cast<ToneBox*>(editor)) {
        if (tone->currentText() != shown.toString()) model->setData(index, tone->currentText());
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() != shown.toInt()) model->setData(index, box->currentIndex());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // Both checks are needed: focus leaving an untouched field stores nothing, and retyping
        // the shown text stores nothing either.
        if (edit->isModified() && edit->text() != shown.toString())
            model->setData(index, edit->text());
    }
}

QVariant ChannelDelegate::editorValue(QWidget* editor) {
    if (auto* tone = qobject_cast<ToneBox*>(editor)) return tone->currentText();
    if (auto* box = qobject_cast<QComboBox*>(editor)) return box->currentIndex();
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) return edit->text();
    return {};
}

// ToneBox is itself a QComboBox, so it has to be ruled out here.
bool ChannelDelegate::isFixedList(QWidget* editor) {
    return qobject_cast<QComboBox*>(editor) && !qobject_cast<ToneBox*>(editor);
}

bool ChannelDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* editor = qobject_cast<QWidget*>(object);
        // Plain Enter falls through to the base filter, which commits and closes the editor as
        // usual.
        if (enter && (key->modifiers() & Qt::ControlModifier) && editor) {
            Q_EMIT fillRequested(editor);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
