#pragma once

#include <QWidget>

class EditorHost;

// The base of every editor window shown in the main window's document area. The main
// window opens each kind at most once. A window keeps itself up to date by listening to
// the document and the channel selection.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(EditorHost& host, QWidget* parent = nullptr)
        : QWidget(parent), host_(host) {}
    // The controls go with the window, and a field losing the focus then must not store
    // into a window that is half gone (nor ask a main window that is going for its
    // document): the window stops listening to its controls before they are destroyed.
    ~EditorWindow() override;

    // From now on no control of the window stores anything: it is closing or going away.
    void stopReacting();

    // Channel table: finish an edit in progress in a cell and hide the in-cell
    // selectors, before any command runs.
    virtual void endInCellEditing() {}

protected:
    // Closing, the window stops reacting to its controls.
    void closeEvent(QCloseEvent* event) override;

    EditorHost& host_;
};
