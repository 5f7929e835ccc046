/*
 * Builds the Vox Function settings window: one group box whose grid holds the rows addSettings
 * returns for "GroupVox", laid out through the SettingsWindow base.
 */
#include "voxwindow.h"

#include "model/settings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

VoxWindow::VoxWindow(EditorHost& host) : SettingsWindow(host, settingwindow::Vox) {
    auto* frame = new QGroupBox(QStringLiteral("Vox Function"), this);
    frame->setObjectName(QStringLiteral("GroupVox"));
    QGridLayout* grid = newGrid();
    addRows(grid, addSettings("GroupVox"));
    frame->setLayout(grid);
    auto* controls = new QVBoxLayout;
    controls->addWidget(frame);
    layOut(controls);
}
