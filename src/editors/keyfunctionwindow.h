#pragma once

#include "settingswindow.h"

class QComboBox;
class QListWidget;

// Key Function: what the radio's two programmable keys do. The functions each key offers
// come from a hidden list of its own, so that a language file may word the two keys'
// entries differently while the stored indices stay the same. The long-press time has no
// place in the radio's memory: it is offered, and forgotten when the window closes.
class TKeyFunctionWindow : public TSettingsWindow {
    Q_OBJECT
public:
    explicit TKeyFunctionWindow(TEditorHost& host);

protected:
    void LoadFields() override;

private:
    QListWidget* shortPressFunctions_;
    QListWidget* longPressFunctions_;
    QComboBox* key1Box_;
    QComboBox* key2Box_;
    QComboBox* longPressTimeBox_;
};
