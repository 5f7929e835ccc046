/*
 * Checks, in each language row of initTestCase_data, that the shell can be worked from the
 * keyboard. menuProblems walks the menu bar and every submenu, keyProblems gathers the accelerator
 * letters of one window, and unreached presses Tab through the stops that tabStops picks.
 * shownParts is the filter they share: it keeps the shown widgets of one window and leaves out
 * those inside an MDI subwindow, so the main window's check does not take in the editors'
 * controls. Each test gathers problems as strings and fails once with all of them joined, so one
 * run reports every clash rather than only the first.
 */
#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/editorregistration.h"
#include "editors/tonepicker.h"
#include "i18n/accelerator.h"
#include "i18n/currentlanguage.h"
#include "i18n/languagekeys.h"

#include <QtTest>
#include <QtWidgets>

// A dealer's hands on the keyboard alone, in English and in Chinese: every menu and every
// window answers Alt and a letter without two items sharing one, every label of an input
// has its letter, and Tab from a window's first control reaches each of its inputs and
// buttons.
namespace {

// Builds the name of a widget for a problem line from its class name, its object name and, for a
// button or label, its text; any other widget gets empty quotes, e.g. QLineEdit nameEdit "".
QString describe(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

// Everything in `window` that is part of it (not another window) and shown.
QList<QWidget*> shownParts(QWidget* window) {
    QList<QWidget*> parts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo(window) keeps widgets that would show along with the window even while it is
        // hidden; the window() test drops descendants that are top-level windows of their own.
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        bool inOtherWindow = false;
        // A widget inside a QMdiSubWindow still reports this window as its window(), so the parent
        // chain up to the window is searched for a subwindow in between.
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inOtherWindow |= qobject_cast<QMdiSubWindow*>(p) != nullptr;
        if (!inOtherWindow) parts << w;
    }
    return parts;
}

// The keys one window answers to, by what answers them; a second owner of a key is noted
// as a clash, and a label of an input without a key as missing.
QStringList keyProblems(QWidget* window, const QString& where) {
    QStringList problems;
    QHash<QChar, QString> owners;
    // Records the key of one caption. A caption without a key is ignored here, so a missing key is
    // reported only for labels with a buddy. The later owner replaces the earlier one, so a third
    // holder of a key is reported against the second.
    const auto own = [&](const QString& caption, const QString& who) {
        const QChar key = acceleratorOf(caption);
        if (key.isNull()) return;
        if (owners.contains(key))
            problems << QStringLiteral("%1: %2 and %3 share %4").arg(where, owners[key], who, key);
        owners.insert(key, who);
    };
    for (QWidget* w : shownParts(window)) {
        // A label counts as naming an input only when it has a buddy, and its letter is claimed
        // even though the buddy takes the focus.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            if (acceleratorOf(label->text()).isNull())
                problems << where + QStringLiteral(": no key for ") + describe(label);
            own(label->text(), describe(label));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !qobject_cast<QToolButton*>(w) && !w->objectName().isEmpty()) {
            // Tool buttons and buttons without an object name make no claim; a missing key on a
            // button is not reported.
            own(button->text(), describe(button));
        }
    }
    return problems;
}

// Keys are compared only within the menu bar or within one menu, so the same letter in two
// different menus passes.
QStringList menuProblems(QMainWindow* frame) {
    QStringList problems;
    QList<QMenu*> menus;
    QHash<QChar, QString> titles;
    for (QAction* title : frame->menuBar()->actions()) {
        if (!title->isVisible()) continue;
        const QChar key = acceleratorOf(title->text());
        if (key.isNull())
            problems << QStringLiteral("menu bar: no key for ") + title->text();
        else if (titles.contains(key))
            problems << QStringLiteral("menu bar: %1 and %2 share %3")
                            .arg(titles[key], title->text(), key);
        // A title without a key is stored under the null key as well, but the null case is tested
        // before the lookup, so it never shows up as a shared key.
        titles.insert(key, title->text());
        if (title->menu()) menus << title->menu();
    }
    // menus grows during this loop as submenus are found, so an index loop is used; it reaches
    // nested menus level by level and stops once no new submenu is appended.
    for (int i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i];
        // aboutToShow is emitted by hand so that a menu which fills its items when shown has them
        // before its actions are read.
        Q_EMIT menu->aboutToShow();
        QHash<QChar, QString> items;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible()) continue;
            if (item->menu()) menus << item->menu();
            const QChar key = acceleratorOf(item->text());
            if (key.isNull())
                problems << menu->title() + QStringLiteral(": no key for ") + item->text();
            else if (items.contains(key))
                problems << QStringLiteral("%1: %2 and %3 share %4")
                                .arg(menu->title(), items[key], item->text(), key);
            items.insert(key, item->text());
        }
    }
    return problems;
}

// The controls Tab should reach: what takes the focus from the keyboard, counting a list
// or spin box with the field inside it as one, and a row of radio buttons as the one
// that is ticked (the arrow keys move inside the row).
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : shownParts(window)) {
        // Disabled widgets and widgets without Tab in their focus policy cannot be reached by Tab,
        // so they are not stops.
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QScrollBar*>(w) || qobject_cast<QMdiSubWindow*>(w)) continue;
        // The edit field of a combo box or spin box is a child of it, so it is recognised by its
        // parent and only the outer control is kept.
        if (qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        // An unticked radio button is dropped only if one of its direct siblings is ticked; in a
        // row with nothing ticked, every button remains a stop.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            const auto siblings = radio->parentWidget()->findChildren<QRadioButton*>(
                QString(), Qt::FindDirectChildrenOnly);
            if (std::any_of(siblings.begin(), siblings.end(),
                            [](QRadioButton* r) { return r->isChecked(); }))
                continue;
        }
        stops << w;
    }
    return stops;
}

