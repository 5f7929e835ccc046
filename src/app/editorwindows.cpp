/*
 * Keeps the document area's editor windows, with one factory and at most one open frame per kind;
 * open makes a frame on demand and places it one diagonal step past the windows already shown. The
 * open_ map holds QPointers, so a frame deleted on close reads as null, and frameOf treats it, or
 * a hidden frame, as not open. The other methods arrange, activate or close the area's frames
 * through QMdiArea. destroyAll also tells each editor to stop reacting before deleting it.
 */
#include "editorwindows.h"

#include "editors/editorwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

namespace {

// Collects the visible, unminimised frames in creation order for tiling; a maximised frame is
// restored to normal first, so the geometry set afterwards applies to a normal frame.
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
// two owners a key would do nothing. Ctrl+W is Write To Radio, and Ctrl+F4 and the keys
// that move between windows belong to the Window menu, which acts on whichever window is
// active.
void keepMainShortcuts(QMdiSubWindow* frame) {
    const QList<QKeySequence> mainKeys{
        QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4),
        QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)};
    // Only the keys in mainKeys are removed from each system-menu action; its other shortcuts
    // stay, and an action is reset only when it lost one.
    for (QAction* action : frame->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        bool changed = false;
        for (const QKeySequence& key : mainKeys)
            changed |= keys.removeAll(key) > 0;
        if (changed) action->setShortcuts(keys);
    }
}

// Where the first window of the area opens: clear of the edges, near the tree.
constexpr QPoint kFirstPlace(20, 20);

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
    // QPointer::data() is null once the frame has been deleted, so a stale map entry needs no
    // cleanup.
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
        // A factory that returns nullptr leaves nothing recorded as open.
        EditorWindow* editor = factory->second(host_);
        if (!editor) return nullptr;
        frame = area_->addSubWindow(editor);
        // With WA_DeleteOnClose, closing the frame deletes it, and the QPointer kept in open_ goes
        // null.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        keepMainShortcuts(frame);
        open_[kind] = frame;
        frame->show();
        place(frame);
    }
    // Reached for new and existing frames alike: an open window is shown, restored when minimised
    // and made active with focus, which is how opening a kind again brings it forward.
    frame->show();
    if (frame->isMinimized()) frame->showNormal();
    area_->setActiveSubWindow(frame);
    frame->widget()->setFocus();
    return qobject_cast<EditorWindow*>(frame->widget());
}

void EditorWindows::closeAll() {
    const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
    // Closes newest first; with WA_DeleteOnClose each frame deletes itself once it has closed.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        (*it)->close();
}

void EditorWindows::destroyNow(EditorKind kind) {
    const auto open = open_.find(kind);
    if (open == open_.end()) return;
    // The entry is erased first; deleting a null pointer, for a frame already gone, does nothing.
    QMdiSubWindow* frame = open->second.data();
    open_.erase(open);
    delete frame;
}

void EditorWindows::destroyAll() {
    // Every editor is told to stop reacting before the first frame is deleted.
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
    // Integer division: three windows in a viewport 610 pixels high get 203 each, at y = 0, 203
    // and 406, and one pixel row is left over.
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
        // Only minimised, visible frames are lined up, from x = 0 rightwards, each with its bottom
        // on the viewport's bottom edge.
        if (!w->isMinimized() || w->isHidden()) continue;
        w->move(x, r.height() - w->height());
        x += w->width();
    }
}

// A new window opens one title bar lower and further right than the one before, so that
// every caption stays in sight; where the next step would leave the area the row starts
// again at the top left.
void EditorWindows::place(QMdiSubWindow* frame) {
    int before = 0;
    for (QMdiSubWindow* w : area_->subWindowList())
        if (w != frame && !w->isHidden() && !w->isMinimized()) ++before;
    const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) + 4;
    const QSize room = area_->viewport()->size() - frame->size();
    // Example: a 20-pixel title bar gives step 24; a 600x400 frame in a 1000x700 viewport leaves
    // room 400x300, so fits = min(380/24, 280/24) + 1 = 12, and the thirteenth shown window
    // (before = 12) goes back to (20, 20). qMax keeps fits at 1 when the frame is bigger than the
    // room, so each window then opens at kFirstPlace.
    const int fits = qMax(
        1, qMin((room.width() - kFirstPlace.x()) / step, (room.height() - kFirstPlace.y()) / step) +
               1);
    frame->move(kFirstPlace + QPoint(step, step) * (before % fits));
}

QList<QMdiSubWindow*> EditorWindows::windows() const {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder))
        if (!w->isHidden()) shown << w;
    return shown;
}

QMdiSubWindow* EditorWindows::active() const {
    return area_->activeSubWindow();
}

void EditorWindows::activate(QMdiSubWindow* frame) {
    if (frame->isMinimized()) frame->showNormal();
    area_->setActiveSubWindow(frame);
    if (frame->widget()) frame->widget()->setFocus();
}

void EditorWindows::closeActive() {
    if (QMdiSubWindow* frame = area_->activeSubWindow()) frame->close();
}

void EditorWindows::activateNext() {
    area_->activateNextSubWindow();
}

void EditorWindows::activatePrevious() {
    area_->activatePreviousSubWindow();
}
