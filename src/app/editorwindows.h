#pragma once

#include "editorkind.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class EditorHost;
class EditorWindow;

// The editor windows of the document area, opened by their kinds. Each kind has
// at most one instance: opening it again brings the open one to the front and restores
// it when minimised. Closing a window destroys it and forgets it.
class EditorWindows : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<EditorWindow*(EditorHost&)>;

    EditorWindows(QMdiArea* area, EditorHost& host, QObject* parent = nullptr);

    // How a kind of window is made; until a kind is registered, opening it does nothing.
    void registerWindow(EditorKind kind, Factory factory);
    bool isRegistered(EditorKind kind) const { return factories_.contains(kind); }

    // The open (or newly created) window; nullptr when the kind is not registered.
    EditorWindow* open(EditorKind kind);
    // The open window of that kind, or nullptr. A window that is closing counts as gone.
    EditorWindow* find(EditorKind kind) const;
    QMdiSubWindow* frameOf(EditorKind kind) const;

    // Closes every editor window, the last opened first.
    void closeAll();
    // Destroys one window at once instead of when control returns to the event loop.
    void destroyNow(EditorKind kind);
    // Destroys every window at once, without asking them to close.
    void destroyAll();

    // The active window: closed as Ctrl+F4 closes it, or the next or previous one made
    // active as Ctrl+Tab and Ctrl+Shift+Tab do.
    void closeActive();
    void activateNext();
    void activatePrevious();
    // The open windows in the order they were opened, for the Window menu's list.
    QList<QMdiSubWindow*> windows() const;
    QMdiSubWindow* active() const;
    void activate(QMdiSubWindow* frame);

    void cascade();
    // One above the other, each as wide as the area.
    void tileHorizontally();
    // Side by side, each as high as the area.
    void tileVertically();
    // Minimised windows in a row along the bottom edge.
    void arrangeIcons();

private:
    void place(QMdiSubWindow* frame);

    QMdiArea* area_;
    EditorHost& host_;
    std::map<EditorKind, Factory> factories_;
    std::map<EditorKind, QPointer<QMdiSubWindow>> open_;
};