void closePopups() {
    // Closes popups one at a time and processes events after each one, so a popup opened while
    // tabbing cannot catch the next key.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        QCoreApplication::processEvents();
    }
}

// Tabs round the window from its first stop and names the stops never reached.
QStringList unreached(QWidget* window, const QString& where) {
    const QList<QWidget*> stops = tabStops(window);
    // A window with no stops has nothing to walk and reports nothing.
    if (stops.isEmpty()) return {};
    QSet<QWidget*> reached;
    QWidget* first = stops.first();
    // The focus is set and events are processed so that focusWidget reports the first stop before
    // the first Tab.
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The number of presses is bounded at three times the stops plus four, e.g. 19 Tabs for 5
    // stops, which is enough to go round the chain more than once and still ends if the focus
    // cycles among only a few widgets.
    for (int i = 0; i < 3 * stops.size() + 4; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // With no focus widget there is nothing to send Tab to, so the walk stops and every stop
        // not yet met is reported.
        if (!focus) break;
        // A stop counts as reached when the focus is on it or inside it, as with the field inside
        // a spin box.
        for (QWidget* stop : stops)
            if (stop == focus || stop->isAncestorOf(focus)) reached.insert(stop);
        QTest::keyClick(focus, Qt::Key_Tab);
        closePopups();
    }
    QStringList problems;
    for (QWidget* stop : stops)
        if (!reached.contains(stop))
            problems << where + QStringLiteral(": Tab never reaches ") + describe(stop);
    return problems;
}

// keyProblems runs before unreached, which moves the focus about the window.
QStringList windowProblems(QWidget* window, const QString& where) {
    return keyProblems(window, where) + unreached(window, where);
}

// Pairs the name used in problem lines with the kind of editor that is opened.
struct Editor {
    const char* name;
    EditorKind kind;
};
const Editor kEditors[] = {
    {"channel table", EditorKind::ChannelTable},
    {"channel edit", EditorKind::ChannelEdit},
    {"key functions", EditorKind::KeyFunction},
    {"vox", EditorKind::VoxFunction},
    {"optional functions", EditorKind::OptionalFunction},
    {"scan", EditorKind::ScanInformation},
    {"dtmf", EditorKind::Dtmf},
    {"radio information", EditorKind::RadioInformation},
    {"password", EditorKind::PassWord},
};

// The dialogs the menus open, by their commands.
const char* const kDialogs[] = {
    command::CommunicationPort,
    command::LanguageSetup,
    command::ModelInformation,
    command::ReadFromRadio,
    command::WriteToRadio,
    command::FleetWrite,
    command::About,
};

} // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test function runs once for each row and reads the language and its index with
    // QFETCH_GLOBAL: English is 0 and Chinese is 1.
    void initTestCase_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::newRow("English") << "English" << 0;
        QTest::newRow("Chinese") << "Chinese" << 1;
    }

    void menus() {
        QFETCH_GLOBAL(QString, language);
        QFETCH_GLOBAL(int, index);
        ShellFixture f;
        f.useLanguage(language, index);
        // The editor windows are registered before any command that opens one is run.
        registerEditorWindows(f.frame->editors());
        // the Window menu with its list of windows
        f.run(command::KeyFunction);
        f.run(command::VoxFunction);
        // The main window is also checked for label and button keys; shownParts keeps the open
        // editors out of this check.
        const QStringList problems =
            menuProblems(f.frame.get()) + keyProblems(f.frame.get(), QStringLiteral("main window"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void editorWindows() {
        QFETCH_GLOBAL(QString, language);
        QFETCH_GLOBAL(int, index);
        ShellFixture f;
        f.useLanguage(language, index);
        registerEditorWindows(f.frame->editors());
        QStringList problems;
        // Each editor is opened alone, checked, and closed with closeAll, so the next editor's
        // check sees no window left over from before.
        for (const Editor& e : kEditors) {
            QWidget* window = f.frame->editors().open(e.kind);
            // A null window fails the test at once, with the editor's name as the message.
            QVERIFY2(window, e.name);
            QCoreApplication::processEvents();
            problems += windowProblems(window, QLatin1String(e.name));
            f.frame->editors().closeAll();
            QCoreApplication::processEvents();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void dialogs() {
        QFETCH_GLOBAL(QString, language);
        QFETCH_GLOBAL(int, index);
        ShellFixture f;
        f.useLanguage(language, index);
        QStringList problems, seen;
        // Each dialog a command opens is passed to this script. It is shown and made active so
        // that the focus can move inside it, checked, and then rejected, and Rejected is returned
        // as its result.
        f.desktop.dialogScript = [&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QCoreApplication::processEvents();
            seen << d.objectName();
            problems += windowProblems(&d, d.objectName());
            d.reject();
            return int(QDialog::Rejected);
        };
        for (const char* command : kDialogs)
            f.run(QLatin1String(command));
        // seen counts the dialogs the script met, so a command that opened no dialog fails here
        // instead of going unchecked.
        QCOMPARE(seen.size(), int(std::size(kDialogs)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void tonePicker() {
        QFETCH_GLOBAL(QString, language);
        QFETCH_GLOBAL(int, index);
        ShellFixture f;
        f.useLanguage(language, index);
        // The picker is built with the tone 67.0 and the fixture's language texts, parented to the
        // frame, and checked like a dialog.
        TonePicker picker(QStringLiteral("67.0"), f.db->language.texts(), f.frame.get());
        picker.show();
        QApplication::setActiveWindow(&picker);
        QCoreApplication::processEvents();
        const QStringList problems = windowProblems(&picker, QStringLiteral("tone picker"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(KeyboardWalkTest)
#include "tst_keyboardwalk.moc"
