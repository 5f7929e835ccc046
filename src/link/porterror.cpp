#include "porterror.h"

#include "portlock.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file a path leads to, links followed: a descriptor under /proc/PID/fd, a name under
// /dev/serial/by-id and the device itself all give the same.
std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}
#endif

QString processName(const QString& processDir) {
    QFile comm(processDir + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(comm.readLine(256)).trimmed();
}

// The process folders under a /proc root, in process order.
QList<qint64> processIds(const QString& procRoot) {
    QList<qint64> ids;
    for (const QString& entry : QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && pid > 0) ids << pid;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

QString deviceGroup(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    const struct group* g = ::getgrgid(info.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString();
#else
    Q_UNUSED(path)
    return {};
#endif
}

QList<PortProcess> processesHolding(const QString& path, const QString& procRoot,
                                    qint64 exceptPid) {
    QList<PortProcess> holders;
#ifdef Q_OS_UNIX
    const auto device = identityOf(path);
    if (!device) return holders;
    for (qint64 pid : processIds(procRoot)) {
        if (pid == exceptPid) continue;
        const QString processDir = procRoot + u'/' + QString::number(pid);
        // the descriptors of another user's process cannot be listed: it is not found
        const QDir fds(processDir + QStringLiteral("/fd"));
        for (const QString& fd :
             fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (identityOf(fds.filePath(fd)) != device) continue;
            holders << PortProcess{pid, processName(processDir)};
            break;
        }
    }
#else
    Q_UNUSED(path)
    Q_UNUSED(procRoot)
    Q_UNUSED(exceptPid)
#endif
    return holders;
}

QList<PortProcess> processesNamed(const QStringList& names, const QString& procRoot) {
    QList<PortProcess> found;
    for (qint64 pid : processIds(procRoot)) {
        const QString name = processName(procRoot + u'/' + QString::number(pid));
        if (names.contains(name)) found << PortProcess{pid, name};
    }
    return found;
}

QStringList portTakingServices() {
    return {QStringLiteral("ModemManager"), QStringLiteral("brltty"), QStringLiteral("gpsd")};
}

PortTrouble diagnosePortFailure(bool refused, const QString& location, const QString& procRoot,
                                bool userMayOpen, qint64 ownPid, const QStringList& lockFolders) {
    PortTrouble trouble;
    // the system says "permission denied" both for a device the user may not open and for
    // one another program holds (locked or opened for itself alone)
    if (!refused) return trouble;
    // a lock file left by a program that ended is taken over before this is asked; one
    // that remains belongs to a program still running
    const QString lockPath = portLockPath(location, lockFolders);
    if (const auto owner = portLockOwnerOf(lockPath, procRoot); owner && owner->running) {
        trouble.kind = PortTrouble::Locked;
        trouble.holder = owner->name;
        trouble.holderPid = owner->pid;
        trouble.lockFile = lockPath;
        return trouble;
    }
    if (!userMayOpen) {
        const QString group = deviceGroup(location);
        trouble.kind = PortTrouble::NoAccess;
        // joining root is no advice to give
        if (group != QLatin1String("root")) trouble.group = group;
        return trouble;
    }
    const auto name = [&](const PortProcess& process, PortTrouble::Kind kind) {
        trouble.kind = kind;
        trouble.holder = process.name;
        trouble.holderPid = process.pid;
        if (portTakingServices().contains(process.name)) trouble.service = process.name;
        return trouble;
    };
    if (const auto holders = processesHolding(location, procRoot, ownPid); !holders.isEmpty())
        return name(holders.first(), PortTrouble::Held);
    // a service running as another user keeps its descriptors to itself, but that it runs
    // is there for anyone to see
    if (const auto suspects = processesNamed(portTakingServices(), procRoot); !suspects.isEmpty())
        return name(suspects.first(), PortTrouble::MaybeHeld);
    trouble.kind = PortTrouble::Busy;
    return trouble;
}

PortTrouble diagnosePortFailure(bool refused, const QString& location) {
#ifdef Q_OS_UNIX
    const bool userMayOpen =
        ::access(QFile::encodeName(location).constData(), R_OK | W_OK) == 0 || errno != EACCES;
    return diagnosePortFailure(refused, location, QStringLiteral("/proc"), userMayOpen,
                               qint64(::getpid()), portLockFolders());
#else
    Q_UNUSED(refused)
    Q_UNUSED(location)
    return {};
#endif
}
