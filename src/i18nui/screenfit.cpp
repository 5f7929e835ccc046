/*
 * Sizes windows to fit their screen. A window gets either its preferred size or a size remembered
 * under its object name, held within nine tenths of the screen's free room and kept at or above
 * its minimum. fitToScreen records the fitted size on the window and installs one SizeKeeper per
 * window. On hide, that keeper stores any size the user changed into a static map, which
 * keptWindowSizes and keepWindowSizes copy out and replace for saving between runs.
 */
#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

namespace {

// The size each kind of window had when it was last closed, by its object name.
QHash<QString, QSize>& keptSizes() {
    // A function-local static is built on first use, so the map exists even before keepWindowSizes
    // fills it.
    static QHash<QString, QSize> sizes;
    return sizes;
}

constexpr auto kFittedSize = "k904FittedSize";

// Notes the window's size as it closes, when the user changed the size it was given.
class SizeKeeper : public QObject {
public:
    explicit SizeKeeper(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window still at its fitted size leaves any earlier kept size for its name untouched,
        // and an unnamed window is never recorded.
        if (watched == window_ && event->type() == QEvent::Hide &&
            !window_->objectName().isEmpty() &&
            window_->size() != window_->property(kFittedSize).toSize())
            keptSizes().insert(window_->objectName(), window_->size());
        // Returning false lets the Hide event reach the window as usual.
        return false;
    }

private:
    QWidget* window_;
};

QScreen* screenOf(const QWidget* window) {
    // A window with a parent opens on its parent's screen, and only a top-level window falls back
    // to its own screen or the primary one.
    if (const QWidget* parent = window->parentWidget()) return parent->screen();
    if (QScreen* screen = window->screen()) return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

QSize screenRoomFor(const QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Example: 1920x1040 of free room gives 17280x9360 / 10 = 1728x936.
    return screen->availableGeometry().size() * 9 / 10;
}

void fitToScreen(QWidget* window, QSize preferred) {
    const QSize kept = keptSizes().value(window->objectName());
    const QSize wanted = kept.isValid() ? kept : preferred;
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    // Expanding after bounding lets the minimum win over the screen. Example: wanted 800x600, room
    // 1728x936 and least 900x400 give 900x600.
    window->resize(wanted.boundedTo(screenRoomFor(window)).expandedTo(least));
    window->setProperty(kFittedSize, window->size());
    constexpr auto kKept = "k904SizeKept";
    // The flag keeps repeated calls from stacking filters, and the keeper is a child of the
    // window, so it is destroyed with it.
    if (!window->property(kKept).toBool()) {
        window->setProperty(kKept, true);
        window->installEventFilter(new SizeKeeper(window));
    }
}

QHash<QString, QSize> keptWindowSizes() {
    return keptSizes();
}

void keepWindowSizes(const QHash<QString, QSize>& sizes) {
    keptSizes() = sizes;
}
