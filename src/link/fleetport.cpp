/*
 * Drives one serial port of a fleet run through probing, reading, writing and verifying radios,
 * all on the event loop. The constructor wires the WritePipeline's signals to handlers, and the
 * pipeline's finished result goes to probed() while probing_ is set and to radioFinished()
 * otherwise. takeRadio() asks the shared FleetQuota for a share before each radio, and endRadio()
 * settles that share and emits the log row. afterRadio() then either finishes the port or waits
 * for quiet and probes again. Flags such as stopping_, aborting_, holdsShare_ and writeBegun_
 * carry decisions between these asynchronous steps, and finish() ends the port once, guarded by
 * isDone().
 */
#include "fleetport.h"

#include "probeexchange.h"

#include "i18n/language.h"
#include "model/fleetimage.h"
#include "model/writecheck.h"

namespace {

// No message waits for the user to look at the radio: a port that found no radio offers
// the opening frame again at once.
LinkTimings fleetTimings(LinkTimings timings) {
    timings.noAnswerMessageDelay = 1;
    return timings;
}

// The log keeps what went wrong, not the request to check the cable above it.
QString failureText(const LinkResult& result, const Language& language = Language()) {
    const QStringList lines = linkResultText(language, result).split(u'\n');
    // a backup that could not be kept is what went wrong itself
    if (result.kind == LinkResult::BackupFailed) return lines.join(u' ');
    // The first line is dropped only when there are several. For a three-line text A, B, C the log
    // gets "A"-less "B C"; a one-line text is kept whole; an empty text splits into one empty line
    // and gives an empty string.
    return lines.size() > 1 ? lines.mid(1).join(u' ') : lines.value(0);
}

} // namespace

// Only Failed carries the reason. Stopped leaves the switch and reaches the final return, as does
// any value outside the enum.
QString fleetLogResult(FleetRadioEnd::Kind kind, const QString& reason) {
    switch (kind) {
    case FleetRadioEnd::Verified:
        return QString::fromLatin1(fleetresult::Verified);
    case FleetRadioEnd::Refused:
        return QString::fromLatin1(fleetresult::Refused);
    case FleetRadioEnd::Failed:
        return QString::fromLatin1(fleetresult::Failed) + reason;
    case FleetRadioEnd::Interrupted:
        return QString::fromLatin1(fleetresult::Interrupted);
    case FleetRadioEnd::NotVerified:
        return QString::fromLatin1(fleetresult::NotVerified);
    case FleetRadioEnd::Stopped:
        break;
    }
    return QString::fromLatin1(fleetresult::StoppedBeforeWriting);
}

