#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class MainWindow;

// The main window's commands as actions, built from one table that also places them in
// the menus and on the toolbar. An action's object name is the name the language files
// know it by; triggering it, from a menu, a button, the navigation tree or its shortcut,
// runs its handler on the main window.
struct MainMenu {
    QHash<QString, QAction*> actions;     // by object name
    QHash<QString, QToolButton*> buttons; // by the object name of the action they trigger
};

MainMenu buildMainMenu(MainWindow& window, QToolBar* toolbar);
