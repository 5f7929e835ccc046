#pragma once

#include "fleetoptions.h"
#include "fleetquota.h"
#include "writepipeline.h"

#include "model/fleetlog.h"
#include "model/radiodata.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

enum class FleetPortState {
    WaitingForRadio, // offering the opening frame until a radio answers
    Reading,         // reading the radio (its backup, model, band and serial)
    Writing,         // writing block `block` of `blocks`
    Verifying,       // reading the radio back
    WaitingForQuiet, // the radio is done; waiting for it to be switched off or unplugged
    Done,            // the port takes no more radios
};

// How one radio ended.
struct FleetRadioEnd {
    enum Kind {
        Verified,
        Refused,
        Failed,
        Interrupted, // cut off while being written: it holds part of the template
        NotVerified, // cut off after the write, before the read-back was compared
        Stopped,     // stopped before anything was written
    };
    Kind kind = Failed;
    FleetLogRow row;
};

// The log's words for an end (fleetresult): always the built-in English, whatever language
// the user reads. `reason` follows "failed: ".
QString fleetLogResult(FleetRadioEnd::Kind kind, const QString& reason = {});

// What a port shows: its row in the fleet window, its line on the command line.
struct FleetPortStatus {
    QString port;
    FleetPortState state = FleetPortState::WaitingForRadio;
    int block = 0; // of the transfer under way
    int blocks = 0;
    QString serial; // the radio on the port, once read
    QString unitId; // the ID it gets or got
    // How the last radio that ended did; none before the first. The windows word it in the
    // user's language; the log keeps its English words (fleetLogResult).
    std::optional<FleetRadioEnd::Kind> lastEnd;
    QString lastFailure; // for a radio that failed: what went wrong, in the run's language
    QString stopped;     // why the port took no more radios before its work was done
    int radios = 0;      // radios this port has ended, whatever the result
};

// One port of a fleet run, on the event loop with a serial line and an exchange of its own,
// so that a radio that fails or stalls on one port holds up no other. For each radio: read
// it (keeping its backup), refuse it when its model or band is not the template's, write
// the template with the radio's own serial number (fleetImageFor) and unit ID, read it
// back and compare. A radio whose backup cannot be kept is not written (unless the run
// says so) and ends the port: the next would fare no better. Without waiting the port
// takes the radio on its cable and is done; waiting, it offers the opening frame about
// once a second until a radio answers, and after each radio waits until that one stops
// answering before it takes the next.
//
// stop(): a waiting port stops at once, a reading one stops without writing, a writing one
// finishes and verifies. abort(): cuts off at once; a radio cut off mid-write is reported
// as interrupted.
class FleetPort : public QObject {
    Q_OBJECT
public:
    // `fleetTemplate` and `quota` must outlive the port.
    FleetPort(const QString& port, const RadioData& fleetTemplate, const FleetOptions& options,
              FleetQuota& quota, QObject* parent = nullptr);
    ~FleetPort() override;

    void start();
    void stop();
    // stop(), for a reason the user must hear of (`why`, into status().stopped): the log
    // cannot take the port's rows, for one.
    void stopTaking(const QString& why);
    void abort();
    const FleetPortStatus& status() const { return status_; }
    bool isDone() const { return status_.state == FleetPortState::Done; }

    // Missed probes after which a programmed radio counts as gone: a radio busy restarting
    // after its write must not be taken for the next one.
    static constexpr int QuietProbes = 2;

Q_SIGNALS:
    void statusChanged(const FleetPortStatus& status);
    // A radio ended: the row for the log.
    void radioEnded(const FleetRadioEnd& end);
    // The port takes no more radios.
    void done();

private:
    void probe();
    void probeLater();
    void probed(const LinkResult& result);
    void takeRadio();
    void radioFinished(const LinkResult& result);
    bool prepareWrite(const Image& radioImage, const QString& modelCode);
    // `reason`: what went wrong, in the log's English; `shownFailure`: the same in the
    // language of the run's messages (the English when not given).
    void endRadio(FleetRadioEnd::Kind kind, const QString& reason = {},
                  const QString& shownFailure = {});
    QString shownFailure(const LinkResult& result) const;
    void afterRadio();
    void finish();
    void setState(FleetPortState state);
    void stepStarted(WritePipeline::Step step);

    const RadioData& template_;
    FleetOptions options_;
    FleetQuota& quota_;
    RadioData radio_; // what the pipeline writes: the template made this radio's own
    WritePipeline pipeline_;
    FleetPortStatus status_;
    QTimer nextProbe_;
    QElapsedTimer radioClock_;
    QElapsedTimer probeClock_;
    FleetLogRow row_;
    UnitId unitId_;
    bool opening_ = false;
    bool probing_ = false;
    bool holdsShare_ = false;
    bool writeBegun_ = false; // the radio may hold its unit ID
    bool written_ = false;    // the write completed; the verify is under way
    bool sameRadio_ = false;
    bool stopping_ = false;
    bool aborting_ = false;
    QString stopReason_;
    QString notTaken_; // why the radio's unit ID could not be recorded as taken
    int missedProbes_ = 0;
    QString lastSerial_; // the radio just written, so that it is not taken again
};
Q_DECLARE_METATYPE(FleetPortStatus)
Q_DECLARE_METATYPE(FleetRadioEnd)
