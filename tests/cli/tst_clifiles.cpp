// Every verb of the command-line tool against inputs and targets that are not what they
// should be: a pipe, a device, a folder, a file far too large or of the wrong size, no
// room to write (a file size limit of 0, as on a full disk), standard output that cannot
// take the text. Each run must end with the right exit code and a message naming the
// file, and leave every file as it was.
#include "clirun.h"
#include "model/catalogue.h"

#include "linkfixtures.h"
#include "simradio.h"

#include "model/channelcsv.h"
#include "model/channelops.h"
#include "model/datafile.h"
#include "model/imagedefaults.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Room {
    Plenty,     // as the test runs
    NoFileRoom, // no file may grow (ulimit -f 0): every write fails as on a full disk
    FullOutput, // standard output is /dev/full
    // standard output is a pipe nobody reads any more, and the tool is told of it by the
    // write's error rather than a signal (as under a shell that ignores SIGPIPE)
    ClosedOutput,
};

struct Outcome {
    int exitCode = -1;
    QString err;
};

// With room to spare the verbs run in the test's process; the other rooms are the real
// program's, and so is print, whose pages need a GUI application.
Outcome runTool(const QStringList& args, Room room) {
    if (room == Room::Plenty && args.first() != QLatin1String("print")) {
        const Run run = cli(args);
        return {run.exitCode, run.err};
    }
    QProcess p;
    p.setProcessEnvironment(cliEnvironment());
    if (room == Room::FullOutput) p.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (room == Room::NoFileRoom)
        p.setChildProcessModifier([] {
            rlimit none{};
            getrlimit(RLIMIT_FSIZE, &none);
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
            // as a shell leaves it: the tool itself must keep the signal from ending it
            std::signal(SIGXFSZ, SIG_DFL);
        });
    if (room == Room::ClosedOutput)
        p.setChildProcessModifier([] {
            int ends[2];
            if (::pipe(ends) != 0) return;
            ::close(ends[0]);
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[1]);
            std::signal(SIGPIPE, SIG_IGN);
        });
    p.start(QStringLiteral(K904_BIN_DIR "/k904-cli"), args);
    // a run that waits on a pipe never ends: that is a failure, not a long test
    if (!p.waitForFinished(20000)) return {};
    if (p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a path holds: its kind and, for a regular file, its bytes.
QString state(const QString& path) {
    struct stat node {};
    if (::lstat(QFile::encodeName(path).constData(), &node) != 0) return QStringLiteral("absent");
    if (S_ISFIFO(node.st_mode)) return QStringLiteral("fifo");
    if (S_ISCHR(node.st_mode)) return QStringLiteral("device");
    if (S_ISDIR(node.st_mode))
        return QStringLiteral("folder:") +
               QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',');
    // the bytes by their hash: a list of 2 MB spelled out in hex, twice a case, costs more
    // than the run it checks
    if (S_ISREG(node.st_mode))
        return QStringLiteral("file:") +
               QString::fromLatin1(
                   QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex());
    return QStringLiteral("other");
}

// A data file with the channels from `rxChannel` to `lastChannel` in use.
QByteArray goodDataFile(int rxChannel, int lastChannel = 0) {
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    const QDateTime at(QDate(2025, 3, 4), QTime(5, 6));
    buildNewImage(data, at);
    for (int n = rxChannel; n <= qMax(rxChannel, lastChannel); ++n)
        applyEdit(data.image, startChannel(data.image, n, 44600625).edit());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.dat"));
    writeDataFile(data, path, at);
    return readAll(path);
}

} // namespace

class CliFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void badInputs_data();
    void badInputs();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QHash<QString, QString> places; // "{GOOD}" -> its path
};

void CliFilesTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    places.clear();
    const auto place = [&](const char* token, const char* name) {
        const QString path = dir->filePath(QLatin1String(name));
        places.insert(QLatin1String(token), path);
        return path;
    };
    const QByteArray good = goodDataFile(1);
    QVERIFY(writeFile(place("{GOOD}", "good.dat"), good));
    QVERIFY(writeFile(place("{OTHER}", "other.dat"), goodDataFile(2)));
    // its description is longer than the output buffer: the first write meets the trouble
    QVERIFY(writeFile(place("{FULL}", "full.dat"), goodDataFile(1, 16)));
    QVERIFY(writeFile(place("{ODD}", "odd.dat"), good + '\0'));
    QVERIFY(writeFile(place("{SHORT}", "short.dat"), good.chopped(1)));
    QVERIFY(
        writeFile(place("{BIG}", "big.dat"), good + QByteArray(100 * 1024 - good.size(), '\xFF')));
    QVERIFY(writeFile(place("{CSV}", "good.csv"), "Location,Frequency\n2,446.1\n"));
    QVERIFY(writeFile(place("{BIGCSV}", "big.csv"),
                      "Location,Frequency\n" + QByteArray(2 * 1024 * 1024, ',')));
    QVERIFY(writeFile(place("{QUOTE}", "quote.csv"),
                      "Location,Frequency\n2,446.1\n3,\"446.2\n4,446.3\n"));
    QVERIFY(writeFile(place("{OUT}", "out.dat"), "what was there"));
    QVERIFY(writeFile(place("{OUTCSV}", "out.csv"), "what was there"));
    QVERIFY(writeFile(place("{OUTPDF}", "out.pdf"), "what was there"));
    QVERIFY(::mkfifo(QFile::encodeName(place("{FIFO}", "pipe.dat")).constData(), 0600) == 0);
    QVERIFY(QDir().mkdir(place("{DIR}", "folder.dat")));
    place("{NEW}", "new.dat");
    places.insert(QStringLiteral("{DEV}"), QStringLiteral("/dev/zero"));
    QVERIFY(::mkfifo(QFile::encodeName(place("{READPIPE}", "read.pipe")).constData(), 0600) == 0);
}