// radio_ starts as a copy of the template and is declared before pipeline_, so it exists when the
// pipeline is given it; prepareWrite() later replaces radio_.image with this radio's own image.
FleetPort::FleetPort(const QString& port, const RadioData& fleetTemplate,
                     const FleetOptions& options, FleetQuota& quota, QObject* parent)
    : QObject(parent), template_(fleetTemplate), options_(options), quota_(quota),
      radio_(fleetTemplate),
      pipeline_(radio_, LinkSettings{port, options.baudRate, fleetTimings(options.timings),
                                     options.makeLine}) {
    // Registered so that both types can be carried by queued signal connections.
    qRegisterMetaType<FleetPortStatus>();
    qRegisterMetaType<FleetRadioEnd>();
    status_.port = port;
    pipeline_.setOptions(WriteOptions{}); // verified, and each radio keeps its serial number
    // The BackupResult is not looked at: whether a radio without a kept backup is written depends
    // only on the run's option.
    pipeline_.confirmNoBackup = [this](const BackupResult&) { return options_.writeWithoutBackup; };
    // A false return keeps the radio from being written; radioFinished() reads a Cancelled result
    // together with notTaken_ or sameRadio_ as the outcome of such a refusal.
    pipeline_.beforeWrite = [this](const Image& image, const QString& code) {
        return prepareWrite(image, code);
    };
    nextProbe_.setSingleShot(true);
    // The same timer serves both modes: waiting ports probe again, and other ports retry
    // takeRadio() after a NotNow grant.
    connect(&nextProbe_, &QTimer::timeout, this,
            [this] { options_.waitForRadios ? probe() : takeRadio(); });
    connect(&pipeline_, &WritePipeline::stepStarted, this, &FleetPort::stepStarted);
    connect(&pipeline_, &LinkRunner::progress, this, [this](int done, int total) {
        // Progress from a probe and reports without a total are ignored, so the block counts only
        // ever describe reading, writing or verifying a radio.
        if (probing_ || total <= 0) return;
        status_.block = done;
        status_.blocks = total;
        Q_EMIT statusChanged(status_);
    });
    connect(&pipeline_, &WritePipeline::radioIdentified, this,
            [this](const QString& code, const Image& image) {
                // prepareWrite() compares row_.serial with lastSerial_, so the same-radio check
                // depends on this identification arriving before the write is prepared.
                const RadioIdentity radio = identityOfRadio(code, image);
                row_.model = radio.model;
                row_.band = radio.band;
                row_.serial = status_.serial = radio.serial;
                Q_EMIT statusChanged(status_);
            });
    connect(&pipeline_, &WritePipeline::backupKept, this, [this](const BackupResult& backup) {
        row_.backupFile = backup.ok() ? backup.path : QStringLiteral("not kept: ") + backup.error;
    });
    // Lets abort() tell a radio cut off during the verify (NotVerified) from one cut off mid-write
    // (Interrupted).
    connect(&pipeline_, &WritePipeline::written, this, [this] { written_ = true; });
    connect(&pipeline_, &WritePipeline::declined, this, [this] {
        endRadio(FleetRadioEnd::Refused);
        afterRadio();
    });
    connect(&pipeline_, &LinkRunner::finished, this, [this](const LinkResult& result) {
        // a cancel asked for from inside the pipeline's own handling comes back after abort()
        // has ended the port
        if (isDone()) return;
        if (probing_)
            probed(result);
        else
            radioFinished(result);
    });
}

FleetPort::~FleetPort() = default;

void FleetPort::start() {
    // a port that cannot be opened has reported through radioFinished() already
    opening_ = true;
    const bool opened = pipeline_.open();
    opening_ = false;
    if (!opened) return;
    if (options_.waitForRadios) {
        setState(FleetPortState::WaitingForRadio);
        probe();
    } else {
        takeRadio();
    }
}

void FleetPort::stop() {
    if (isDone()) return;
    stopping_ = true;
    // Only the waiting states act here. In the others, stopping_ is read later by prepareWrite(),
    // radioFinished(), afterRadio() or takeRadio().
    switch (status_.state) {
    case FleetPortState::WaitingForRadio:
    case FleetPortState::WaitingForQuiet:
        nextProbe_.stop();
        if (probing_)
            pipeline_.cancel(); // its result ends the port
        else
            finish();
        break;
    default:
        // reading: prepareWrite() lets nothing be written; writing: the radio is finished
        // and verified first
        break;
    }
}

void FleetPort::stopTaking(const QString& why) {
    if (isDone()) return;
    stopReason_ = why;
    stop();
}

void FleetPort::abort() {
    if (isDone()) return;
    // A radio is cut off here and its end is decided from writeBegun_ and written_. For example,
    // writeBegun_ true and written_ false gives Interrupted. finish() then marks the port Done, so
    // the cancelled result that comes back is ignored by the finished handler.
    stopping_ = aborting_ = true;
    nextProbe_.stop();
    if (probing_ || holdsShare_) pipeline_.cancel();
    if (holdsShare_) {
        if (!writeBegun_)
            endRadio(FleetRadioEnd::Stopped);
        else
            endRadio(written_ ? FleetRadioEnd::NotVerified : FleetRadioEnd::Interrupted);
    }
    finish();
}

void FleetPort::probe() {
    // In WaitingForQuiet the probe still runs when the quota is exhausted, so the last radio can
    // still be seen to leave.
    if (stopping_ || (status_.state == FleetPortState::WaitingForRadio && quota_.exhausted())) {
        finish();
        return;
    }
    probing_ = true;
    // probeLater() subtracts the time spent in this exchange from the pause before the next one.
    probeClock_.start();
    pipeline_.startProbe();
}

