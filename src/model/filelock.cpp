#include "filelock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QLockFile>
#endif

#ifdef Q_OS_UNIX

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FileLock::FileLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        struct stat there {};
        // a device or a pipe is not opened for a lock: the open alone may wait or act
        if (::stat(name.constData(), &there) != 0 || !S_ISREG(there.st_mode)) return;
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return; // unreadable: the read that follows says why
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return;
        }
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) { // a file system without locks: go on as before there were any
            ::close(fd);
            return;
        }
        // the holder may have replaced the file while this waited
        struct stat now {};
        if (::stat(name.constData(), &now) == 0 && sameFile(now, opened)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_); // lets the lock go
}

bool FileLock::held() const {
    return fd_ >= 0;
}

#else

FileLock::FileLock(const QString& path) {
    // a folder or a device is not locked, as on Unix
    if (!QFileInfo(path).isFile()) return;
    auto lockFile = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // only a lock whose program has ended is stale, however long the other holds it
    lockFile->setStaleLockTime(0);
    if (lockFile->lock()) lockFile_ = std::move(lockFile);
}

FileLock::~FileLock() = default;

bool FileLock::held() const {
    return lockFile_ != nullptr;
}

#endif
