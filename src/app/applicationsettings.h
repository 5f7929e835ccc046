#pragma once

#include "appsettings.h"

#include "i18n/currentlanguage.h"
#include "linkui/fleetchoices.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The user's configuration while the program runs: the serial port, the read window's
// read-twice box, the write window's verify box, the recent files and the fleet window's
// choices, with where the program's files are. The shell fills it from SysInfo.Ini at start,
// hands it what the dialogs return and writes it back at exit; what shows a setting (the
// status bar's port, the recent-files menu) listens to its signals instead of being
// refreshed by whoever changed it. The language is not here: the language owner keeps it.
class ApplicationSettings : public QObject {
    Q_OBJECT
public:
    explicit ApplicationSettings(QObject* parent = nullptr) : QObject(parent) {}

    // Takes what SysInfo.Ini holds; signals nothing (nothing shows the settings yet).
    void load(const AppSettings& stored);
    // What SysInfo.Ini is to hold, with the language `language`.
    AppSettings stored(const LanguageChoice& language) const;

    // With a trailing separator.
    const QString& programDir() const { return programDir_; }
    // "COM1", or a device name on Linux and macOS.
    const QString& portName() const { return portName_; }
    void setPortName(const QString& portName);
    quint32 baudRate() const { return baudRate_; }
    // The write window reads the radio back after writing.
    bool verifyAfterWrite() const { return verifyAfterWrite_; }
    void setVerifyAfterWrite(bool on) { verifyAfterWrite_ = on; }
    // The read window reads the radio twice and compares.
    bool readTwice() const { return readTwice_; }
    void setReadTwice(bool on) { readTwice_ = on; }

    // The data files last opened or saved, newest first, at most SysInfo::MaxRecentFiles.
    const QStringList& recentFiles() const { return recentFiles_; }
    // Moves `path` to the top, adding it when new.
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    // What the fleet window was last set to, its log among them (kept between runs).
    const FleetChoices& fleetChoices() const { return fleetChoices_; }
    // Whether the fleet window was opened yet in this run of the program.
    bool fleetChoicesMade() const { return fleetChoicesMade_; }
    void setFleetChoices(const FleetChoices& choices);

    int pictureNumber() const { return pictureNumber_; }
    const QString& helpPrefix() const { return helpPrefix_; }

Q_SIGNALS:
    void portNameChanged(const QString& portName);
    void recentFilesChanged(const QStringList& files);

private:
    QString programDir_;
    QString portName_;
    quint32 baudRate_ = 9600;
    bool verifyAfterWrite_ = true;
    bool readTwice_ = false;
    QStringList recentFiles_;
    FleetChoices fleetChoices_;
    bool fleetChoicesMade_ = false;
    int pictureNumber_ = 0;
    QString helpPrefix_;
};
