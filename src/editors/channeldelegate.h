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

Q_SIGNALS:
    // The tone box of a cell was double-clicked.
    void pickToneRequested(QWidget* editor) const;
};
