#include "optionalfunctionwindow.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "model/settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

OptionalFunctionWindow::OptionalFunctionWindow(EditorHost& host)
    : SettingsWindow(host, langkey::OptionalFunctions, "Optional Function") {
    struct Row {
        const char* label;
        const char* text;
        const char* control;
        const char* setting;
        int tag;
    };
    // left column top to bottom, then the right column
    const Row rows[] = {
        {"LSQL", "Squelch level", "cxSQL", setting::Squelch, tag::NotTranslated},
        {"LWavs", "Voice", "cxWavs", setting::Voice, 0},
        {"LTone", "Tone", "cxTone", setting::Tone, 0},
        {"LTxInhibit", "Vol Inhibit Tx", "cxTxInhibit", setting::TxInhibit, 0},
        {"LTot", "TX Time Out", "cxTot", setting::TxTimeout, tag::FirstEntryOnly},
        {"LRate", "Battery Save", "cxRate", setting::BatterySave, 0},
        {"LAlt", "Incept Alarm", "cxAlt", setting::InceptAlarm, 0},
        {"LFM", "FM Function", "cxFM", setting::FmFunction, 0},
    };
    auto* grid = NewGrid();
    grid->setHorizontalSpacing(16);
    grid->setColumnMinimumWidth(1, 130);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(4, 130);
    grid->setColumnStretch(4, 1);
    for (int i = 0; i < 8; ++i) {
        QLabel* label = AddLabel(rows[i].label, rows[i].text);
        QWidget* box = AddSelector(rows[i].control, rows[i].setting, label, rows[i].tag);
        const int column = i < 4 ? 0 : 3;
        grid->addWidget(label, i % 4, column);
        grid->addWidget(box, i % 4, column + 1);
    }
    LayOut(grid);
}
