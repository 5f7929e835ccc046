// Times a fleet run of three virtual radios at once against one radio alone, all paced at
// 9600 baud 8N2, and prints the ratio. Each port has its own line and exchange on the one
// event loop, so three radios should take hardly longer than one.

#include "link/fleetrun.h"
#include "model/catalogue.h"
#include "model/imagedefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Radio {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString port;
};

Radio startRadio(const QString& serial) {
    Radio radio;
    radio.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    radio.process->start(QStringLiteral(K904_BIN_DIR "/k904-radio-sim"),
                         {QStringLiteral("--wire"), QStringLiteral("--serial"), serial});
    if (!radio.process->waitForStarted(5000)) return radio;
    while (!radio.process->canReadLine() && radio.process->waitForReadyRead(5000)) {
    }
    radio.port = QString::fromLocal8Bit(radio.process->readLine()).trimmed();
    return radio;
}

// Milliseconds for the run to write and verify a radio on each port; negative on failure.
double timeRun(const RadioData& data, const QStringList& ports, const QString& log) {
    FleetOptions options;
    options.ports = ports;
    options.logPath = log;
    FleetRun run(data, options);
    QEventLoop loop;
    QObject::connect(&run, &FleetRun::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    if (!run.start()) return -1;
    if (run.isRunning()) loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    return run.counters().done == ports.size() ? ms : -1;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    // the backups of the check reads go to a folder of the benchmark's own
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());

    std::vector<Radio> radios;
    QStringList ports;
    for (const char* serial : {"BENCH1", "BENCH2", "BENCH3"}) {
        radios.push_back(startRadio(QString::fromLatin1(serial)));
        if (radios.back().port.isEmpty()) {
            std::fprintf(stderr, "cannot start the virtual radio\n");
            return 1;
        }
        ports << radios.back().port;
    }
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime::currentDateTime());

    std::printf("three virtual radios paced at 9600 baud 8N2; each radio is read, written and "
                "read back\n");
    QList<double> ones, threes;
    for (int i = 0; i < rounds; ++i) {
        const QString log = dir.filePath(QStringLiteral("log%1.csv").arg(i));
        const double one = timeRun(data, ports.mid(0, 1), log);
        const double three = timeRun(data, ports, log);
        if (one < 0 || three < 0) {
            std::fprintf(stderr, "round %d failed\n", i + 1);
            return 1;
        }
        ones << one;
        threes << three;
        std::printf("round %d: one radio %7.1f ms   three at once %7.1f ms   ratio %.3f\n", i + 1,
                    one, three, three / one);
    }
    std::printf("median: one radio %.1f ms, three at once %.1f ms, ratio %.3f (goal under 1.2)\n",
                median(ones), median(threes), median(threes) / median(ones));
    for (Radio& radio : radios) {
        radio.process->terminate();
        radio.process->waitForFinished(3000);
    }
    return 0;
}
