#include "model/filelock.h"
#include "model/wholefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the file now at `path` is locked, as another program taking the lock sees it.
bool lockedNow(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

} // namespace
#endif

// Two holders of the lock on one file, as two programs saving it would be: the second
// waits for the first, and then holds the file that is there, not the one it replaced.
class FileLockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondHolderWaitsForTheFirst_data();
    void secondHolderWaitsForTheFirst();
    void nothingToLock();
};

void FileLockTest::secondHolderWaitsForTheFirst_data() {
    QTest::addColumn<bool>("replaced"); // the first holder saves the file while holding it
    QTest::newRow("left as it was") << false;
    QTest::newRow("replaced by a save") << true;
}

void FileLockTest::secondHolderWaitsForTheFirst() {
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    QVERIFY(writeWholeFile(path, "first").ok());

    auto first = std::make_unique<FileLock>(path);
    QVERIFY(first->held());
    std::atomic<bool> taken{false};
    bool holdsTheFileThere = false;
    std::thread second([&] {
        const FileLock lock(path);
        taken = lock.held();
#ifdef Q_OS_UNIX
        holdsTheFileThere = lockedNow(path);
#else
        holdsTheFileThere = true;
#endif
    });
    QTest::qWait(150);
    QVERIFY(!taken);
    if (replaced) QVERIFY(writeWholeFile(path, "second").ok());
    first.reset();
    second.join();
    QVERIFY(taken);
    QVERIFY(holdsTheFileThere);
}

void FileLockTest::nothingToLock() {
    QTemporaryDir dir;
    QVERIFY(!FileLock(dir.filePath(QStringLiteral("absent.dat"))).held());
    QVERIFY(!FileLock(dir.path()).held());
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(!FileLock(pipe).held()); // and does not wait for a writer
#endif
}

QTEST_GUILESS_MAIN(FileLockTest)
#include "tst_filelock.moc"