void FleetPort::probeLater() {
    // a gentle pace: one opening frame about every second, whatever the radio answered
    const LinkTimings& t = options_.timings;
    // With startPause 200 and flushPause 300 the interval is 1000 ms. A probe that took 400 ms is
    // followed after 600 ms, and one that took longer than 1000 ms is followed at once.
    const qint64 interval = 2 * (t.startPause + t.flushPause);
    nextProbe_.start(int(qMax<qint64>(0, interval - probeClock_.elapsed())));
}

void FleetPort::probed(const LinkResult& result) {
    probing_ = false;
    if (stopping_) {
        finish();
        return;
    }
    const bool answered = ProbeExchange::radioAnswered(result);
    if (status_.state == FleetPortState::WaitingForQuiet) {
        // Any answer resets the count, so only QuietProbes misses in a row (answer, miss, miss: 0,
        // 1, 2) count the radio as gone.
        missedProbes_ = answered ? 0 : missedProbes_ + 1;
        if (missedProbes_ < QuietProbes) {
            probeLater();
            return;
        }
        setState(FleetPortState::WaitingForRadio);
        if (quota_.exhausted()) {
            finish();
            return;
        }
        probeLater();
        return;
    }
    if (answered)
        takeRadio();
    else
        probeLater();
}

void FleetPort::takeRadio() {
    if (stopping_) {
        finish();
        return;
    }
    UnitId id;
    // On NotNow the waiting port keeps the probe pace; the other port retries after twice the
    // flush pause, and the timer's timeout calls takeRadio() again.
    switch (quota_.take(id)) {
    case FleetQuota::Grant::Never:
        finish();
        return;
    case FleetQuota::Grant::NotNow:
        // radios under way on other ports hold what is left; one may fail and free it
        if (options_.waitForRadios)
            probeLater();
        else
            nextProbe_.start(2 * options_.timings.flushPause);
        return;
    case FleetQuota::Grant::Granted:
        break;
    }
    // From here until endRadio() the port holds a share that must be given back. The per-radio
    // flags and the row start afresh for each radio.
    holdsShare_ = true;
    unitId_ = id;
    writeBegun_ = written_ = sameRadio_ = false;
    notTaken_.clear();
    row_ = FleetLogRow{};
    row_.port = status_.port;
    status_.serial.clear();
    status_.unitId = id.text();
    radioClock_.start();
    pipeline_.start();
}

bool FleetPort::prepareWrite(const Image& radioImage, const QString&) {
    // stop() during reading lands here, so nothing is written; the pipeline's Cancelled result is
    // then logged as Stopped.
    if (stopping_) return false;
    const QString serial = row_.serial;
    if (!serial.isEmpty() && serial == lastSerial_) {
        // the radio just written, answering again after it restarted: not a new one
        sameRadio_ = true;
        return false;
    }
    // the ID is known to be given before the radio can hold it, even should its log row
    // never be written
    if (!unitId_.isEmpty() && !options_.logPath.isEmpty()) {
        // takeUnitId() gives back an empty string on success and a reason otherwise. A non-empty
        // reason holds back the write, and radioFinished() turns it into a failure that stops the
        // port. The ID is only recorded when there is both an ID and a log.
        notTaken_ = takeUnitId(options_.logPath, unitId_.text());
        if (!notTaken_.isEmpty()) return false;
    }
    // writeBegun_ is set only after the image is built. From here on a release marks the ID as
    // used, and it is not handed out again.
    radio_.image = fleetImageFor(template_, radioImage, options_.keepUninterpreted);
    applyUnitId(radio_.image, unitId_);
    writeBegun_ = true;
    row_.unitId = unitId_.text();
    return true;
}