void CliFilesTest::badInputs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const int plenty = int(Room::Plenty), noRoom = int(Room::NoFileRoom),
              fullOut = int(Room::FullOutput), closedOut = int(Room::ClosedOutput);
    const QString pipe = QStringLiteral(": Not a file: it is a device, a pipe or a socket.");
    const QString folder = QStringLiteral(": Not a file: it is a folder.");
    const QString noReader = QStringLiteral(": No program reads from this pipe.");
    const QString tooBig = QStringLiteral("{BIG}: Not a data file: it holds 102400 bytes");
    const QString odd = QStringLiteral("{ODD}: Not a data file: it holds 465 bytes");
    const QString noSpace = QStringLiteral("File too large");
    const QString stdoutFull = QStringLiteral("standard output: No space left on device");
    const QString stdoutClosed = QStringLiteral("standard output: Broken pipe");

    QTest::newRow("info: a pipe") << QStringList{"info", "{FIFO}"} << plenty << 1
                                  << "{FIFO}" + pipe;
    QTest::newRow("info: a device")
        << QStringList{"info", "{DEV}"} << plenty << 1 << "{DEV}" + pipe;
    QTest::newRow("info: a folder")
        << QStringList{"info", "{DIR}"} << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("info: 100 KB") << QStringList{"info", "{BIG}"} << plenty << 1 << tooBig;
    QTest::newRow("info: one byte over") << QStringList{"info", "{ODD}"} << plenty << 1 << odd;
    QTest::newRow("info: one byte short") << QStringList{"info", "{SHORT}"} << plenty << 1
                                          << "{SHORT}: Not a data file: it holds 463 bytes";
    QTest::newRow("info: output lost")
        << QStringList{"info", "{GOOD}"} << fullOut << 1 << stdoutFull;
    QTest::newRow("info --json: output lost")
        << QStringList{"info", "{GOOD}", "--json"} << fullOut << 1 << stdoutFull;
    // every verb says the same of a reader gone away, whether its text fits the output
    // buffer or not
    QTest::newRow("info: output closed")
        << QStringList{"info", "{GOOD}"} << closedOut << 1 << stdoutClosed;
    QTest::newRow("info --json: output closed")
        << QStringList{"info", "{GOOD}", "--json"} << closedOut << 1 << stdoutClosed;
    QTest::newRow("info --json: output closed in a long text")
        << QStringList{"info", "{FULL}", "--json"} << closedOut << 1 << stdoutClosed;
    QTest::newRow("export-csv: output closed")
        << QStringList{"export-csv", "{GOOD}"} << closedOut << 1 << stdoutClosed;
    QTest::newRow("diff: output closed")
        << QStringList{"diff", "{GOOD}", "{OTHER}"} << closedOut << 2 << stdoutClosed;
    QTest::newRow("check --json: output lost")
        << QStringList{"check", "{GOOD}", "--json"} << fullOut << 1 << stdoutFull;
    QTest::newRow("check --json: output closed")
        << QStringList{"check", "{GOOD}", "--json"} << closedOut << 1 << stdoutClosed;
    QTest::newRow("--help: output closed")
        << QStringList{"info", "--help"} << closedOut << 1 << stdoutClosed;

    QTest::newRow("set: a pipe") << QStringList{"set", "{FIFO}", "squelch=3"} << plenty << 1
                                 << "{FIFO}" + pipe;
    QTest::newRow("set: a folder")
        << QStringList{"set", "{DIR}", "squelch=3"} << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("set: 100 KB") << QStringList{"set", "{BIG}", "squelch=3"} << plenty << 1
                                 << tooBig;
    QTest::newRow("set: one byte over")
        << QStringList{"set", "{ODD}", "squelch=3"} << plenty << 1 << odd;
    QTest::newRow("set: no room, in place")
        << QStringList{"set", "{GOOD}", "ch1.rx=446.1"} << noRoom << 1 << "{GOOD}: " + noSpace;
    QTest::newRow("set: no room, -o") << QStringList{"set", "{GOOD}", "-o", "{OUT}", "squelch=3"}
                                      << noRoom << 1 << "{OUT}: " + noSpace;
    QTest::newRow("set: -o a pipe nobody reads")
        << QStringList{"set", "{GOOD}", "-o", "{FIFO}", "squelch=3"} << plenty << 1
        << "{FIFO}" + noReader;
    QTest::newRow("set: -o a folder") << QStringList{"set", "{GOOD}", "-o", "{DIR}", "squelch=3"}
                                      << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("set: -o empty") << QStringList{"set", "{GOOD}", "-o", "", "squelch=3"} << plenty
                                   << 2 << "No output file given.";

    QTest::newRow("new: -o a pipe nobody reads")
        << QStringList{"new", "-o", "{FIFO}"} << plenty << 1 << "{FIFO}" + noReader;
    QTest::newRow("new: -o a folder")
        << QStringList{"new", "-o", "{DIR}"} << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("new: no room") << QStringList{"new", "-o", "{OUT}"} << noRoom << 1
                                  << "{OUT}: " + noSpace;
    QTest::newRow("new: no room for a new file")
        << QStringList{"new", "-o", "{NEW}"} << noRoom << 1 << "{NEW}: " + noSpace;
    // written into the pipe, which stays a pipe, as /dev/null would stay a device (the
    // system's devices are not put at risk here: a fault, run as root, would replace them)
    QTest::newRow("new: -o a pipe that is read")
        << QStringList{"new", "-o", "{READPIPE}"} << plenty << 0 << QString();
    QTest::newRow("set: -o a pipe that is read")
        << QStringList{"set", "{GOOD}", "-o", "{READPIPE}", "squelch=3"} << plenty << 0
        << QString();
    QTest::newRow("export-csv: -o a pipe that is read")
        << QStringList{"export-csv", "{GOOD}", "-o", "{READPIPE}"} << plenty << 0 << QString();
    QTest::newRow("new: -o standard output, lost")
        << QStringList{"new", "-o", "-"} << fullOut << 1 << stdoutFull;
    QTest::newRow("new: -o empty")
        << QStringList{"new", "-o", ""} << plenty << 2 << "No output file given.";

    QTest::newRow("export-csv: a pipe")
        << QStringList{"export-csv", "{FIFO}"} << plenty << 1 << "{FIFO}" + pipe;
    QTest::newRow("export-csv: a device")
        << QStringList{"export-csv", "{DEV}"} << plenty << 1 << "{DEV}" + pipe;
    QTest::newRow("export-csv: 100 KB")
        << QStringList{"export-csv", "{BIG}"} << plenty << 1 << tooBig;
    QTest::newRow("export-csv: output lost")
        << QStringList{"export-csv", "{GOOD}"} << fullOut << 1 << stdoutFull;
    QTest::newRow("export-csv: -o - lost")
        << QStringList{"export-csv", "{GOOD}", "-o", "-"} << fullOut << 1 << stdoutFull;
    QTest::newRow("export-csv: no room") << QStringList{"export-csv", "{GOOD}", "-o", "{OUTCSV}"}
                                         << noRoom << 1 << "{OUTCSV}: " + noSpace;
    QTest::newRow("export-csv: -o a folder")
        << QStringList{"export-csv", "{GOOD}", "-o", "{DIR}"} << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("export-csv: -o a pipe nobody reads")
        << QStringList{"export-csv", "{GOOD}", "-o", "{FIFO}"} << plenty << 1
        << "{FIFO}" + noReader;

    QTest::newRow("import-csv: list is a pipe")
        << QStringList{"import-csv", "{GOOD}", "{FIFO}"} << plenty << 1 << "{FIFO}" + pipe;
    QTest::newRow("import-csv: list is endless zeros")
        << QStringList{"import-csv", "{GOOD}", "{DEV}"} << plenty << 1 << "{DEV}" + pipe;
    QTest::newRow("import-csv: list is a folder")
        << QStringList{"import-csv", "{GOOD}", "{DIR}"} << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("import-csv: 2 MB of commas")
        << QStringList{"import-csv", "{GOOD}", "{BIGCSV}"} << plenty << 1
        << "{BIGCSV}: Too large: it holds 2097171 bytes, more than the 1048576 bytes";
    QTest::newRow("import-csv: a quote never closed")
        << QStringList{"import-csv", "{GOOD}", "{QUOTE}"} << plenty << 1
        << "{QUOTE}: line 3 opens a quote that is never closed";
    QTest::newRow("import-csv: data file is a pipe")
        << QStringList{"import-csv", "{FIFO}", "{CSV}"} << plenty << 1 << "{FIFO}" + pipe;
    QTest::newRow("import-csv: data file one byte over")
        << QStringList{"import-csv", "{ODD}", "{CSV}"} << plenty << 1 << odd;
    QTest::newRow("import-csv: no room, in place")
        << QStringList{"import-csv", "{GOOD}", "{CSV}"} << noRoom << 1 << "{GOOD}: " + noSpace;
    QTest::newRow("import-csv: -o a folder")
        << QStringList{"import-csv", "{GOOD}", "{CSV}", "-o", "{DIR}"} << plenty << 1
        << "{DIR}" + folder;
    QTest::newRow("import-csv: report lost")
        << QStringList{"import-csv", "{GOOD}", "{CSV}"} << fullOut << 1 << stdoutFull;

    QTest::newRow("diff: a pipe") << QStringList{"diff", "{FIFO}", "{GOOD}"} << plenty << 2
                                  << "{FIFO}" + pipe;
    QTest::newRow("diff: a folder")
        << QStringList{"diff", "{GOOD}", "{DIR}"} << plenty << 2 << "{DIR}" + folder;
    QTest::newRow("diff: 100 KB") << QStringList{"diff", "{GOOD}", "{BIG}"} << plenty << 2
                                  << tooBig;
    QTest::newRow("diff: output lost")
        << QStringList{"diff", "{GOOD}", "{OTHER}"} << fullOut << 2 << stdoutFull;

    QTest::newRow("write: a pipe")
        << QStringList{"write", "--port", "/dev/k904-no-such-port", "{FIFO}"} << plenty << 1
        << "{FIFO}" + pipe;
    QTest::newRow("write: one byte over")
        << QStringList{"write", "--port", "/dev/k904-no-such-port", "{ODD}"} << plenty << 1 << odd;
    QTest::newRow("write: empty port")
        << QStringList{"write", "--port", "", "{GOOD}"} << plenty << 2 << "No port given.";

    QTest::newRow("read: empty port")
        << QStringList{"read", "--port", "", "-o", "{NEW}"} << plenty << 2 << "No port given.";
    QTest::newRow("read: -o a folder") << QStringList{"read", "--port", "{PORT}", "-o", "{DIR}"}
                                       << plenty << 1 << "{DIR}" + folder;
    // (with no room for files at all the port cannot be locked, so the read never starts)
    QTest::newRow("read: -o a pipe nobody reads")
        << QStringList{"read", "--port", "{PORT}", "-o", "{FIFO}"} << plenty << 1
        << "{FIFO}" + noReader;

    QTest::newRow("print: a pipe")
        << QStringList{"print", "{FIFO}", "-o", "{NEW}"} << plenty << 1 << "{FIFO}" + pipe;
    QTest::newRow("print: -o a folder")
        << QStringList{"print", "{GOOD}", "-o", "{DIR}"} << plenty << 1 << "{DIR}" + folder;
    QTest::newRow("print: no room") << QStringList{"print", "{GOOD}", "-o", "{OUTPDF}"} << noRoom
                                    << 1 << "{OUTPDF}: " + noSpace;
    QTest::newRow("print: -o empty")
        << QStringList{"print", "{GOOD}", "-o", ""} << plenty << 2 << "No output file given.";
}

