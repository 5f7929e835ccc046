// The verbs that change a data file in place (`set`, `import-csv`) leave it its owner,
// group and mode, and two of them on one file at once both keep their change.
#include "clirun.h"

#include "model/datafile.h"

#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The image part of a data file: the header holds the time of saving.
QByteArray imageOf(const QByteArray& file) {
    return file.mid(datafile::HeaderSize);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The verbs in a process of their own, forked from this one: two processes on one file is
// what the file lock is for, and a fork costs far less than starting the sanitized program.
pid_t forkCli(const QStringList& args) {
    std::fflush(stdout); // or the child would print the test's pending output again
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(cli(args).exitCode); // no exit handlers: they are the parent's
    return pid;
}

// The exit code of a forked run, or -1 when it did not exit by itself.
int exitCodeOf(pid_t pid) {
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace

class CliInPlaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void keepsOwnerGroupAndMode_data();
    void keepsOwnerGroupAndMode();
    void concurrentChangesAreBothKept();

private:
    QTemporaryDir dir;
    QByteArray fresh; // a data file as `new` writes it
    QString csv;      // a list that changes channel 3
};

void CliInPlaceTest::initTestCase() {
    const QString path = dir.filePath(QStringLiteral("fresh.dat"));
    QCOMPARE(cli({"new", "-o", path}).exitCode, 0);
    fresh = readAll(path);
    QCOMPARE(fresh.size(), datafile::FileSize);
    csv = dir.filePath(QStringLiteral("list.csv"));
    QVERIFY(writeFile(csv, "Location,Frequency\n3,446.3\n"));
}

void CliInPlaceTest::keepsOwnerGroupAndMode_data() {
    QTest::addColumn<QStringList>("args"); // after the verb, the file first
    QTest::newRow("set") << QStringList{"set", "{FILE}", "ch1.rx=446.1"};
    QTest::newRow("import-csv") << QStringList{"import-csv", "{FILE}", "{CSV}"};
}

void CliInPlaceTest::keepsOwnerGroupAndMode() {
    QFETCH(QStringList, args);
    if (::geteuid() != 0) QSKIP("only root may change a file that belongs to another user");
    const QString path = dir.filePath(QStringLiteral("theirs.dat"));
    QVERIFY(writeFile(path, fresh));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(::chown(name.constData(), 4242, 4343) == 0);
    QVERIFY(::chmod(name.constData(), 0640) == 0);
    args.replaceInStrings(QStringLiteral("{FILE}"), path);
    args.replaceInStrings(QStringLiteral("{CSV}"), csv);
    const Run run = cli(args);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(imageOf(readAll(path)) != imageOf(fresh));
    struct stat node {};
    QVERIFY(::stat(name.constData(), &node) == 0);
    QCOMPARE(node.st_uid, uid_t(4242));
    QCOMPARE(node.st_gid, gid_t(4343));
    QCOMPARE(node.st_mode & 07777, mode_t(0640));
}

void CliInPlaceTest::concurrentChangesAreBothKept() {
    // what the two changes make, one after the other (they touch different channels)
    const QString path = dir.filePath(QStringLiteral("shared.dat"));
    const QStringList first{"set", path, "ch1.rx=446.1"};
    const QStringList second[] = {{"set", path, "ch2.rx=446.2"}, {"import-csv", path, csv}};
    QByteArray expected[2];
    for (int k = 0; k < 2; ++k) {
        QVERIFY(writeFile(path, fresh));
        QCOMPARE(cli(first).exitCode, 0);
        QCOMPARE(cli(second[k]).exitCode, 0);
        expected[k] = imageOf(readAll(path));
    }
    QVERIFY(expected[0] != expected[1]);

    // two `set`s, then a `set` and an `import-csv`, in turn
    constexpr int rounds = 100;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        const int k = round % 2;
        QVERIFY(writeFile(path, fresh));
        const pid_t a = forkCli(first);
        const pid_t b = forkCli(second[k]);
        QCOMPARE(exitCodeOf(a), 0);
        QCOMPARE(exitCodeOf(b), 0);
        if (imageOf(readAll(path)) != expected[k]) ++lost;
    }
    QCOMPARE(lost, 0);
}

QTEST_GUILESS_MAIN(CliInPlaceTest)
#include "tst_cliinplace.moc"
