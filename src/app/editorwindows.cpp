#include "editorwindows.h"

#include "editors/editorwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

QList<QMdiSubWindow*> arrangeable(QMdiArea* area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (w->isHidden() || w->isMinimized()) continue;
        if (w->isMaximized()) w->showNormal();
        windows << w;
    }
    return windows;
}

// On Linux the toolkit gives a child window's Close item Ctrl+W as well as Ctrl+F4; with
// two owners the key would do nothing, and here it is Write To Radio.
void keepMainShortcuts(QMdiSubWindow* frame) {
    const QKeySequence write(Qt::CTRL | Qt::Key_W);
    for (QAction* action : frame->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeAll(write)) action->setShortcuts(keys);
    }
}

} // namespace

EditorWindows::EditorWindows(QMdiArea* area, EditorHost& host, QObject* parent)
    : QObject(parent), area_(area), host_(host) {}

void EditorWindows::registerWindow(EditorKind kind, Factory factory) {
    factories_[kind] = std::move(factory);
}

QMdiSubWindow* EditorWindows::frameOf(EditorKind kind) const {
    const auto open = open_.find(kind);
    if (open == open_.end()) return nullptr;
    QMdiSubWindow* frame = open->second.data();
    return frame && !frame->isHidden() ? frame : nullptr;
}

EditorWindow* EditorWindows::find(EditorKind kind) const {
    QMdiSubWindow* frame = frameOf(kind);
    return frame ? qobject_cast<EditorWindow*>(frame->widget()) : nullptr;
}

EditorWindow* EditorWindows::open(EditorKind kind) {
    QMdiSubWindow* frame = frameOf(kind);
    if (!frame) {
        const auto factory = factories_.find(kind);
        if (factory == factories_.end()) return nullptr;
        EditorWindow* editor = factory->second(host_);
        if (!editor) return nullptr;
        frame = area_->addSubWindow(editor);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        keepMainShortcuts(frame);
        open_[kind] = frame;
    }
    frame->show();
    if (frame->isMinimized()) frame->showNormal();
    area_->setActiveSubWindow(frame);
    frame->widget()->setFocus();
    return qobject_cast<EditorWindow*>(frame->widget());
}

void EditorWindows::closeAll() {
    const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        (*it)->close();
}

void EditorWindows::destroyNow(EditorKind kind) {
    const auto open = open_.find(kind);
    if (open == open_.end()) return;
    QMdiSubWindow* frame = open->second.data();
    open_.erase(open);
    delete frame;
}

void EditorWindows::destroyAll() {
    open_.clear();
    const QList<QMdiSubWindow*> frames = area_->subWindowList();
    for (QMdiSubWindow* frame : frames)
        if (auto* window = qobject_cast<EditorWindow*>(frame->widget())) window->stopReacting();
    qDeleteAll(frames);
}

void EditorWindows::cascade() {
    area_->cascadeSubWindows();
}

void EditorWindows::tileHorizontally() {
    const QList<QMdiSubWindow*> windows = arrangeable(area_);
    if (windows.isEmpty()) return;
    const QRect r = area_->viewport()->rect();
    const int h = r.height() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(0, i * h, r.width(), h);
}

void EditorWindows::tileVertically() {
    const QList<QMdiSubWindow*> windows = arrangeable(area_);
    if (windows.isEmpty()) return;
    const QRect r = area_->viewport()->rect();
    const int w = r.width() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(i * w, 0, w, r.height());
}

void EditorWindows::arrangeIcons() {
    const QRect r = area_->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized() || w->isHidden()) continue;
        w->move(x, r.height() - w->height());
        x += w->width();
    }
}
