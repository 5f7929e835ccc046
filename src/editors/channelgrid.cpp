#include "channelgrid.h"

#include "channelcolumns.h"
#include "channeldelegate.h"
#include "channeltablemodel.h"
#include "tonebox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

ChannelGrid::ChannelGrid(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(23);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    // the number column's heading stands where a spreadsheet has its corner button
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        if (section == chcol::Number) selectAll();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Shift and Ctrl make a range; a plain click goes into the cell
        if (pressModifiers_ & (Qt::ShiftModifier | Qt::ControlModifier)) return;
        // a number selects its row and opens nothing
        if (index.column() == chcol::Number) return;
        if (state() != EditingState) openEditor(index, !chcol::isTone(index.column()));
    });
}

void ChannelGrid::openEditor(const QModelIndex& index, bool dropDown) {
    // opened on the current cell from the keyboard, the range stays for Ctrl+Enter
    if (index != currentIndex()) setCurrentIndex(index);
    if (!edit(index, EditKeyPressed, nullptr)) return;
    auto* box = qobject_cast<QComboBox*>(indexWidget(index));
    if (box && dropDown) box->showPopup();
}

void ChannelGrid::endEditing() {
    if (state() != EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ChannelGrid::cancelEditing() {
    if (state() != EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool ChannelGrid::isTableKey(const QKeyEvent* event) const {
    return state() != EditingState &&
           (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste));
}

bool ChannelGrid::event(QEvent* event) {
    // Ctrl+V is Print Preview's elsewhere: the table takes it while it has the focus
    if (event->type() == QEvent::ShortcutOverride && isTableKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void ChannelGrid::reopenWith(const QModelIndex& index, const QString& text) {
    if (!index.isValid()) return;
    cancelEditing();
    setCurrentIndex(index);
    scrollTo(index);
    setFocus();
    if (!edit(index, EditKeyPressed, nullptr)) return;
    QWidget* editor = indexWidget(index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (auto* box = qobject_cast<QComboBox*>(editor)) line = box->lineEdit();
    if (!line) return;
    line->setText(text);
    // typed by the user: leaving the cell stores the corrected text
    line->setModified(true);
    line->selectAll();
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    if (isTableKey(event)) {
        if (event->matches(QKeySequence::Copy))
            Q_EMIT copyRequested();
        else
            Q_EMIT pasteRequested();
        return;
    }
    const QModelIndex current = currentIndex();
    if (state() != EditingState && current.isValid()) {
        const int key = event->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool dropKey = enter || key == Qt::Key_F2 ||
                             (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
        if (dropKey && chcol::isSelection(current.column())) {
            // F2 on a tone cell is for typing a tone
            openEditor(current, !(key == Qt::Key_F2 && chcol::isTone(current.column())));
            return;
        }
        if (enter) {
            moveDown();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void ChannelGrid::mousePressEvent(QMouseEvent* event) {
    pressModifiers_ = event->modifiers();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.column() != chcol::Number || state() == EditingState) {
        QTableView::mousePressEvent(event);
        return;
    }
    // the number of a channel stands for its row, as a spreadsheet's row heading does
    setFocus(Qt::MouseFocusReason);
    const int last = model()->columnCount() - 1;
    const int column = currentIndex().isValid() ? currentIndex().column() : int(chcol::RxFreq);
    if (!(pressModifiers_ & Qt::ShiftModifier) || anchorRow_ < 0) anchorRow_ = index.row();
    selectionModel()->setCurrentIndex(index.siblingAtColumn(column), QItemSelectionModel::NoUpdate);
    if (pressModifiers_ & Qt::ShiftModifier) {
        selectionModel()->select(
            QItemSelection(model()->index(qMin(anchorRow_, index.row()), 0),
                           model()->index(qMax(anchorRow_, index.row()), last)),
            QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionModel()->select(QItemSelection(index.siblingAtColumn(0), index.siblingAtColumn(last)),
                             (pressModifiers_ & Qt::ControlModifier)
                                 ? QItemSelectionModel::Toggle
                                 : QItemSelectionModel::ClearAndSelect);
}

QList<int> ChannelGrid::selectedChannels() const {
    QList<int> channels;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (!channels.contains(index.row() + 1)) channels << index.row() + 1;
    if (channels.isEmpty() && currentIndex().isValid()) channels << currentIndex().row() + 1;
    std::sort(channels.begin(), channels.end());
    return channels;
}

QModelIndexList ChannelGrid::cellsToFill() const {
    const QModelIndex current = currentIndex();
    QModelIndexList cells = selectionModel()->selectedIndexes();
    const bool oneColumn = std::all_of(cells.begin(), cells.end(), [&](const QModelIndex& cell) {
        return cell.column() == current.column();
    });
    if (cells.isEmpty() || !oneColumn) return {current};
    if (!cells.contains(current)) cells << current;
    std::sort(cells.begin(), cells.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return cells;
}

void ChannelGrid::commitData(QWidget* editor) {
    // a pick from a fixed list stores at once: with a range selected it goes into all
    const QModelIndexList cells = cellsToFill();
    if (ChannelDelegate::isFixedList(editor) && cells.size() > 1) {
        if (auto* table = qobject_cast<ChannelTableModel*>(model()))
            table->setCells(cells, ChannelDelegate::editorValue(editor));
        return;
    }
    QTableView::commitData(editor);
}

void ChannelGrid::fillFrom(QWidget* editor) {
    const QVariant value = ChannelDelegate::editorValue(editor);
    const QModelIndexList cells = cellsToFill();
    // closed first: the stored values show in the cells, not under an open editor
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    if (auto* table = qobject_cast<ChannelTableModel*>(model())) table->setCells(cells, value);
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!chcol::isTone(index.column())) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // the first click opened the tone box for typing; the double-click picks instead
    cancelEditing();
    Q_EMIT toneDoubleClicked(index);
}

void ChannelGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // a fixed list may commit twice (picked, then Enter): the second close finds nothing
    if (state() != EditingState) return;
    // Enter in a cell: the next row, as a dealer fills in one column after the other
    const bool down = hint == QAbstractItemDelegate::SubmitModelCache;
    QTableView::closeEditor(editor, down ? QAbstractItemDelegate::NoHint : hint);
    if (down) moveDown();
}

void ChannelGrid::moveDown() {
    const QModelIndex current = currentIndex();
    const QModelIndex below = current.sibling(current.row() + 1, current.column());
    if (below.isValid()) setCurrentIndex(below);
}
