#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What stands between the user and a serial port the system refused, as far as the
// system shows it, so that the message can say what to do rather than only "cannot open".
struct PortTrouble {
    enum Kind {
        Unknown,   // nothing more to say than the system's reason
        NoAccess,  // the user may not open the device; `group` owns it
        Held,      // `holder` (process `holderPid`) has the device open
        MaybeHeld, // the device is in use; the system hides by whom, but `holder` is a
                   // program that often takes serial ports and it is running
        Busy,      // the device is in use and nothing shows by whom
        Locked,    // `holder` (process `holderPid`) runs and its lock file `lockFile` takes
                   // the device
    };
    Kind kind = Unknown;
    QString group;
    QString holder;
    qint64 holderPid = 0;
    QString service; // the holder is this system service, stopped with systemctl
    QString lockFile;

    bool operator==(const PortTrouble&) const = default;
};
Q_DECLARE_METATYPE(PortTrouble)

// A process, as the system shows it under /proc.
struct PortProcess {
    qint64 pid = 0;
    QString name; // /proc/PID/comm: the program's name, cut at 15 characters

    bool operator==(const PortProcess&) const = default;
};

// The group that owns the device file at `path` ("dialout", "uucp", "plugdev"); empty when
// the file is not there or its group has no name.
QString deviceGroup(const QString& path);

// The processes under `procRoot` (normally "/proc") with `path` open, in process order;
// `exceptPid` is left out (the program itself). Only processes whose descriptors the user
// may see are found: those of other users (a modem manager running as root) are not.
QList<PortProcess> processesHolding(const QString& path, const QString& procRoot,
                                    qint64 exceptPid = 0);

// The running processes under `procRoot` whose program is one of `names`.
QList<PortProcess> processesNamed(const QStringList& names, const QString& procRoot);

// Programs that take serial ports on their own when a cable appears: a modem manager that
// probes every new port, a braille display driver that claims common USB serial chips, a
// GPS daemon. Each is a system service of the same name.
QStringList portTakingServices();

// Why the system refused the device at `location` (`refused`: it said permission denied or
// busy; for any other failure there is nothing to add), and what would let the user open
// it. A running process whose lock file takes the device is named first; then a device the
// user may not open names its group; then a program that has it open (the system reports a
// port another program holds as a permission error too), else a running program known to
// take ports, else only that it is in use.
PortTrouble diagnosePortFailure(bool refused, const QString& location);

// The same looked up under `procRoot` and the lock folders `lockFolders` (portLockFolders()),
// with whether the user may open the device for reading and writing given; the process
// `ownPid` (this program) is no other program.
PortTrouble diagnosePortFailure(bool refused, const QString& location, const QString& procRoot,
                                bool userMayOpen, qint64 ownPid,
                                const QStringList& lockFolders = {});