void CliFilesTest::badInputs() {
    QFETCH(QStringList, args);
    QFETCH(int, room);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    std::unique_ptr<SimRadio> radio;
    if (args.contains(QStringLiteral("{PORT}"))) {
        radio = std::make_unique<SimRadio>(makeRadioImage(0xF3), QStringList(), FastRadioQuietMs);
        QVERIFY(!radio->path().isEmpty());
        places.insert(QStringLiteral("{PORT}"), radio->path());
    }
    const auto expand = [&](QString text) {
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            text.replace(it.key(), QDir::toNativeSeparators(it.value()));
        return text;
    };
    QStringList expanded;
    for (const QString& a : args)
        expanded << expand(a);
    QHash<QString, QString> before;
    for (const QString& path : places)
        if (!path.startsWith(QLatin1String("/dev/"))) before.insert(path, state(path));

    // a reader waits on the pipe that is to be written
    int reader = -1;
    if (args.contains(QStringLiteral("{READPIPE}")))
        reader = ::open(QFile::encodeName(places[QStringLiteral("{READPIPE}")]).constData(),
                        O_RDONLY | O_NONBLOCK);
    const Outcome run = runTool(expanded, Room(room));
    QByteArray piped;
    if (reader >= 0) {
        char chunk[4096];
        for (ssize_t got; (got = ::read(reader, chunk, sizeof chunk)) > 0;)
            piped.append(chunk, got);
        ::close(reader);
        QVERIFY(!piped.isEmpty());
        if (args.first() != QLatin1String("export-csv")) QCOMPARE(piped.size(), datafile::FileSize);
    }
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(expand(message)), qPrintable(run.err));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (exitCode != 0 || !expanded.contains(it.key()))
            QVERIFY2(state(it.key()) == it.value(), qPrintable(it.key()));
    // nothing left beside the files either
    QCOMPARE(
        QDir(dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
        before.size() - (state(places[QStringLiteral("{NEW}")]) == u"absent" ? 1 : 0));
}

QTEST_GUILESS_MAIN(CliFilesTest)
#include "tst_clifiles.moc"
