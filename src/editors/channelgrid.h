#pragma once

#include <QTableView>

// The table of the channel window, made for entering channels from the keyboard: arrow
// keys and Tab move, a digit starts typing a frequency, Enter commits and goes down a
// row, and on a selector cell Enter, F2 or Alt+Down opens its list. A click opens the
// cell's editor at once.
//
// Cells are selected as in a spreadsheet: Shift or Ctrl with a click or Shift with the
// arrows make a range, a click on a number selects the channel's row, a heading its
// column, and the number column's heading the whole table. A value typed into a range of
// one column goes into all of its cells with Ctrl+Enter; a pick from a fixed list goes
// into all of them at once. Ctrl+C and Ctrl+V ask for a copy and a paste while no cell
// is being edited (an open cell's text field takes them itself).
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

    // The channels of the rows that hold a selected cell, in order; the current row's
    // when nothing is selected.
    QList<int> selectedChannels() const;
    // The selected cells when they all lie in the current cell's column; else only the
    // current cell.
    QModelIndexList cellsToFill() const;
    // Ctrl+Enter in an open cell: its value into every cell of the range, as one step.
    void fillFrom(QWidget* editor);

Q_SIGNALS:
    // A tone cell was double-clicked: the tone picker's turn.
    void toneDoubleClicked(const QModelIndex& index);
    void copyRequested();
    void pasteRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void commitData(QWidget* editor) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void moveDown();
    // Whether the key is one of the table's own while no cell is open.
    bool isTableKey(const QKeyEvent* event) const;

    Qt::KeyboardModifiers pressModifiers_;
    int anchorRow_ = -1; // the row a Shift+click on a number extends from
};
