/*
 * Writes one template image into many radios through FleetRun, and reports on the terminal while
 * it works. The options are checked and gathered into FleetOptions, the template is opened, and
 * FleetRun's signals drive a local QEventLoop until it finishes. FleetProgress turns port and
 * radio signals into lines on standard error, and a summary line goes to standard output at the
 * end. SIGINT and SIGTERM only bump an atomic counter; a 50 ms timer on the loop turns each new
 * count into a run.stop() call. The exit is 0 only when every radio verified and the log never
 * failed.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "linkrun.h"
#include "verbs.h"

#include "link/fleetrun.h"
#include "model/catalogue.h"
#include "model/fleetimage.h"
#include "model/unitids.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

// How many SIGINT or SIGTERM signals arrived since the last InterruptsCounted was made. It is
// atomic because the handler writes it while the event loop reads it.
std::atomic<int> gInterrupts{0};

// Counting is all that happens in signal context; the messages and the stop come from the timer on
// the event loop.
void onInterrupt(int) {
    ++gInterrupts;
}

// Ctrl+C is the fleet's own while it runs, and ends the program again once it is over,
// whichever way the run ends.
class InterruptsCounted {
public:
    // The count restarts at 0, so interrupts from an earlier run in the same process are not
    // answered again.
    InterruptsCounted() {
        gInterrupts = 0;
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
    }
    // Restores the default action, so Ctrl+C after the run ends the program. It runs on every
    // return once `counted` exists, the failed run.start included.
    ~InterruptsCounted() {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
    InterruptsCounted(const InterruptsCounted&) = delete;
    InterruptsCounted& operator=(const InterruptsCounted&) = delete;
};

// For block 3 of 40 this gives "reading block 3 of 40"; with no block count known it gives the
// bare word.
QString withBlock(const QString& what, const FleetPortStatus& s) {
    return s.blocks > 0 ? QStringLiteral("%1 block %2 of %3").arg(what).arg(s.block).arg(s.blocks)
                        : what;
}

// A Done port with a stopped reason has given up for good, which the text says so the user does
// not wait for it.
QString stateText(const FleetPortStatus& s) {
    switch (s.state) {
    case FleetPortState::WaitingForRadio:
        return QStringLiteral("waiting for a radio");
    case FleetPortState::Reading:
        return withBlock(QStringLiteral("reading"), s);
    case FleetPortState::Writing:
        return withBlock(QStringLiteral("writing"), s);
    case FleetPortState::Verifying:
        return withBlock(QStringLiteral("verifying"), s);
    case FleetPortState::WaitingForQuiet:
        return QStringLiteral("waiting for the radio to go quiet");
    case FleetPortState::Done:
        return s.stopped.isEmpty()
                   ? QStringLiteral("done")
                   : QStringLiteral("stopped: %1; it takes no more radios").arg(s.stopped);
    }
    // Reached only for a state value outside the listed cases, which then shows as an empty text.
    return {};
}

// One line per port and change of state on standard error; the writing is shown by quarters,
// so that several ports at once stay readable in a log as on a terminal.
class FleetProgress {
public:
    // One entry per port, indexed by the port index the run's signals carry.
    explicit FleetProgress(int ports) : shown_(size_t(ports)) {}

    // The quarter is block * 4 / blocks: block 25 of 40 gives 2 and block 40 of 40 gives 4. A line
    // is printed only when the state or the quarter changes, so the many per-block signals give at
    // most five lines per state.
    void changed(const FleetPortStatus& status, int index) {
        Shown& shown = shown_[size_t(index)];
        const int quarter = status.blocks > 0 ? status.block * 4 / status.blocks : 0;
        if (shown.state == status.state && shown.quarter == quarter) return;
        shown.state = status.state;
        shown.quarter = quarter;
        std::fprintf(stderr, "%s: %s\n", qPrintable(status.port), qPrintable(stateText(status)));
        // Flushed at once so each line reaches a log file or pipe as it happens, not when a buffer
        // fills.
        std::fflush(stderr);
    }

    // The serial and ID are shown only when known, giving for example "COM3: serial 1234, ID 101:
    // <result> (12.3 s)", or just the port, result and time.
    void radioEnded(const FleetRadioEnd& end) {
        QStringList who;
        if (!end.row.serial.isEmpty()) who << QStringLiteral("serial ") + end.row.serial;
        if (!end.row.unitId.isEmpty()) who << QStringLiteral("ID ") + end.row.unitId;
        std::fprintf(stderr, "%s: %s%s (%.1f s)\n", qPrintable(end.row.port),
                     qPrintable(who.isEmpty() ? QString() : who.join(u", ") + QStringLiteral(": ")),
                     qPrintable(end.row.result), end.row.seconds);
        std::fflush(stderr);
    }

private:
    // The empty state and quarter -1 match no real status, so the first status of each port always
    // prints.
    struct Shown {
        std::optional<FleetPortState> state;
        int quarter = -1;
    };
    std::vector<Shown> shown_;
};

} // namespace

int runFleet(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the image of TEMPLATE.dat into many radios, on one or more ports at once. Each\n"
        "radio is read first (its backup kept) and refused when its model or band is not the\n"
        "template's; it keeps its own serial number, is written, read back and compared, and\n"
        "gets one row in the log. A radio whose backup cannot be kept is not written (unless\n"
        "--no-backup is given), nor one whose unit ID cannot be recorded; a port whose row\n"
        "cannot be logged takes no more radios. Ctrl+C stops every port cleanly (a radio\n"
        "being written is finished and verified); a second Ctrl+C cuts off at once.\n"
        "Exit: 0 every radio written and verified, 1 any failed or refused, 2 usage error."));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("A serial port: COM3, ttyUSB0, or a device path. May repeat."),
        QStringLiteral("PORT"));
    const QCommandLineOption waitOption(
        QStringLiteral("wait"),
        QStringLiteral("Each port waits for a radio, and after each radio for it to go quiet\n"
                       "(switched off or unplugged) before it takes the next, until stopped."));
    const QCommandLineOption countOption(QStringLiteral("count"),
                                         QStringLiteral("Write N radios in all, then stop."),
                                         QStringLiteral("N"));
    const QCommandLineOption idsOption(
        QStringLiteral("ids"),
        QStringLiteral("Give each radio its own PTT ID (BOT code): a file with one ID per line\n"
                       "(\"BOT EOT\" for both codes), or a range such as 101-199. IDs already in\n"
                       "the log are not given again."),
        QStringLiteral("FILE|RANGE"));
    const QCommandLineOption keepOption(
        QStringLiteral("keep-unknown"),
        QStringLiteral("Each radio keeps its own bytes where the program interprets nothing."));
    const QCommandLineOption noBackupOption(
        QStringLiteral("no-backup"),
        QStringLiteral("Write radios even when their backups cannot be kept."));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("The CSV log; rows are appended."),
                                       QStringLiteral("LOG.csv"));
    parser.addOptions(
        {portOption, waitOption, countOption, idsOption, keepOption, noBackupOption, logOption});
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"),
                                 QStringLiteral("The data file (*.dat) every radio receives."));
    const QString syntax =
        QStringLiteral("fleet TEMPLATE.dat --port PORT [--port PORT ...] [--wait] [--count N] "
                       "[--ids FILE|RANGE] [--keep-unknown] [--no-backup] --log LOG.csv");
    // The checks run in this order: one template, at least one port, no empty port, no port twice
    // and a log file. Each failure is a usage error.
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("Give exactly one template data file."), syntax);
    const QStringList ports = parser.values(portOption);
    if (ports.isEmpty()) return usageError(QStringLiteral("No port given."), syntax);
    for (const QString& port : ports)
        if (port.isEmpty()) return usageError(QStringLiteral("An empty port given."), syntax);
    // A repeated port shrinks the set, so ["COM3", "COM3"] gives a set of 1 against a list of 2.
    if (QSet<QString>(ports.begin(), ports.end()).size() != ports.size())
        return usageError(QStringLiteral("A port is given twice."), syntax);
    if (auto stop = requireValue(parser, logOption, QStringLiteral("No log file given."), syntax))
        return *stop;

    FleetOptions options;
    options.ports = ports;
    options.waitForRadios = parser.isSet(waitOption);
    options.keepUninterpreted = parser.isSet(keepOption);
    options.writeWithoutBackup = parser.isSet(noBackupOption);
    options.logPath = parser.value(logOption);
    options.timings = toolLinkTimings();
    options.baudRate = Catalogue::builtIn().baudRate();
    // toInt fails on text such as "ten" or "5x", and 0 or a negative count is refused too. Without
    // --count, options.count keeps its FleetOptions default.
    if (parser.isSet(countOption)) {
        bool number = false;
        options.count = parser.value(countOption).toInt(&number);
        if (!number || options.count <= 0)
            return usageError(QStringLiteral("--count takes a number of radios above 0."), syntax);
    }
    if (parser.isSet(idsOption)) {
        const QString ids = parser.value(idsOption);
        // An existing path is accepted as it stands. Otherwise the value must be two numbers
        // joined by a dash, with spaces allowed, such as " 101 - 199 ". The same string then goes
        // to loadUnitIds in both cases.
        if (!QFileInfo::exists(ids) &&
            !QRegularExpression(QStringLiteral(R"(^\s*\d+\s*-\s*\d+\s*$)")).match(ids).hasMatch())
            return usageError(
                QStringLiteral("--ids: %1 is neither a file nor a range such as 101-199.").arg(ids),
                syntax);
        const UnitIdList list = loadUnitIds(ids);
        // A list that passes the shape check but cannot be loaded is a failure of the run, not a
        // usage error.
        if (!list.ok()) {
            printError(QStringLiteral("--ids: %1").arg(list.error));
            return exitcode::Failure;
        }
        options.handOutUnitIds = true;
        options.unitIds = list.ids;
    }

    RadioData fleetTemplate;
    const QString templatePath = parser.positionalArguments().first();
    // The template is read only after every option has passed, so a usage error never touches the
    // file.
    if (!openVerbDataFile(fleetTemplate, templatePath)) return exitcode::Failure;
    options.templateName = QDir::toNativeSeparators(QFileInfo(templatePath).absoluteFilePath());
    // These are warnings only: the run still goes ahead and hands out the IDs.
    if (options.handOutUnitIds) {
        // the IDs are written all the same; the user learns before the first radio that the
        // radios will not send them
        const UnitIdReach reach = unitIdsReach(fleetTemplate);
        if (reach.noChannelWithPttId)
            printError(QStringLiteral(
                "Warning: no channel of the template has PTT ID on, so the radios will never "
                "send their unit IDs. Turn PTT ID on for the channels that should send it "
                "(k904-cli set TEMPLATE.dat ch1.pttId=On)."));
        if (reach.modeSendsNoBot)
            printError(QStringLiteral(
                "Warning: the template's PTT ID mode is EOT, which sends no code at the start "
                "of a transmission, so the radios will never send their unit IDs. Set it to "
                "BOT or BOTH (k904-cli set TEMPLATE.dat pttIdMode=BOT)."));
    }

    // All signals are connected before run.start, so anything the run emits while starting already
    // reaches its handler.
    FleetRun run(fleetTemplate, options);
    FleetProgress progress(int(ports.size()));
    QEventLoop loop;
    QObject::connect(
        &run, &FleetRun::portChanged, &loop,
        [&](int index, const FleetPortStatus& status) { progress.changed(status, index); });
    QObject::connect(&run, &FleetRun::radioEnded, &loop,
                     [&](int, const FleetRadioEnd& end) { progress.radioEnded(end); });
    // A single log failure is enough to make the exit code 1, even when every radio verified.
    bool logFailed = false;
    QObject::connect(&run, &FleetRun::logFailed, &loop, [&](const QString& error) {
        logFailed = true;
        printError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(options.logPath), error));
    });
    QObject::connect(&run, &FleetRun::finished, &loop, &QEventLoop::quit);

    // Ctrl+C is noticed on the event loop, never inside the signal handler
    const InterruptsCounted counted;
    // How many of the interrupts counted in gInterrupts have already been answered.
    int interruptsHandled = 0;
    QTimer interrupts;
    QObject::connect(&interrupts, &QTimer::timeout, &loop, [&] {
        // Catches up on every new interrupt in one tick. The first one prints the stopping message
        // and any later one "Cutting off", each followed by run.stop(), so two quick Ctrl+C still
        // make two calls.
        for (; interruptsHandled < gInterrupts; ++interruptsHandled) {
            printError(interruptsHandled == 0
                           ? QStringLiteral("Stopping: radios being written are finished first "
                                            "(Ctrl+C again to cut off).")
                           : QStringLiteral("Cutting off."));
            run.stop();
        }
    });
    // Polls every 50 ms, which is how soon a Ctrl+C is answered.
    interrupts.start(50);

    QString error, lostRows;
    // On failure nothing has run and the error text is printed; leaving here also restores the
    // signal handlers through `counted`.
    if (!run.start(&error, &lostRows)) {
        printError(error);
        return exitcode::Failure;
    }
    if (!lostRows.isEmpty())
        printError(QStringLiteral("Unit IDs taken in an earlier run by radios whose rows never "
                                  "reached the log: %1. The log now names them; they are not "
                                  "given again.")
                       .arg(lostRows));
    // A run that already finished during start has emitted finished before the loop existed, and
    // quit does not carry over to a later exec. Skipping exec then keeps the tool from waiting
    // forever.
    if (run.isRunning()) loop.exec();

    // The summary is printed on every way out of the loop, a stopped run included.
    const FleetCounters c = run.counters();
    std::printf("Written and verified: %d, failed: %d, refused: %d. Log: %s\n", c.done, c.failed,
                c.refused, qPrintable(QDir::toNativeSeparators(options.logPath)));
    return run.allVerified() && !logFailed ? exitcode::Ok : exitcode::Failure;
}
