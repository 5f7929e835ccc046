#pragma once

#include "settingswindow.h"

// Vox Function: voice-operated transmit gain and delay. The inhibit-on-receive row is
// shown only when the program is set up for radios that have it; hidden, it is still
// loaded and stored.
class VoxWindow : public SettingsWindow {
    Q_OBJECT
public:
    explicit VoxWindow(EditorHost& host);
};
