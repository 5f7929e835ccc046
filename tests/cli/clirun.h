#pragma once

#include "cli/commandline.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

// Runs the command-line tool and collects what it said. Its data folder (where the backups
// of reads go) is a temporary folder of the test, never the user's own.
//
// cli() runs the verbs in the test's own process, as the tool's main() does once it has its
// application object: starting the sanitized program for every case would cost far more
// than the case. cliProcess() starts the real program, for what only a process shows: exit
// codes through a pipe, its standard output on a device or a closed pipe, a file size
// limit, signals, runs side by side, and print, whose pages need a GUI application.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline const QTemporaryDir& cliDataHome() {
    static QTemporaryDir home;
    return home;
}

inline QString cliBackupFolder() {
    return cliDataHome().filePath(QStringLiteral("K-904/backups"));
}

// How long the tool waits on the radio. Most runs halve every wait, as the window tests do
// (fastTimings), and talk to a virtual radio quiet after FastRadioQuietMs; one run keeps the
// waits real radios need.
enum class LinkWaits { Short, Real };

inline QProcessEnvironment cliEnvironment(LinkWaits waits = LinkWaits::Short) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome().path());
    if (waits == LinkWaits::Short)
        env.insert(QStringLiteral("K904_LINK_TIMING_SCALE"), QStringLiteral("0.5"));
    else
        env.remove(QStringLiteral("K904_LINK_TIMING_SCALE"));
    return env;
}

// The real program, with `env` as its environment.
inline Run cliProcess(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(K904_BIN_DIR "/k904-cli"), args);
    if (!p.waitForFinished(30000)) return {};
    return {p.exitCode(), p.readAllStandardOutput(),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

inline Run cliProcess(const QStringList& args, LinkWaits waits = LinkWaits::Short) {
    return cliProcess(args, cliEnvironment(waits));
}

// An environment variable as a run of the tool sees it, put back as it was afterwards.
class CliVariable {
public:
    CliVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name),
          before_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~CliVariable() { set(before_); }
    CliVariable(const CliVariable&) = delete;
    CliVariable& operator=(const CliVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> before_;
};

// What is written to a standard stream of this process while it lives, kept in a file of
// its own; the verbs print through the C streams and the descriptors under them.
class CliCapture {
public:
    explicit CliCapture(FILE* stream) : stream_(stream), file_(std::tmpfile()) {
        std::fflush(stream_);
        if (!file_) return;
        saved_ = ::dup(::fileno(stream_));
        ::dup2(::fileno(file_), ::fileno(stream_));
    }
    ~CliCapture() {
        take();
        if (file_) std::fclose(file_);
    }
    CliCapture(const CliCapture&) = delete;
    CliCapture& operator=(const CliCapture&) = delete;

    // Puts the stream back and returns what it was given meanwhile.
    QByteArray take() {
        if (saved_ < 0) return {};
        std::fflush(stream_);
        ::dup2(saved_, ::fileno(stream_));
        ::close(saved_);
        saved_ = -1;
        // a failure the tool met is its own, not the test's
        std::clearerr(stream_);
        QByteArray written;
        std::rewind(file_);
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;)
            written.append(chunk, qsizetype(got));
        return written;
    }

private:
    FILE* stream_;
    FILE* file_;
    int saved_ = -1;
};

// Qt's own warnings go to standard error as the tool's would, not into the test's log.
class CliMessages {
public:
    CliMessages() : before_(qInstallMessageHandler(print)) {}
    ~CliMessages() { qInstallMessageHandler(before_); }
    CliMessages(const CliMessages&) = delete;
    CliMessages& operator=(const CliMessages&) = delete;

private:
    static void print(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
    QtMessageHandler before_;
};

// The tool's verbs in this process, with `dataHome` as the data folder.
inline Run cliIn(const QString& dataHome, const QStringList& args,
                 LinkWaits waits = LinkWaits::Short) {
    const CliVariable home("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const CliVariable scale("K904_LINK_TIMING_SCALE",
                            waits == LinkWaits::Short ? std::optional(QByteArray("0.5"))
                                                      : std::nullopt);
    CliCapture out(stdout);
    CliCapture err(stderr);
    const CliMessages messages;
    Run run;
    run.exitCode = runCommandLine(QStringList{QStringLiteral(K904_BIN_DIR "/k904-cli")} + args,
                                  QStringLiteral(K904_BIN_DIR "/"));
    run.out = out.take();
    run.err = QString::fromLocal8Bit(err.take());
    return run;
}

inline Run cli(const QStringList& args, LinkWaits waits = LinkWaits::Short) {
    return cliIn(cliDataHome().path(), args, waits);
}

// A data folder of its own where the backups cannot be kept: a file stands where their
// folder would be. Returns that folder's path.
inline QString blockBackups(const QTemporaryDir& dataHome) {
    QDir(dataHome.path()).mkpath(QStringLiteral("K-904"));
    QFile blocker(dataHome.filePath(QStringLiteral("K-904/backups")));
    blocker.open(QIODevice::WriteOnly);
    return blocker.fileName();
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
