/*
 * Assigns accelerator keys across a form. It walks the form depth-first, collecting the captions
 * of buddied text labels, named buttons and menu bar titles, and the form's menus, as get/set
 * closures. All controls then share one pool of taken keys, while each menu is fitted against its
 * own pool. Nested forms are not entered.
 */
#include "accelerators.h"

#include "i18n/accelerator.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <functional>

namespace {

// A caption that can take an accelerator, however the control keeps it.
struct Caption {
    // The closures hold raw pointers, so the captions are used at once, while the widgets still
    // live.
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

void fit(const QList<Caption>& captions) {
    // Keys already present are gathered first, so captions that have one keep it and the rest must
    // fit round them.
    QSet<QChar> taken;
    for (const Caption& c : captions)
        if (const QChar key = acceleratorOf(c.get()); !key.isNull()) taken.insert(key);
    for (const Caption& c : captions) {
        const QString before = c.get();
        const QString after = withAccelerator(before, taken);
        if (after == before) continue;
        c.set(after);
        // The new key joins the pool, so captions later in the list cannot take it.
        taken.insert(acceleratorOf(after));
    }
}

Caption actionCaption(QAction* action) {
    return {[action] { return action->text(); },
            [action](const QString& text) { action->setText(text); }};
}

QList<Caption> menuCaptions(QMenu* menu) {
    QList<Caption> captions;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && !action->text().isEmpty()) captions << actionCaption(action);
    return captions;
}

bool isOwnForm(QObject* object) {
    if (qobject_cast<QMdiSubWindow*>(object)) return true;
    auto* widget = qobject_cast<QWidget*>(object);
    // Menus are popup windows too, yet they belong to this form.
    return widget && widget->isWindow() && !qobject_cast<QMenu*>(widget);
}

void collect(QObject* parent, QList<Caption>& controls, QList<QMenu*>& menus) {
    for (QObject* child : parent->children()) {
        if (isOwnForm(child)) continue;
        if (auto* menu = qobject_cast<QMenu*>(child)) {
            menus << menu;
        } else if (auto* bar = qobject_cast<QMenuBar*>(child)) {
            // the menu bar's titles answer Alt and a letter anywhere in the window
            for (QAction* action : bar->actions())
                if (!action->isSeparator()) controls.prepend(actionCaption(action));
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            // Only a text label bound to an input is given a key, since its mnemonic moves focus
            // to that input.
            if (label->buddy() && label->pixmap().isNull())
                controls << Caption{[label] { return label->text(); },
                                    [label](const QString& text) { label->setText(text); }};
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            // tool buttons show pictures, and unnamed buttons are items of a list (tones)
            if (!qobject_cast<QToolButton*>(button) && !button->objectName().isEmpty())
                controls << Caption{[button] { return button->text(); },
                                    [button](const QString& text) { button->setText(text); }};
        }
        collect(child, controls, menus);
    }
}

} // namespace

void giveAccelerators(QWidget* form) {
    QList<Caption> controls;
    QList<QMenu*> menus;
    collect(form, controls, menus);
    fit(controls);
    for (QMenu* menu : menus)
        fit(menuCaptions(menu));
}
