#pragma once

#include "appsettings.h"
#include "sysinfo.h"
#include "toolkittranslation.h"

#include "i18n/language.h"
#include "model/channelselection.h"
#include "model/document.h"

// The program's long-lived state and its start-up: the document, the current channel, the
// configuration and its file, and the message texts. One instance lives from start to
// exit; the shell owns it and hands each window what it needs.
class ApplicationState {
public:
    // Runs the start-up steps in order: "." as decimal separator whatever the regional
    // settings, the model-level start-up, the configuration, the message texts of the
    // configured language. Shows nothing, whatever is missing.
    // `programDir` ends with a separator. `installed`: the settings go to the user's
    // configuration folder, never into the program's.
    ApplicationState(const QString& programDir, const QString& userConfigDir,
                     bool installed = false);

    // The configuration: read at start, changed by the shell with what the port, language
    // and write windows return, written at exit.
    AppSettings Settings;
    // The image being edited; every change to it goes through here.
    Document document;
    // The channel the channel windows and the navigation tree show.
    ChannelSelection Selection{document};
    Language Messages;
    SysInfo sysInfo;

    // Program directory + language name + ".Ini".
    QString LanguageFile() const;
    // Message texts (and the toolkit's texts) for the current language name.
    void LoadMessages();
    // Why the current language's file could not be read, as the user is told; empty when
    // it was read, or when no language is named (the texts are English then by design).
    const QString& LanguageFileProblem() const { return languageProblem_; }
    // Whether windows translate themselves: whenever a language is named. English reads
    // English.Ini as every other language reads its file; the windows' built-in texts are
    // only what shows where a file or a key is missing.
    bool Translating() const { return !Settings.LanguageName.isEmpty(); }
    // Written once, when the main window closes, with the recent files; a failure goes
    // unreported.
    void SaveConfiguration(const QStringList& recentFiles);

    // Numbers are formatted and parsed with "." whatever the user's regional settings
    // (a frequency reads 446.00625 everywhere). Dates still use the regional separator,
    // which the status bar takes from the system's own locale.
    static void ForceDecimalPoint();

private:
    ToolkitTranslation toolkit_;
    QString languageProblem_;
};
