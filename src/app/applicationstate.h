#pragma once

#include "applicationsettings.h"
#include "sysinfo.h"
#include "toolkittranslation.h"

#include "i18n/currentlanguage.h"
#include "model/channelselection.h"
#include "model/document.h"

// The program's long-lived state and its start-up: the document, the current channel, the
// configuration and its file, and the language. One instance lives from start to exit; the
// shell owns it and hands each window what it needs.
class ApplicationState {
public:
    // Runs the start-up steps in order: "." as decimal separator whatever the regional
    // settings, the model-level start-up, the configuration, the texts of the configured
    // language. Shows nothing, whatever is missing.
    // `programDir` ends with a separator. `installed`: the settings go to the user's
    // configuration folder, never into the program's.
    ApplicationState(const QString& programDir, const QString& userConfigDir,
                     bool installed = false);

    SysInfo sysInfo;
    // The configuration: read at start, changed by the shell with what the port, write,
    // read and fleet windows return, written at exit.
    ApplicationSettings settings;
    // The language chosen and its texts; the toolkit's own texts follow it.
    CurrentLanguage language;
    // The image being edited; every change to it goes through here.
    Document document;
    // The channel the channel windows and the navigation tree show.
    ChannelSelection selection{document};

    // Written once, when the main window closes, with the recent files; a failure goes
    // unreported.
    void saveConfiguration();

    // Numbers are formatted and parsed with "." whatever the user's regional settings
    // (a frequency reads 446.00625 everywhere). Dates still use the regional separator,
    // which the status bar takes from the system's own locale.
    static void forceDecimalPoint();

private:
    ToolkitTranslation toolkit_;
};
