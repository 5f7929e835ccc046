#pragma once

#include "settingswindow.h"

// Key Function: what the radio's two programmable keys do, and how long a press is long.
// The functions each key offers come from a list of its own in the language file, so that
// a language file may word the two keys' entries differently while the stored indices stay
// the same. The long-press time has no place in the radio's memory: the data file keeps it
// (see addr::LongPressTime).
class KeyFunctionWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit KeyFunctionWindow(EditorHost& host);
};
