/*
 * Copies the stored configuration into the running settings and puts it together again at exit,
 * and changes the port and the recent files with a signal only when something really changes. load
 * trims the recent list and resets the fleet choices to their defaults, keeping only their log
 * path, so fleetChoicesMade stays false until setFleetChoices is called. stored takes the language
 * from its caller, since these settings do not hold it.
 */
#include "applicationsettings.h"

#include "sysinfo.h"

#include "i18nui/screenfit.h"

void ApplicationSettings::load(const AppSettings& stored) {
    programDir_ = stored.programDir;
    portName_ = stored.portName;
    baudRate_ = stored.baudRate;
    verifyAfterWrite_ = stored.verifyAfterWrite;
    readTwice_ = stored.readTwice;
    // mid(0, MaxRecentFiles) keeps at most the first entries; a shorter list passes whole.
    recentFiles_ = stored.recentFiles.mid(0, SysInfo::MaxRecentFiles);
    fleetChoices_ = FleetChoices{};
    fleetChoices_.logPath = stored.fleetLogPath;
    fleetChoicesMade_ = false;
    pictureNumber_ = stored.pictureNumber;
    helpPrefix_ = stored.helpPrefix;
    keepWindowSizes(stored.windowSizes);
}

AppSettings ApplicationSettings::stored(const LanguageChoice& language) const {
    AppSettings stored;
    stored.programDir = programDir_;
    stored.portName = portName_;
    stored.baudRate = baudRate_;
    stored.languageName = language.name;
    stored.languageIndex = language.index;
    stored.verifyAfterWrite = verifyAfterWrite_;
    stored.readTwice = readTwice_;
    stored.recentFiles = recentFiles_;
    stored.fleetLogPath = fleetChoices_.logPath;
    stored.pictureNumber = pictureNumber_;
    stored.helpPrefix = helpPrefix_;
    stored.windowSizes = keptWindowSizes();
    return stored;
}

void ApplicationSettings::setPortName(const QString& portName) {
    if (portName == portName_) return;
    portName_ = portName;
    Q_EMIT portNameChanged(portName_);
}

void ApplicationSettings::addRecentFile(const QString& path) {
    // An empty path, or one already at the top, changes nothing and emits nothing; otherwise any
    // earlier copy is removed so each path shows once, as [a, b, c] with b gives [b, a, c].
    if (path.isEmpty() || (!recentFiles_.isEmpty() && recentFiles_.first() == path)) return;
    recentFiles_.removeAll(path);
    recentFiles_.prepend(path);
    // Only a new path can push the list past its limit, and then the oldest entry goes.
    while (recentFiles_.size() > SysInfo::MaxRecentFiles)
        recentFiles_.removeLast();
    Q_EMIT recentFilesChanged(recentFiles_);
}

void ApplicationSettings::removeRecentFile(const QString& path) {
    // Signals only when the path was in the list.
    if (recentFiles_.removeAll(path) > 0) Q_EMIT recentFilesChanged(recentFiles_);
}

void ApplicationSettings::setFleetChoices(const FleetChoices& choices) {
    fleetChoices_ = choices;
    fleetChoicesMade_ = true;
}
