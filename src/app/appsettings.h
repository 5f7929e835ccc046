#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

// What SysInfo.Ini holds (sysinfo.h): where the program's files are, the serial port, the
// language, the read window's read-twice box, the write window's verify box, the fleet log
// and the recent files. A record of the file only: at start the shell hands it to the
// settings object and the language owner, which keep each fact while the program runs,
// and at exit puts it together again from them.
struct AppSettings {
    QString programDir; // with trailing separator
    QString portName;   // "COM1", or a device name on Linux and macOS
    quint32 baudRate = 9600;
    QString languageName;         // base name of the language file, without ".Ini"
    qint32 languageIndex = 0;     // position in the configured language list; 0 = design texts
    bool verifyAfterWrite = true; // the write window reads the radio back after writing
    bool readTwice = false;       // the read window reads the radio twice and compares
    QStringList recentFiles;      // newest first
    QString fleetLogPath;         // the fleet window's log, chosen once
    QHash<QString, QSize> windowSizes; // previews and lists the user resized, by window
    qint32 pictureNumber = 0;
    QString helpPrefix;
};
