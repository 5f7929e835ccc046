#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <cerrno>
#include <io.h>
#endif

namespace {

FileResult tooLarge(qint64 size, qint64 limit) {
    return {FileResult::TooLarge, {}, size, limit};
}

#ifdef Q_OS_UNIX

FileResult systemError(int error) {
    return FileResult::system(qt_error_string(error));
}

// What the path names, following symbolic links; false when nothing is there.
bool lookAt(const QByteArray& name, struct stat& node, int& error) {
    if (::stat(name.constData(), &node) == 0) return true;
    error = errno;
    return false;
}

FileResult readOpened(int fd, qint64 limit, QByteArray& bytes) {
    struct stat node {};
    if (::fstat(fd, &node) != 0) return systemError(errno);
    // the path may have been given to something else between the look and the open
    if (!S_ISREG(node.st_mode)) return {FileResult::NotAFile, {}, 0, 0};
    if (node.st_size > limit) return tooLarge(node.st_size, limit);
    bytes.reserve(qsizetype(node.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return systemError(errno);
        if (got == 0) return {};
        // a file that grows while it is read is held to the same limit
        if (bytes.size() + got > limit) return tooLarge(bytes.size() + got, limit);
        bytes.append(chunk, got);
    }
}

FileResult writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return systemError(errno);
        done += put;
    }
    return {};
}

// A device or a pipe: written where it is, never replaced by a file.
FileResult writeDirectly(const QByteArray& name, const QByteArray& bytes) {
    // not waiting for a reader: a pipe nobody reads would hold the program forever
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENXIO ? FileResult{FileResult::NoReader, {}, 0, 0} : systemError(errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FileResult result = writeAll(fd, bytes);
    if (::close(fd) != 0 && result.ok()) result = systemError(errno);
    return result;
}

#endif

#ifdef Q_OS_UNIX
using FileNode = struct stat;

// The new file takes the old one's owner, group and mode, so that changing a user's file
// as root (or as another member of its group) leaves it theirs and no more readable than
// it was. Only root may give a file away; anyone may keep a group they belong to. Where the
// system refuses, the file stays as the temporary file was made: the save itself succeeds.
void takeOwnership(int fd, const FileNode& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int groupKept = ::fchown(fd, uid_t(-1), old.st_gid);
    }
    // after the owner: a change of owner clears the set-user-ID and set-group-ID bits
    (void)::fchmod(fd, old.st_mode & 07777);
}
#else
struct FileNode {}; // QSaveFile keeps what Windows has of a file's permissions
#endif

// A regular file: a temporary file beside it takes the bytes, reaches the disk, and only
// then replaces the old one (`old`, when there is one, describes it).
FileResult writeBeside(const QString& path, const QByteArray& bytes,
                       [[maybe_unused]] const FileNode* old) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return FileResult::system(file.errorString());
    const auto fail = [&file](const QString& words) {
        file.cancelWriting();
        return FileResult::system(words);
    };
#ifdef Q_OS_UNIX
    if (old) takeOwnership(int(file.handle()), *old);
#endif
    if (file.write(bytes) != bytes.size()) return fail(file.errorString());
    // commit() does not notice when its buffer cannot be flushed (a full disk, a file
    // size limit) and would rename an empty file over the old one
    if (!file.flush()) return fail(file.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(int(file.handle())) != 0 && errno != EINVAL) return fail(qt_error_string(errno));
#elif defined(Q_OS_WIN)
    if (::_commit(int(file.handle())) != 0) return fail(qt_error_string(errno));
#endif
    if (!file.commit()) return FileResult::system(file.errorString());
    return {};
}

} // namespace

FileResult readWholeFile(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat node {};
    int error = 0;
    if (!lookAt(name, node, error)) return systemError(error);
    if (S_ISDIR(node.st_mode)) return {FileResult::Folder, {}, 0, 0};
    if (!S_ISREG(node.st_mode)) return {FileResult::NotAFile, {}, 0, 0};
    if (node.st_size > limit) return tooLarge(node.st_size, limit);
    // non-blocking, should the path turn into a pipe before the open
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemError(errno);
    const FileResult result = readOpened(fd, limit, bytes);
    ::close(fd);
    if (!result.ok()) bytes.clear();
    return result;
#else
    // Windows: a path the user can pick is a file, a folder or nothing; the device and pipe
    // names of Unix (a FIFO that would block the open) do not turn up among them
    const QFileInfo info(path);
    if (info.isDir()) return {FileResult::Folder, {}, 0, 0};
    if (info.exists() && !info.isFile()) return {FileResult::NotAFile, {}, 0, 0};
    if (info.size() > limit) return tooLarge(info.size(), limit);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileResult::system(file.errorString());
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) return FileResult::system(file.errorString());
    if (bytes.size() > limit) {
        const qint64 size = bytes.size();
        bytes.clear();
        return tooLarge(size, limit);
    }
    return {};
#endif
}

FileResult writeWholeFile(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat node {};
    int error = 0;
    if (!lookAt(name, node, error)) return writeBeside(path, bytes, nullptr);
    if (S_ISDIR(node.st_mode)) return {FileResult::Folder, {}, 0, 0};
    if (S_ISCHR(node.st_mode) || S_ISFIFO(node.st_mode)) return writeDirectly(name, bytes);
    if (!S_ISREG(node.st_mode)) return {FileResult::NotAFile, {}, 0, 0};
    return writeBeside(path, bytes, &node);
#else
    if (QFileInfo(path).isDir()) return {FileResult::Folder, {}, 0, 0};
    return writeBeside(path, bytes, nullptr);
#endif
}

bool syncToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return ::_commit(file.handle()) == 0;
#endif
}
