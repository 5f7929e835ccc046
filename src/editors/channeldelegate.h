#pragma once

#include <QStyledItemDelegate>

// The in-cell editors of the channel table: a text field for the frequencies, a tone box
// for the tones and a fixed list for each flag. A fixed list commits as soon as the user
// picks an entry (from the list, with a first letter or an arrow key).
class ChannelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // What an editor holds, as setModelData would store it: the text of a frequency or tone,
    // the entry index of a fixed list.
    static QVariant editorValue(QWidget* editor);
    // A fixed list: it stores as soon as an entry is picked.
    static bool isFixedList(QWidget* editor);

Q_SIGNALS:
    // The tone box of a cell was double-clicked.
    void pickToneRequested(QWidget* editor) const;
    // Ctrl+Enter in an editor: what it holds goes into every selected cell of its column,
    // as spreadsheets fill a selection.
    void fillRequested(QWidget* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
