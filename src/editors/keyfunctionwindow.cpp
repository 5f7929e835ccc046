/*
 * Builds the window as one grid of the settings addSettings gives for no group.
 */
#include "keyfunctionwindow.h"

#include "model/settings.h"

#include <QGridLayout>

KeyFunctionWindow::KeyFunctionWindow(EditorHost& host)
    : SettingsWindow(host, settingwindow::KeyFunctions) {
    QGridLayout* grid = newGrid();
    addRows(grid, addSettings(nullptr));
    layOut(grid);
}
