#include "portlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

// Whether the process `pid` exists though its folder under /proc cannot be seen: /proc
// mounted to hide other users' processes.
bool hiddenProcessExists(qint64 pid, const QString& procRoot) {
#ifdef Q_OS_UNIX
    if (procRoot != QLatin1String("/proc")) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid)
    Q_UNUSED(procRoot)
    return false;
#endif
}

} // namespace

QStringList portLockFolders() {
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QString portLockPath(const QString& location, const QStringList& folders) {
    QString name = location;
    if (name.startsWith(QLatin1String("/dev/"))) name.remove(0, 5);
    name.replace(u'/', u'_');
    const QString fileName = QStringLiteral("/LCK..") + name;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (!info.isReadable()) continue;
        const QString path = folder + fileName;
        if (QFile::exists(path) || info.isWritable()) return path;
    }
    return {};
}

std::optional<PortLockOwner> portLockOwnerOf(const QString& lockPath, const QString& procRoot) {
    QFile lock(lockPath);
    if (lockPath.isEmpty() || !lock.open(QIODevice::ReadOnly)) return std::nullopt;
    // Qt's lock files and the older text ones of other programs both begin with the
    // process number, the latter padded with blanks
    bool number = false;
    const qint64 pid = QString::fromLatin1(lock.readLine(64)).trimmed().toLongLong(&number);
    if (!number || pid <= 0) return std::nullopt;

    PortLockOwner owner;
    owner.pid = pid;
    const QString processDir = procRoot + u'/' + QString::number(pid);
    QFile stat(processDir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        owner.running = hiddenProcessExists(pid, procRoot);
        return owner;
    }
    // "PID (name) STATE ...": the name may hold blanks and parentheses, the state follows
    // the last ")". A zombie has closed everything; only its parent has not reaped it yet.
    const QByteArray line = stat.readLine(1024);
    const qsizetype end = line.lastIndexOf(')');
    const char state = end >= 0 && end + 2 < line.size() ? line[end + 2] : '?';
    owner.running = state != 'Z' && state != 'X';
    QFile comm(processDir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        owner.name = QString::fromLocal8Bit(comm.readLine(256)).trimmed();
    return owner;
}

bool takeOverStaleLock(const QString& lockPath, const QString& procRoot) {
    const auto owner = portLockOwnerOf(lockPath, procRoot);
    if (!owner || owner->running) return false;
    return QFile::remove(lockPath);
}
