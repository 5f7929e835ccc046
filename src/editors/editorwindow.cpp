#include "editorwindow.h"

#include <QCloseEvent>

TEditorWindow::~TEditorWindow() {
    StopReacting();
}

void TEditorWindow::StopReacting() {
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void TEditorWindow::closeEvent(QCloseEvent* event) {
    // a window also closes when the document is replaced: a text still being typed then
    // belongs to no document
    StopReacting();
    QWidget::closeEvent(event);
}
