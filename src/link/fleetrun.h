#pragma once

#include "fleetoptions.h"
#include "fleetport.h"
#include "fleetquota.h"

#include "model/radiodata.h"

#include <QObject>
#include <memory>
#include <vector>

// What a fleet run has done so far.
struct FleetCounters {
    int done = 0;    // written and verified
    int failed = 0;  // failed, interrupted, or a port that could not be opened
    int refused = 0; // of another model or band
    bool operator==(const FleetCounters&) const = default;
};
Q_DECLARE_METATYPE(FleetCounters)

// One template written into many radios over several ports at once: owns the ports, the
// share of radios and unit IDs they draw from, the counters and the log. Every radio that
// ends is a row in the log, and a port whose row cannot be written takes no more radios;
// a window shows one row per port from portChanged(), and the command-line tool one line.
//
//   FleetRun run(templateData, options);
//   connect(&run, &FleetRun::portChanged, ...);    // index into Ports(), its status
//   connect(&run, &FleetRun::finished, ...);       // every port is done
//   if (!run.start(&error)) ...                     // the log could not be read
//   run.stop();                                     // the Stop button, Ctrl+C
class FleetRun : public QObject {
    Q_OBJECT
public:
    // `fleetTemplate` is copied: the document may change while the run goes on.
    FleetRun(const RadioData& fleetTemplate, const FleetOptions& options,
             QObject* parent = nullptr);
    ~FleetRun() override;

    // Reads the unit IDs already in the log and starts every port. IDs taken for radios
    // whose rows never reached the log (takenUnitIds) get a row of their own first, and
    // `note` lists them. False, with `error` set, when the log exists but cannot be read,
    // or cannot take those rows; nothing is started then.
    bool start(QString* error = nullptr, QString* note = nullptr);
    // The first Stop ends every port cleanly (a radio being written is finished and
    // verified); a second one aborts.
    void stop();
    void abort();
    bool isRunning() const { return running_; }
    bool isStopping() const { return stops_ > 0; }

    const FleetOptions& options() const { return options_; }
    FleetCounters counters() const { return counters_; }
    int portCount() const { return int(ports_.size()); }
    const FleetPortStatus& portStatus(int index) const { return ports_[size_t(index)]->status(); }
    // Every radio written and verified, none failed or refused.
    bool allVerified() const { return counters_.failed == 0 && counters_.refused == 0; }

Q_SIGNALS:
    void portChanged(int index, const FleetPortStatus& status);
    // A radio ended on port `index`; its row is in the log (unless logFailed came).
    void radioEnded(int index, const FleetRadioEnd& end);
    void countersChanged(const FleetCounters& counters);
    // The row could not be appended: the log and the system's reason. The port that ended
    // the radio takes no more.
    void logFailed(const QString& error);
    void finished();

private:
    void radioEndedOn(int index, const FleetRadioEnd& end);
    void portDone();
    QString logLostRows(QSet<QString>& given, QString* note);

    RadioData template_;
    FleetOptions options_;
    std::unique_ptr<FleetQuota> quota_;
    std::vector<std::unique_ptr<FleetPort>> ports_;
    FleetCounters counters_;
    bool running_ = false;
    int stops_ = 0;
};
