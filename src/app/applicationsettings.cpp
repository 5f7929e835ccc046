#include "applicationsettings.h"

#include "sysinfo.h"

void ApplicationSettings::load(const AppSettings& stored) {
    programDir_ = stored.ProgramDir;
    portName_ = stored.PortName;
    baudRate_ = stored.BaudRate;
    verifyAfterWrite_ = stored.VerifyAfterWrite;
    readTwice_ = stored.ReadTwice;
    recentFiles_ = stored.recentFiles.mid(0, SysInfo::MaxRecentFiles);
    fleetChoices_ = FleetChoices{};
    fleetChoices_.logPath = stored.FleetLogPath;
    fleetChoicesMade_ = false;
    pictureNumber_ = stored.PictureNumber;
    helpPrefix_ = stored.HelpPrefix;
}

AppSettings ApplicationSettings::stored(const LanguageChoice& language) const {
    AppSettings stored;
    stored.ProgramDir = programDir_;
    stored.PortName = portName_;
    stored.BaudRate = baudRate_;
    stored.LanguageName = language.name;
    stored.LanguageIndex = language.index;
    stored.VerifyAfterWrite = verifyAfterWrite_;
    stored.ReadTwice = readTwice_;
    stored.recentFiles = recentFiles_;
    stored.FleetLogPath = fleetChoices_.logPath;
    stored.PictureNumber = pictureNumber_;
    stored.HelpPrefix = helpPrefix_;
    return stored;
}

void ApplicationSettings::setPortName(const QString& portName) {
    if (portName == portName_) return;
    portName_ = portName;
    Q_EMIT portNameChanged(portName_);
}

void ApplicationSettings::addRecentFile(const QString& path) {
    if (path.isEmpty() || (!recentFiles_.isEmpty() && recentFiles_.first() == path)) return;
    recentFiles_.removeAll(path);
    recentFiles_.prepend(path);
    while (recentFiles_.size() > SysInfo::MaxRecentFiles)
        recentFiles_.removeLast();
    Q_EMIT recentFilesChanged(recentFiles_);
}

void ApplicationSettings::removeRecentFile(const QString& path) {
    if (recentFiles_.removeAll(path) > 0) Q_EMIT recentFilesChanged(recentFiles_);
}

void ApplicationSettings::setFleetChoices(const FleetChoices& choices) {
    fleetChoices_ = choices;
    fleetChoicesMade_ = true;
}
