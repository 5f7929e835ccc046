#include "voxwindow.h"

#include "editorhost.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "model/catalogue.h"
#include "model/settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

VoxWindow::VoxWindow(EditorHost& host) : SettingsWindow(host, langkey::Vox, "Vox Function") {
    auto* frame = new QGroupBox(QStringLiteral("Vox Function"), this);
    frame->setObjectName(QStringLiteral("GroupVox"));
    QLabel* lVox = AddLabel(langkey::VoxLabel, "VOX Gain Level");
    QComboBox* cxVox =
        AddSelector(langkey::VoxSelector, setting::VoxGain, lVox, tag::FirstEntryOnly);
    QLabel* lVoxDely = AddLabel(langkey::VoxDelayLabel, "VOX Delay Time[s]");
    QComboBox* cxVoxDely = AddSelector(langkey::VoxDelaySelector, setting::VoxDelay, lVoxDely);
    rxInhibitLabel_ = AddLabel("LRxDis", "Vox Inhibit on Receive");
    rxInhibitBox_ = AddSelector("cxRxDis", setting::VoxInhibitOnReceive, rxInhibitLabel_);

    QGridLayout* grid = NewGrid();
    AddRow(grid, lVox, cxVox);
    AddRow(grid, lVoxDely, cxVoxDely);
    AddRow(grid, rxInhibitLabel_, rxInhibitBox_);
    frame->setLayout(grid);
    auto* controls = new QVBoxLayout;
    controls->addWidget(frame);
    LayOut(controls);
    // hidden before the window takes its size, so that no empty row is left
    LoadFields();
}

void VoxWindow::LoadFields() {
    const bool shown = host_.catalogue().ReceiveInhibitShown();
    rxInhibitLabel_->setVisible(shown);
    rxInhibitBox_->setVisible(shown);
}
