#pragma once

#include "bandlist.h"
#include "image.h"

#include <QDateTime>
#include <QString>

// Every complete read is kept as a data file holding the image exactly as the radio sent
// it, before the program repairs anything, so that a radio's original contents can always
// be written back. The files live in the user's data folder and are never overwritten.

// The folder: "backups" under the program's data location (on Linux
// ~/.local/share/K-904/backups), shared by the program and the command-line tool.
QString backupFolder();

// "20261212-131947_T47C_400-520MHz_SN0042.dat": date-time, model, band and serial number
// as the radio reported them, reduced to characters every file system takes.
QString backupFileName(const BandList& bands, const Image& received, const QString& modelCode,
                       const QDateTime& when);

struct BackupResult {
    QString path;   // the file written
    QString folder; // where it was to go
    // When nothing could be kept: the folder and the system's reason. No file is left then.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Writes the data file into `folder` (made when missing), whole or not at all. A name
// already taken gets "-2", "-3", ... before the extension.
BackupResult keepBackup(const BandList& bands, const Image& received, const QString& modelCode,
                        const QDateTime& when, const QString& folder = backupFolder());
