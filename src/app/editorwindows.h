#pragma once

#include "editorkind.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class TEditorHost;
class TEditorWindow;

// The editor windows of the document area, opened by their kinds. Each kind has
// at most one instance: opening it again brings the open one to the front and restores
// it when minimised. Closing a window destroys it and forgets it.
class TEditorWindows : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<TEditorWindow*(TEditorHost&)>;

    TEditorWindows(QMdiArea* area, TEditorHost& host, QObject* parent = nullptr);

    // How a kind of window is made; until a kind is registered, opening it does nothing.
    void Register(TEditorKind kind, Factory factory);
    bool IsRegistered(TEditorKind kind) const { return factories_.contains(kind); }

    // The open (or newly created) window; nullptr when the kind is not registered.
    TEditorWindow* Open(TEditorKind kind);
    // The open window of that kind, or nullptr. A window that is closing counts as gone.
    TEditorWindow* Find(TEditorKind kind) const;
    QMdiSubWindow* Frame(TEditorKind kind) const;

    // Closes every editor window, the last opened first.
    void CloseAll();
    // Destroys one window at once instead of when control returns to the event loop.
    void DestroyNow(TEditorKind kind);
    // Destroys every window at once, without asking them to close.
    void DestroyAll();

    void Cascade();
    // One above the other, each as wide as the area.
    void TileHorizontally();
    // Side by side, each as high as the area.
    void TileVertically();
    // Minimised windows in a row along the bottom edge.
    void ArrangeIcons();

private:
    QMdiArea* area_;
    TEditorHost& host_;
    std::map<TEditorKind, Factory> factories_;
    std::map<TEditorKind, QPointer<QMdiSubWindow>> open_;
};
