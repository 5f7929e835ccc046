#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lock file that takes a serial port on Linux and macOS: "LCK..ttyUSB0" in /run/lock or
// another folder programs agree on, holding the process number of the program that has the
// port. QSerialPort takes one at every open and refuses the port while another process's
// lock is there; a program killed before it could close the port leaves its lock behind.

// The folders a port's lock file may be in, in the order QSerialPort looks at them.
QStringList portLockFolders();

// The lock file of the device at `location` (/dev/ttyUSB0, /dev/pts/3): under the first of
// `folders` that can be read and that holds it or may receive it, as QSerialPort chooses.
// Empty when none fits.
QString portLockPath(const QString& location, const QStringList& folders);

// The process a lock file names.
struct PortLockOwner {
    qint64 pid = 0;
    QString name;         // /proc/PID/comm; empty when the process is gone
    bool running = false; // false for a process that ended, also one not yet reaped
};

// The owner of the lock file at `lockPath`, looked up under `procRoot` (normally "/proc").
// Empty when there is no such file or it names no process.
std::optional<PortLockOwner> portLockOwnerOf(const QString& lockPath, const QString& procRoot);

// Removes the lock file at `lockPath` when the process it names no longer runs, so that the
// port can be opened again at once. True when a lock was removed.
bool takeOverStaleLock(const QString& lockPath, const QString& procRoot);
