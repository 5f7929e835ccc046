/*
 * Tests how a refused serial port is explained: which group owns the device, which process holds
 * it, and whether a lock file left by another program is stale. FakeProc builds a throwaway /proc
 * tree, so diagnosePortFailure, processesHolding and takeOverStaleLock can be run against chosen
 * processes. Other tests use real pseudo-terminals, a forked child and a sleep process against the
 * real /proc and lock folder. Each test function gets a fresh empty device file from init, and
 * tests that must change file ownership skip themselves when the system refuses.
 */
#include "link/linkresult.h"
#include "link/porterror.h"
#include "link/portlock.h"
#include "link/serialline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// What the program finds out about a port the system refused: the group owning the device,
// the process holding it. The lookups run against a /proc of the test's own making (a
// folder per process with its "comm" and its descriptors as links) and against the real
// /proc with a pseudo-terminal the test itself holds open.
namespace {

// A /proc of a few processes: "812:ModemManager:holds" is process 812 named ModemManager
// with the device open; without ":holds" the process has another file open; with
// ":hidden" its descriptors cannot be listed (another user's process); with ":zombie" it has
// ended and waits for its parent to reap it.
class FakeProc {
public:
    // Builds, under a temporary folder, one folder per process with a comm file holding its name,
    // a stat line whose state is Z for a zombie and S otherwise, and an fd folder of symbolic
    // links. Every visible process has descriptor 0 pointing at an unrelated file, so merely
    // having descriptors does not make a holder; only ":holds" adds descriptor 5 pointing at the
    // device.
    FakeProc(const QString& device, const QStringList& processes) {
        const QString other = dir.filePath(QStringLiteral("other"));
        QFile(other).open(QIODevice::WriteOnly);
        for (const QString& process : processes) {
            const QStringList parts = process.split(u':');
            QDir root(dir.path());
            root.mkpath(parts[0] + QStringLiteral("/fd"));
            QFile comm(root.filePath(parts[0] + QStringLiteral("/comm")));
            if (comm.open(QIODevice::WriteOnly)) comm.write(parts[1].toUtf8() + '\n');
            const QString state = parts.value(2);
            QFile stat(root.filePath(parts[0] + QStringLiteral("/stat")));
            if (stat.open(QIODevice::WriteOnly))
                stat.write(QStringLiteral("%1 (%2) %3 1 1 1 0 -1\n")
                               .arg(parts[0], parts[1], state == u"zombie" ? "Z" : "S")
                               .toUtf8());
            const QString fds = root.filePath(parts[0] + QStringLiteral("/fd/"));
            // A hidden process keeps its comm and stat but loses its fd folder, as when another
            // user's descriptors cannot be read.
            if (state == u"hidden") {
                QDir(fds).removeRecursively();
                continue;
            }
            QFile::link(other, fds + QStringLiteral("0"));
            if (state == u"holds") QFile::link(device, fds + QStringLiteral("5"));
        }
        // what /proc holds beside the processes
        QDir(dir.path()).mkpath(QStringLiteral("sys/fd"));
        QFile::link(device, dir.filePath(QStringLiteral("sys/fd/5")));
    }
    QString root() const { return dir.path(); }

private:
    // Owns the whole tree, which is removed when the FakeProc is destroyed.
    QTemporaryDir dir;
};

} // namespace

class PortErrorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function, so each one gets a new temporary folder
    // holding an empty file named ttyUSB0 as its device.
    void init() {
        device = std::make_unique<QTemporaryDir>();
        devicePath = device->filePath(QStringLiteral("ttyUSB0"));
        QFile file(devicePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void groupIsTheDevicesOwn() {
        // a group other than the file's first one, so that a fixed name cannot pass
        const struct group* wanted = ::getgrnam("uucp");
        // uid_t(-1) leaves the owner unchanged and sets only the group; a system without uucp, or
        // without the right to chown, skips the test.
        if (!wanted ||
            ::chown(QFile::encodeName(devicePath).constData(), uid_t(-1), wanted->gr_gid) != 0)
            QSKIP("the test may not give a file to the group uucp");
        QCOMPARE(deviceGroup(devicePath), QStringLiteral("uucp"));
        // With the port refused and not openable, the diagnosis carries the same group; the
        // device's own folder serves as a /proc with no processes.
        QCOMPARE(diagnosePortFailure(true, devicePath, device->path(), false, 0).group,
                 QStringLiteral("uucp"));
        // A device that does not exist has no group.
        QCOMPARE(deviceGroup(device->filePath(QStringLiteral("ttyUSB9"))), QString());
    }

    void aPseudoTerminalTheTestHoldsNamesTheTest() {
        // A pseudo-terminal needs grantpt and unlockpt before its slave side, named by ptsname,
        // can be opened; keeping that descriptor open makes this process a holder in the real
        // /proc.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(master));
        const int held = ::open(QFile::encodeName(terminal).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(held >= 0);
        QFile comm(QStringLiteral("/proc/self/comm"));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        // The test's process is described by its pid and trimmed comm name, which must equal an
        // entry processesHolding returns.
        const PortProcess self{qint64(::getpid()),
                               QString::fromLocal8Bit(comm.readAll()).trimmed()};
        const QList<PortProcess> holders = processesHolding(terminal, QStringLiteral("/proc"));
        QVERIFY2(holders.contains(self), qPrintable(terminal));
        // the program itself is no other program
        QVERIFY(!processesHolding(terminal, QStringLiteral("/proc"), self.pid).contains(self));
        ::close(held);
        ::close(master);
    }

    void diagnosis_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("mayOpen");
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("service");
        const bool permission = true; // denied or busy: the system says either for both
        // Only some holders count as services: ModemManager fills the service field, while minicom
        // below leaves it empty.
        QTest::newRow("a modem manager holds it")
            << permission << true << QStringList{"1:systemd", "812:ModemManager:holds"}
            << int(PortTrouble::Held) << "ModemManager" << qint64(812) << "ModemManager";
        QTest::newRow("a terminal program holds it")
            << permission << true << QStringList{"700:bash", "1204:minicom:holds"}
            << int(PortTrouble::Held) << "minicom" << qint64(1204) << "";
        // A process proven to hold the device wins over a hidden one that might: minicom is named
        // and brltty is not.
        QTest::newRow("the holder seen before a running service")
            << permission << true << QStringList{"90:brltty:hidden", "1204:minicom:holds"}
            << int(PortTrouble::Held) << "minicom" << qint64(1204) << "";
        // 4242 is passed to diagnosePortFailure as the program's own pid, so a device held only by
        // 4242 comes out Busy with nobody named.
        QTest::newRow("only this program holds it")
            << permission << true << QStringList{"4242:k904:holds"} << int(PortTrouble::Busy) << ""
            << qint64(0) << "";
        // When no holder can be seen, a running brltty whose descriptors are hidden gives
        // MaybeHeld, naming it with its pid and service.
        QTest::newRow("a service whose descriptors are hidden")
            << permission << true << QStringList{"700:bash", "90:brltty:hidden"}
            << int(PortTrouble::MaybeHeld) << "brltty" << qint64(90) << "brltty";
        QTest::newRow("in use, nobody to name") << permission << true << QStringList{"700:bash"}
                                                << int(PortTrouble::Busy) << "" << qint64(0) << "";
        // When the port may not be opened, the result is NoAccess and no holder is named, even
        // though 812 holds the device.
        QTest::newRow("may not open it: no holder named")
            << permission << false << QStringList{"812:ModemManager:holds"}
            << int(PortTrouble::NoAccess) << "" << qint64(0) << "";
        // A port that was not refused gets Unknown and nothing else.
        QTest::newRow("not there: nothing to add")
            << false << true
            << QStringList{"812:ModemManager:holds"} << int(PortTrouble::Unknown) << "" << qint64(0)
            << "";
    }

    void diagnosis() {
        QFETCH(bool, refused);
        QFETCH(bool, mayOpen);
        QFETCH(QStringList, processes);
        QFETCH(int, kind);
        QFETCH(QString, holder);
        QFETCH(qint64, pid);
        QFETCH(QString, service);
        const FakeProc proc(devicePath, processes);
        const PortTrouble trouble =
            diagnosePortFailure(refused, devicePath, proc.root(), mayOpen, 4242);
        QCOMPARE(int(trouble.kind), kind);
        QCOMPARE(trouble.holder, holder);
        QCOMPARE(trouble.holderPid, pid);
        QCOMPARE(trouble.service, service);
    }

    // A lock file under a folder of the test's making, its process looked up in a /proc of
    // the test's making: a lock whose process is gone is taken over, one of a running
    // program names it.
    void portLock_data() {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<bool>("takenOver");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<qint64>("pid");
        // A lock naming a pid absent from /proc, or a zombie, is stale: the diagnosis stays Busy
        // and takeOverStaleLock removes it. A live pid gives Locked, with the name read from
        // /proc, as the padded row shows by naming minicom from a lock that holds only a number.
        const int locked = PortTrouble::Locked;
        const int busy = PortTrouble::Busy;
        QTest::newRow("its program was killed") << QByteArray("4711\nk904-cli\nhost\n")
                                                << QStringList{"700:bash"} << true << busy << ""
                                                << qint64(0);
        QTest::newRow("its program ended, not yet reaped")
            << QByteArray("4711\nk904-cli\nhost\n") << QStringList{"4711:k904-cli:zombie"}
            << true << busy << "" << qint64(0);
        QTest::newRow("its program runs")
            << QByteArray("4711\nk904-cli\nhost\n") << QStringList{"4711:k904-cli"} << false
            << locked << "k904-cli" << qint64(4711);
        QTest::newRow("an older program's padded number")
            << QByteArray("      1204\n") << QStringList{"1204:minicom"} << false << locked
            << "minicom" << qint64(1204);
        // A lock without a process number is never taken over and never named.
        QTest::newRow("no process number: left alone")
            << QByteArray("locked\n") << QStringList{"1204:minicom"} << false << busy << ""
            << qint64(0);
    }

    void portLock() {
        QFETCH(QByteArray, lock);
        QFETCH(QStringList, processes);
        QFETCH(bool, takenOver);
        QFETCH(int, kind);
        QFETCH(QString, holder);
        QFETCH(qint64, pid);
        const FakeProc proc(devicePath, processes);
        const QTemporaryDir folder;
        // The first folder is missing, so portLockPath must fall through to the second, which
        // exists.
        const QStringList folders{folder.filePath(QStringLiteral("missing")), folder.path()};
        const QString lockPath = portLockPath(devicePath, folders);
        QCOMPARE(QFileInfo(lockPath).dir().path(), folder.path());
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lock) == lock.size());
        file.close();

        const PortTrouble trouble =
            diagnosePortFailure(true, devicePath, proc.root(), true, 42, folders);
        QCOMPARE(int(trouble.kind), kind);
        QCOMPARE(trouble.holder, holder);
        QCOMPARE(trouble.holderPid, pid);
        QCOMPARE(trouble.lockFile, kind == PortTrouble::Locked ? lockPath : QString());
        // takeOverStaleLock reports whether it removed the file, and the existence check after it
        // confirms that.
        QCOMPARE(takeOverStaleLock(lockPath, proc.root()), takenOver);
        QCOMPARE(QFile::exists(lockPath), !takenOver);
    }

    void theLockFileIsNamedAsQtNamesIt() {
        const QTemporaryDir folder;
        // Lock names are LCK.. plus the device path after /dev/ with slashes turned into
        // underscores; when no listed folder exists, the path is empty.
        QCOMPARE(portLockPath(QStringLiteral("/dev/pts/3"), {folder.path()}),
                 folder.filePath(QStringLiteral("LCK..pts_3")));
        QCOMPARE(portLockPath(QStringLiteral("/dev/ttyUSB0"), {folder.path()}),
                 folder.filePath(QStringLiteral("LCK..ttyUSB0")));
        QCOMPARE(portLockPath(QStringLiteral("/dev/ttyUSB0"), {folder.filePath("missing")}),
                 QString());
    }

    // A program killed with its port open left its lock under the machine's old name: Qt
    // cannot tell whether it runs and refuses the port for half a minute; the open takes
    // the lock over. A lock of a program that runs (a child `sleep`) keeps the port closed
    // and names the program.
    void openTakesOverAStaleLockAndNamesALiveOne() {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(master));
        const QString lockPath = portLockPath(terminal, portLockFolders());
        // The real lock folder is used, so the test skips unless there is one, it is writable and
        // no lock already sits there to be overwritten.
        if (lockPath.isEmpty() || QFile::exists(lockPath) ||
            !QFileInfo(QFileInfo(lockPath).path()).isWritable())
            QSKIP("no lock folder the test may write in");
        const auto writeLock = [&](qint64 pid, const char* program, const QByteArray& host) {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(pid) + '\n' + program + '\n' + host + '\n');
        };

        // The child exits at once and waitpid reaps it, so its pid is known and no longer running
        // when the lock names it.
        const pid_t killed = ::fork();
        if (killed == 0) ::_exit(0);
        QVERIFY(killed > 0);
        QCOMPARE(::waitpid(killed, nullptr, 0), killed);
        writeLock(killed, "k904-cli", "the-old-name");
        {
            SerialLine line;
            QVERIFY2(line.open(terminal, 9600), qPrintable(line.errorText()));
        }
        QVERIFY(!QFile::exists(lockPath));

        // sleep 30 gives a process that stays alive for the rest of the test and is named sleep in
        // /proc.
        QProcess sleeper;
        sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(sleeper.waitForStarted());
        const qint64 sleeperPid = sleeper.processId();
        // This lock carries the current host name and a live pid, so it is not stale.
        writeLock(sleeperPid, "sleep", QSysInfo::machineHostName().toUtf8());
        SerialLine line;
        const bool opened = line.open(terminal, 9600);
        // Cleanup runs before the checks, because a failing QVERIFY returns from the test and
        // would otherwise leave the lock file and the sleep process behind.
        QFile::remove(lockPath);
        sleeper.kill();
        sleeper.waitForFinished();
        ::close(master);
        QVERIFY(!opened);
        // The refused open must report Locked with the sleeper's name and pid.
        QCOMPARE(int(line.trouble().kind), int(PortTrouble::Locked));
        QCOMPARE(line.trouble().holder, QStringLiteral("sleep"));
        QCOMPARE(line.trouble().holderPid, sleeperPid);
        LinkResult result;
        result.kind = LinkResult::PortFailed;
        result.message = &Language::portCannotOpen;
        result.port = terminal;
        result.location = terminal;
        result.detail = line.errorText();
        result.trouble = line.trouble();
        const QString text = linkResultText(Language(), result);
        // The text must name the pid and the program, and must not mention permission, whether
        // capitalised or not.
        QVERIFY2(text.contains(QStringLiteral("in use by PID %1 (sleep)").arg(sleeperPid)),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("ermission")), qPrintable(text));
    }

    void aDeviceOfRootNamesNoGroupToJoin() {
        // Group 0 is root's group; a device in it gives NoAccess with no group to join.
        if (::chown(QFile::encodeName(devicePath).constData(), uid_t(-1), 0) != 0)
            QSKIP("the test may not give a file to the group root");
        const PortTrouble trouble = diagnosePortFailure(true, devicePath, device->path(), false, 0);
        QCOMPARE(int(trouble.kind), int(PortTrouble::NoAccess));
        QCOMPARE(trouble.group, QString());
    }

private:
    // Recreated by init for each test function; devicePath is the empty file inside it.
    std::unique_ptr<QTemporaryDir> device;
    QString devicePath;
};

QTEST_GUILESS_MAIN(PortErrorTest)
#include "tst_porterror.moc"
