#include "editorwindow.h"

#include <QCloseEvent>

EditorWindow::~EditorWindow() {
    stopReacting();
}

void EditorWindow::stopReacting() {
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // a text still being typed when the window closes is given up, not stored
    stopReacting();
    QWidget::closeEvent(event);
}
