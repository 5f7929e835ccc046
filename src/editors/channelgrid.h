#pragma once

#include <QTableView>

// The table of the channel window, made for entering channels from the keyboard: arrow
// keys and Tab move, a digit starts typing a frequency, Enter commits and goes down a
// row, and on a selector cell Enter, F2 or Alt+Down opens its list. A click opens the
// cell's editor at once.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(QWidget* parent = nullptr);

    // Commits what is being typed in a cell and closes the cell's editor.
    void endEditing();
    // Opens the editor of a cell; a fixed list drops down.
    void openEditor(const QModelIndex& index, bool dropDown);
    // Closes the cell's editor without storing what it holds.
    void cancelEditing();
    // Makes a cell current again and opens it holding `text`, all of it selected, so that a
    // value the radio cannot hold is corrected where it was typed.
    void reopenWith(const QModelIndex& index, const QString& text);
    bool isEditing() const { return state() == EditingState; }

Q_SIGNALS:
    // A tone cell was double-clicked: the tone picker's turn.
    void toneDoubleClicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void moveDown();
};
