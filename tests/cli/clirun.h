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

inline const QTemporaryDir& CliDataHome() {
    static QTemporaryDir home;
    return home;
}

inline QString CliBackupFolder() {
    return CliDataHome().filePath(QStringLiteral("K-904/backups"));
}

inline Run cli(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), CliDataHome().path());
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
