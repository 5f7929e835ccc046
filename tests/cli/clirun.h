#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Runs the command-line tool and collects what it said. Its data folder (where the backups
// of reads go) is a temporary folder of the test, never the user's own.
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

inline Run cli(const QStringList& args, LinkWaits waits = LinkWaits::Short) {
    QProcess p;
    p.setProcessEnvironment(cliEnvironment(waits));
    p.start(QStringLiteral(K904_BIN_DIR "/k904-cli"), args);
    if (!p.waitForFinished(30000)) return {};
    return {p.exitCode(), p.readAllStandardOutput(),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// A data folder of its own where the backups cannot be kept: a file stands where their
// folder would be. Returns that folder's path.
inline QString blockBackups(const QTemporaryDir& dataHome) {
    QDir(dataHome.path()).mkpath(QStringLiteral("K-904"));
    QFile blocker(dataHome.filePath(QStringLiteral("K-904/backups")));
    blocker.open(QIODevice::WriteOnly);
    return blocker.fileName();
}

// The tool with `dataHome` as its data folder.
inline Run cliIn(const QString& dataHome, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = cliEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(K904_BIN_DIR "/k904-cli"), args);
    if (!p.waitForFinished(30000)) return {};
    return {p.exitCode(), p.readAllStandardOutput(),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
