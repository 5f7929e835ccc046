/*
 * Lays out every setting the table shows outside a frame in this window in two columns, filling
 * the left column top to bottom before the right one.
 */
#include "optionalfunctionwindow.h"

#include "model/settings.h"

#include <QGridLayout>
#include <QLabel>

OptionalFunctionWindow::OptionalFunctionWindow(EditorHost& host)
    : SettingsWindow(host, settingwindow::OptionalFunctions) {
    auto* grid = newGrid();
    grid->setHorizontalSpacing(16);
    grid->setColumnMinimumWidth(1, 130);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(4, 130);
    grid->setColumnStretch(4, 1);
    // left column top to bottom, then the right column
    const std::vector<SettingRow> rows = addSettings(nullptr);
    // Rounds up so an odd count puts the extra row on the left: 9 rows give leftRows 5, and rows 5
    // to 8 land in grid rows 0 to 3 of columns 3 and 4.
    const int leftRows = int(rows.size() + 1) / 2;
    for (int i = 0; i < int(rows.size()); ++i) {
        const int column = i < leftRows ? 0 : 3;
        if (rows[i].label) grid->addWidget(rows[i].label, i % leftRows, column);
        grid->addWidget(rows[i].control, i % leftRows, column + 1);
    }
    layOut(grid);
}
