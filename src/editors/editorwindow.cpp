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
    // a text still being typed when the window closes is given up, not stored
    StopReacting();
    QWidget::closeEvent(event);
}