void FleetPort::radioFinished(const LinkResult& result) {
    // No share is held and takeRadio() never ran, so the row is built here and the clock is
    // started to give a duration near zero.
    if (opening_) {
        // the port itself could not be opened: no radio, but the run must say so
        row_ = FleetLogRow{};
        row_.port = status_.port;
        radioClock_.start();
        endRadio(FleetRadioEnd::Failed, failureText(result), shownFailure(result));
        finish();
        return;
    }
    if (result.ok()) {
        // Only a verified radio is remembered, so only that one is recognised when it answers
        // again after restarting.
        lastSerial_ = row_.serial;
        endRadio(FleetRadioEnd::Verified);
    } else if (result.kind == LinkResult::Cancelled && !notTaken_.isEmpty()) {
        const QString why =
            QStringLiteral("the unit ID cannot be recorded as taken (%1)").arg(notTaken_);
        endRadio(FleetRadioEnd::Failed, why);
        stopReason_ = why;
        stopping_ = true;
    } else if (result.kind == LinkResult::BackupFailed) {
        endRadio(FleetRadioEnd::Failed, failureText(result), shownFailure(result));
        stopReason_ = QStringLiteral("the radios' backups cannot be kept (%1)").arg(result.detail);
        stopping_ = true;
    } else if (result.kind == LinkResult::Cancelled && sameRadio_) {
        // The ID goes back to the pool unused, and no row is emitted, nor is the radio counted.
        // afterRadio() then waits for quiet again.
        quota_.release(unitId_, false);
        holdsShare_ = false;
        status_.unitId.clear();
    } else if (result.kind == LinkResult::Cancelled && aborting_) {
        // abort() logs the radio once the pipeline has let go of it
        return;
    } else if (result.kind == LinkResult::Cancelled) {
        // A cancel that is neither an abort nor a refusal in prepareWrite() is a stop during
        // reading.
        endRadio(FleetRadioEnd::Stopped);
    } else {
        endRadio(FleetRadioEnd::Failed, failureText(result), shownFailure(result));
    }
    afterRadio();
}

QString FleetPort::shownFailure(const LinkResult& result) const {
    // Uses the run's Language when one is given, and otherwise a default Language, which is the
    // same wording the log gets.
    return options_.messages ? failureText(result, *options_.messages) : failureText(result);
}

void FleetPort::endRadio(FleetRadioEnd::Kind kind, const QString& reason,
                         const QString& shownFailure) {
    // The share is settled at most once per radio. writeBegun_ goes to release(), so an ID that
    // may be in the radio is not reused.
    if (holdsShare_) {
        if (kind == FleetRadioEnd::Verified)
            quota_.written();
        else
            quota_.release(unitId_, writeBegun_);
        holdsShare_ = false;
    }
    row_.result = fleetLogResult(kind, reason);
    // Without a write the ID went back to the pool, so the status no longer claims it.
    if (!writeBegun_) status_.unitId.clear();
    row_.when = QDateTime::currentDateTime();
    // The duration is 0 when radioClock_ was never started.
    row_.seconds = radioClock_.isValid() ? radioClock_.elapsed() / 1000.0 : 0;
    status_.lastEnd = kind;
    status_.lastFailure = shownFailure.isEmpty() ? reason : shownFailure;
    ++status_.radios;
    Q_EMIT radioEnded({kind, row_});
}

void FleetPort::afterRadio() {
    // A port that does not wait handles a single radio.
    if (stopping_ || !options_.waitForRadios) {
        finish();
        return;
    }
    setState(FleetPortState::WaitingForQuiet);
    missedProbes_ = 0;
    probe();
}

void FleetPort::finish() {
    // Safe to call repeatedly: only the first call closes the line, copies stopReason_ into the
    // status and emits done().
    if (isDone()) return;
    nextProbe_.stop();
    pipeline_.close();
    status_.stopped = stopReason_;
    setState(FleetPortState::Done);
    Q_EMIT done();
}

void FleetPort::setState(FleetPortState state) {
    status_.state = state;
    // Every state change zeroes the block counts, so a new step never shows the last step's
    // progress.
    status_.block = status_.blocks = 0;
    Q_EMIT statusChanged(status_);
}

void FleetPort::stepStarted(WritePipeline::Step step) {
    switch (step) {
    case WritePipeline::Step::Check:
        setState(FleetPortState::Reading);
        break;
    case WritePipeline::Step::Write:
        setState(FleetPortState::Writing);
        break;
    case WritePipeline::Step::Verify:
        setState(FleetPortState::Verifying);
        break;
    case WritePipeline::Step::Probe:
        // The probe step keeps WaitingForRadio or WaitingForQuiet as the shown state.
        break;
    }
}
