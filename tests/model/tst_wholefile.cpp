/*
 * Reads and writes whole files against real files, folders, named pipes and devices. readWholeFile
 * must refuse folders, pipes, endless devices and files over a byte limit, and each refusal leaves
 * the output empty. writeWholeFile must replace a regular file with nothing left beside it,
 * keeping owner, group and mode. It must also follow a symbolic link and write into a pipe only
 * while the pipe has a reader.
 */
#include "model/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class WholeFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // init runs before every row of every slot; replacing the pointer deletes the old
    // QTemporaryDir and with it its directory, so no row sees another row's target.
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void reads_data();
    void reads();
    void writes_data();
    void writes();
#ifdef Q_OS_UNIX
    void writesIntoAPipeThatIsRead();
    void followsALinkToItsFile();
    void replacingKeepsOwnerGroupAndMode_data();
    void replacingKeepsOwnerGroupAndMode();
#endif

private:
    QString path(const char* name) const {
        return dir->filePath(QLatin1String(name));
    }
    // Makes what a row names: "file:<bytes>", "folder", "fifo" or "absent".
    QString make(const QString& what) {
        const QString target = path("target");
        if (what.startsWith(QLatin1String("file:")))
            writeFile(target, what.mid(5).toLatin1());
        else if (what == QLatin1String("folder"))
            QDir().mkdir(target);
#ifdef Q_OS_UNIX
        else if (what == QLatin1String("fifo"))
            ::mkfifo(QFile::encodeName(target).constData(), 0600);
#endif
        return target;
    }
    std::unique_ptr<QTemporaryDir> dir;
};

void WholeFileTest::reads_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a file") << "file:abc" << qint64(3) << int(FileResult::Ok) << QByteArray("abc");
    QTest::newRow("an empty file") << "file:" << qint64(3) << int(FileResult::Ok) << QByteArray();
    QTest::newRow("one byte over the limit")
        << "file:abcd" << qint64(3) << int(FileResult::TooLarge) << QByteArray();
    QTest::newRow("absent") << "absent" << qint64(3) << int(FileResult::SystemError)
                            << QByteArray();
    QTest::newRow("a folder") << "folder" << qint64(3) << int(FileResult::Folder) << QByteArray();
#ifdef Q_OS_UNIX
    // neither may be opened: one waits for a writer, the other never ends
    QTest::newRow("a pipe") << "fifo" << qint64(3) << int(FileResult::NotAFile) << QByteArray();
    QTest::newRow("endless zeros")
        << "/dev/zero" << qint64(3) << int(FileResult::NotAFile) << QByteArray();
#endif
}

void WholeFileTest::reads() {
    QFETCH(QString, what);
    QFETCH(qint64, limit);
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    // read starts non-empty to show that a refusal clears it rather than leaving old bytes in
    // place.
    QByteArray read("left over");
    // a device is only read, never written here
    const FileResult result = readWholeFile(what.startsWith(u'/') ? what : make(what), limit, read);
    QCOMPARE(int(result.kind), kind);
    QCOMPARE(read, bytes);
    if (kind == FileResult::TooLarge) {
        // 'abcd' is 4 bytes against a limit of 3, so the result reports the size it found and the
        // limit it was given.
        QCOMPARE(result.size, qint64(4));
        QCOMPARE(result.limit, limit);
    }
    if (kind == FileResult::SystemError) QVERIFY(!result.detail.isEmpty());
}

void WholeFileTest::writes_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("after"); // what the target is afterwards
    QTest::newRow("a new file") << "absent" << int(FileResult::Ok) << "file:new";
    // The 3 new bytes must not leave the tail of the old 12 behind: the file reads back exactly
    // 'new'.
    QTest::newRow("a longer file") << "file:old and long" << int(FileResult::Ok) << "file:new";
    QTest::newRow("a folder") << "folder" << int(FileResult::Folder) << "folder";
