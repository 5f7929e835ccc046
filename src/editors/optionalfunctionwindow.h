#pragma once

#include "settingswindow.h"

// Optional Function: squelch, voice prompt, key tone, transmit inhibit on low or high
// battery voltage, transmit time-out, battery save, incept alarm and the FM receiver.
class OptionalFunctionWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit OptionalFunctionWindow(EditorHost& host);
};
