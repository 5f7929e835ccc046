#pragma once

#include <QHash>
#include <QSize>
#include <QString>

class QWidget;

// Gives a window that would like `preferred` a size that fits the screen it opens on: at
// most nine tenths of the room the screen leaves free (a small laptop screen keeps the
// preview's buttons in sight), never below the window's own minimum. A window of the same
// name that the user resized before opens at that size instead, as far as the screen
// takes it.
void fitToScreen(QWidget* window, QSize preferred);

// The sizes users gave windows, by the windows' object names: handed in at start and taken
// back at exit, so that they last from one run of the program to the next.
QHash<QString, QSize> keptWindowSizes();
void keepWindowSizes(const QHash<QString, QSize>& sizes);

// The largest size a window on that screen is given: nine tenths of its free room.
QSize screenRoomFor(const QWidget* window);