#ifdef Q_OS_UNIX
    // (the system's own devices are left alone: a fault here, run as root, would put a
    // file in place of /dev/null; a pipe shows the same path of the code)
    QTest::newRow("a pipe nobody reads") << "fifo" << int(FileResult::NoReader) << "fifo";
#endif
}

void WholeFileTest::writes() {
    QFETCH(QString, what);
    QFETCH(int, kind);
    QFETCH(QString, after);
    const QString target = make(what);
    const FileResult result = writeWholeFile(target, "new");
    QCOMPARE(int(result.kind), kind);
    const QFileInfo info(target);
    // 'file:' rows compare content, and 'folder' checks the target is still a directory; the pipe
    // row checks the target still exists and has not become a regular file.
    if (after.startsWith(QLatin1String("file:"))) {
        QVERIFY(info.isFile());
        QCOMPARE(readFile(target), after.mid(5).toLatin1());
    } else if (after == QLatin1String("folder")) {
        QVERIFY(info.isDir());
    } else {
        // never replaced by a file of the same name
        QVERIFY(!info.isFile() && info.exists());
    }
    // nothing left beside it
    const QStringList left = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Only the target itself may remain, so a temporary file left behind by the write fails here,
    // with the names listed in the message.
    QVERIFY2(left.size() <= 1, qPrintable(left.join(u' ')));
}

#ifdef Q_OS_UNIX
void WholeFileTest::writesIntoAPipeThatIsRead() {
    const QString pipe = make(QStringLiteral("fifo"));
    // The reader is opened non-blocking so the open returns at once with no writer yet; having it
    // open before the write is what sets this case apart from the 'a pipe nobody reads' row.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QVERIFY(writeWholeFile(pipe, "through the pipe").ok());
    char got[64] = {};
    // All 16 bytes must arrive in one read; got starts zeroed, so it can be taken as a C string
    // below.
    QCOMPARE(::read(reader, got, sizeof got), ssize_t(16));
    ::close(reader);
    QCOMPARE(QByteArray(got), QByteArray("through the pipe"));
    QVERIFY(!QFileInfo(pipe).isFile());
}

void WholeFileTest::followsALinkToItsFile() {
    const QString file = make(QStringLiteral("file:old"));
    const QString link = path("link");
    QVERIFY(QFile::link(file, link));
    // Writing through the link must change the file it points to and leave the link a link.
    QVERIFY(writeWholeFile(link, "new").ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(file), QByteArray("new"));
}

void WholeFileTest::replacingKeepsOwnerGroupAndMode_data() {
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("givenAway"); // owned by another user (root only)
    QTest::newRow("640, ours") << 0640u << false;
    QTest::newRow("604, ours") << 0604u << false;
    QTest::newRow("750, ours") << 0750u << false;
    QTest::newRow("640, another user's") << 0640u << true;
    QTest::newRow("600, another user's") << 0600u << true;
}

void WholeFileTest::replacingKeepsOwnerGroupAndMode() {
    QFETCH(uint, mode);
    QFETCH(bool, givenAway);
    if (givenAway && ::geteuid() != 0) QSKIP("only root may give a file to another user");
    const QString file = make(QStringLiteral("file:old"));
    const QByteArray name = QFile::encodeName(file);
    // chmod sets the mode exactly, free of the umask applied at creation, so the later comparison
    // has a known value.
    QVERIFY(::chmod(name.constData(), mode) == 0);
    struct stat before {};
    QVERIFY(::stat(name.constData(), &before) == 0);
    if (givenAway) {
        QVERIFY(::chown(name.constData(), 4242, 4343) == 0);
        QVERIFY(::stat(name.constData(), &before) == 0);
    }
    QVERIFY(writeWholeFile(file, "new").ok());
    struct stat after {};
    QVERIFY(::stat(name.constData(), &after) == 0);
    QVERIFY(after.st_ino != before.st_ino); // replaced, not written over
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    // 07777 keeps only the permission bits, dropping the file-type bits of st_mode.
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(readFile(file), QByteArray("new"));
}
#endif

QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_wholefile.moc"
