#pragma once

#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/radiodata.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The virtual radio as a process on its own pseudo-terminal, for as long as the object
// lives. It starts from `image`, and dumps its image to dumpPath() after each exchange.
// `quietMs`: the silence after which it forgets a half-done exchange; shorter than the
// program's pause before a read starts over, or that restart meets a radio still busy.
class SimRadio {
public:
    SimRadio(const Image& image, const QStringList& options, int quietMs = 400) {
        RadioData data;
        data.model = Catalogue::builtIn().firstModel();
        data.image = image;
        const QString imagePath = dir_.filePath(QStringLiteral("radio.dat"));
        writeDataFile(data, imagePath, QDateTime::currentDateTime());
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(K904_BIN_DIR "/k904-radio-sim"),
                       QStringList{"--image", imagePath, "--dump", dumpPath(), "--quiet",
                                   QString::number(quietMs)} +
                           options);
        if (!process_.waitForStarted(5000)) return;
        while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
        }
        path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimRadio() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(1000);
    }

    QString path() const { return path_; }
    QString dumpPath() const { return dir_.filePath(QStringLiteral("dump.dat")); }
    bool running() const { return process_.state() == QProcess::Running; }
    // The image of the last dump, bytes as the radio holds them.
    QByteArray dumped() const {
        QFile f(dumpPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().mid(datafile::HeaderSize, addr::ImageSize);
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString path_;
};
