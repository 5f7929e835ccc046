#pragma once

#include "appsettings.h"
#include "sysinfo.h"
#include "toolkittranslation.h"

#include "i18n/language.h"
#include "model/channelselection.h"
#include "model/core.h"
#include "model/document.h"

// The program's long-lived state and its start-up: the radio data (model list, state
// record, channel scratch record, band list), the document, the current channel, the
// message texts and the configuration file. One instance lives from start to exit.
class TApplicationState {
public:
    // Runs the start-up steps in order: "." as decimal separator whatever the regional
    // settings, the model-level start-up, the configuration, the message texts of the
    // configured language. Shows nothing, whatever is missing.
    // `programDir` ends with a separator. `installed`: the settings go to the user's
    // configuration folder, never into the program's.
    TApplicationState(const QString& programDir, const QString& userConfigDir,
                      bool installed = false);

    TCore Core;
    // The image being edited; every change to it goes through here.
    TDocument Document{Core};
    // The channel the channel windows and the navigation tree show.
    TChannelSelection Selection{Document};
    TLanguage Messages;
    TSysInfo SysInfo;

    // Program directory + language name + ".Ini".
    QString LanguageFile() const;
    // Message texts (and the toolkit's texts) for the current language name.
    void LoadMessages();
    // Why the current language's file could not be read, as the user is told; empty when
    // it was read, or when no language is named (the texts are English then by design).
    const QString& LanguageFileProblem() const { return languageProblem_; }
    // The configuration as it stands: as read at start, and as the port, language and
    // write windows have changed it since. The recent files are those of the start until
    // the main window hands its list over at exit.
    TAppSettings Settings() const;
    // Written once, when the main window closes, with the recent files; a failure goes
    // unreported.
    void SaveConfiguration(const QStringList& recentFiles);

    // Numbers are formatted and parsed with "." whatever the user's regional settings
    // (a frequency reads 446.00625 everywhere). Dates still use the regional separator,
    // which the status bar takes from the system's own locale.
    static void ForceDecimalPoint();

private:
    // The windows that have not yet been given the settings as values read them from the
    // state record; the settings are kept there meanwhile, and only there.
    void UseSettings(const TAppSettings& settings);

    TToolkitTranslation toolkit_;
    QStringList recentFiles_; // as read at start, then as last saved
    QString languageProblem_;
};
