#include "channelgrid.h"

#include "channelcolumns.h"
#include "tonebox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

ChannelGrid::ChannelGrid(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(23);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (state() != EditingState) openEditor(index, !chcol::isTone(index.column()));
    });
}

void ChannelGrid::openEditor(const QModelIndex& index, bool dropDown) {
    setCurrentIndex(index);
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
