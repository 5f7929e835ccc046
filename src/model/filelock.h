#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Keeps other copies of this program (the window, the command-line tool) from changing a
// data file while this one reads, changes and writes it back: without it, two changes made
// at the same moment both start from the old file and the later write loses the earlier
// change. The lock is advisory: it binds only programs that take it too.
//
// On Unix the lock is a flock on the file itself, so it ends with the process however that
// ends (kill -9 included) and leaves nothing behind. A save replaces the file by a new one
// under the same name, so a lock taken on the old file after waiting for it is let go and
// taken again on the file now there. A path that names no regular file (yet) is not locked.
// Elsewhere a lock file beside it ("radio.dat.lock") does the same; one left by a program
// that no longer runs is taken over.
class FileLock {
public:
    // Waits until no other program holds the lock on `path`.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether the lock is held (false when there was nothing to lock).
    bool held() const;

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    std::unique_ptr<QLockFile> lockFile_;
#endif
};
