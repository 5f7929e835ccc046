/*
 * Runs a fleet. start() reads which listed unit IDs the log records as given, logs rows for IDs
 * taken without one, builds the shared FleetQuota and one FleetPort per port name, and starts
 * them. Each port's status and ended radios are passed on with its index. radioEndedOn() counts
 * results, appends rows to the log and stops a port whose row cannot be written. A second stop()
 * becomes abort(), and finished is emitted once every port is done.
 */
#include "fleetrun.h"

#include "model/fleetlog.h"

#include <QDir>
#include <QTimer>

FleetRun::FleetRun(const RadioData& fleetTemplate, const FleetOptions& options, QObject* parent)
    : QObject(parent), template_(fleetTemplate), options_(options) {
    qRegisterMetaType<FleetCounters>();
}

FleetRun::~FleetRun() = default;

bool FleetRun::start(QString* error, QString* note) {
    if (running_) return true;
    // only IDs this run may hand out are looked for: memory does not grow with the log
    QSet<QString> listed;
    if (options_.handOutUnitIds)
        for (const UnitId& id : options_.unitIds)
            listed.insert(id.bot);
    QString logError;
    // Only IDs this run may hand out are looked for. The set is empty when IDs are not handed out.
    QSet<QString> given = givenUnitIds(options_.logPath, &logError, &listed);
    if (logError.isEmpty() && options_.handOutUnitIds && !options_.logPath.isEmpty())
        logError = logLostRows(given, note);
    if (!logError.isEmpty()) {
        if (error) *error = logError;
        return false;
    }
    // The pool leaves out every ID the log records as given, including those logLostRows() has
    // just added.
    UnitIdPool pool = options_.handOutUnitIds ? UnitIdPool(options_.unitIds, given) : UnitIdPool();
    quota_ = std::make_unique<FleetQuota>(options_.count, std::move(pool));
    ports_.clear();
    counters_ = {};
    stops_ = 0;
    for (const QString& name : options_.ports) {
        auto port = std::make_unique<FleetPort>(name, template_, options_, *quota_);
        // Taken before push_back, so it equals the port's position in ports_, which the forwarded
        // signals report.
        const int index = int(ports_.size());
        connect(
            port.get(), &FleetPort::statusChanged, this,
            [this, index](const FleetPortStatus& status) { Q_EMIT portChanged(index, status); });
        connect(port.get(), &FleetPort::radioEnded, this,
                [this, index](const FleetRadioEnd& end) { radioEndedOn(index, end); });
        connect(port.get(), &FleetPort::done, this, &FleetRun::portDone);
        ports_.push_back(std::move(port));
    }
    running_ = true;
    for (auto& port : ports_)
        port->start();
    // every port may have ended at once (none could be opened, nothing left to do)
    portDone();
    return true;
}

QString FleetRun::logLostRows(QSet<QString>& given, QString* note) {
    QSet<QString> listed;
    for (const UnitId& id : options_.unitIds)
        listed.insert(id.bot);
    QString error;
    QStringList lost;
    for (const QString& id : takenUnitIds(options_.logPath, &error, &listed))
        if (!given.contains(id.section(u' ', 0, 0, QString::SectionSkipEmpty))) lost << id;
    if (!error.isEmpty()) return error;
    // Each lost ID gets a RowLost row and joins the given set, so the pool will not hand it out.
    // If the row for B of A, B, C cannot be appended, the error names B and C, and start() fails.
    for (int i = 0; i < lost.size(); ++i) {
        // a radio may hold this ID though the log does not say so: from now on it does
        FleetLogRow row;
        row.when = QDateTime::currentDateTime();
        row.unitId = lost[i];
        row.result = QString::fromLatin1(fleetresult::RowLost);
        row.templateFile = options_.templateName;
        if (const QString why = appendFleetLog(options_.logPath, row); !why.isEmpty())
            return QStringLiteral("%1: %2. Radios may hold the unit IDs %3 without a row in "
                                  "the log; nothing is written until the log can take them.")
                .arg(QDir::toNativeSeparators(options_.logPath), why,
                     lost.mid(i).join(QStringLiteral(", ")));
        given.insert(lost[i].section(u' ', 0, 0, QString::SectionSkipEmpty));
    }
    if (note && !lost.isEmpty()) *note = lost.join(QStringLiteral(", "));
    return {};
}

void FleetRun::stop() {
    if (!running_) return;
    // The first call lets ports finish their radios; any later call cuts them off.
    if (++stops_ > 1) {
        abort();
        return;
    }
    for (auto& port : ports_)
        port->stop();
}

void FleetRun::abort() {
    if (!running_) return;
    // Ensures a later stop() goes straight to abort().
    stops_ = std::max(stops_, 2);
    for (auto& port : ports_)
        port->abort();
}

void FleetRun::radioEndedOn(int index, const FleetRadioEnd& end) {
    // Interrupted and NotVerified count as failures; Stopped counts nowhere.
    switch (end.kind) {
    case FleetRadioEnd::Verified:
        ++counters_.done;
        break;
    case FleetRadioEnd::Refused:
        ++counters_.refused;
        break;
    case FleetRadioEnd::Failed:
    case FleetRadioEnd::Interrupted:
    case FleetRadioEnd::NotVerified:
        ++counters_.failed;
        break;
    case FleetRadioEnd::Stopped:
        break;
    }
    FleetLogRow row = end.row;
    row.templateFile = options_.templateName;
    if (!options_.logPath.isEmpty())
        if (const QString error = appendFleetLog(options_.logPath, row); !error.isEmpty()) {
            // a radio written now would be on record nowhere
            const QString log = QDir::toNativeSeparators(options_.logPath);
            // Only the port whose row was lost stops taking radios; the others go on.
            ports_[size_t(index)]->stopTaking(
                QStringLiteral("the log %1 cannot be written (%2)").arg(log, error));
            Q_EMIT logFailed(QStringLiteral("%1: %2").arg(log, error));
        }
    Q_EMIT radioEnded(index, {end.kind, row});
    Q_EMIT countersChanged(counters_);
}

void FleetRun::portDone() {
    if (!running_) return;
    for (const auto& port : ports_)
        if (!port->isDone()) return;
    // Cleared before the deferred signal, so later portDone() calls return at once.
    running_ = false;
    // after the port's own handlers have unwound: the slot may delete the run
    QTimer::singleShot(0, this, &FleetRun::finished);
}
