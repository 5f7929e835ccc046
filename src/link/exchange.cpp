/*
 * Runs one read or write conversation with the radio as an event-driven state machine. Each public
 * event clears out_, runs its steps and returns the collected actions through std::exchange, which
 * leaves out_ empty. Timers exist only as StartTimer and StopTimer actions for the owner, and
 * armed_ records which are live so that a late timer event is dropped. A run moves through
 * Starting, Handshake, IdentPause and Identification, then into the subclass's transfer. Failures
 * pass through Failing and a delay timer, and finish alone makes the Finish action. A frame that
 * must leave the port first ends its drain wait through drained(), any reply, or the DrainCap
 * timer.
 */
#include "exchange.h"

#include "portname.h"

#include <QRandomGenerator>

Exchange::Exchange(const LinkSettings& settings)
    : settings_(settings), random_([] { return QRandomGenerator::global()->generate(); }) {}

LinkActions Exchange::start() {
    out_.clear();
    if (isRunning()) return {};
    // A finished exchange starts again only if the subclass allows it, and a running one ignores
    // start.
    if (phase_ == Phase::Finished && !canStartAgain()) return {};
    // Cleared here but not in beginStart, so a run that restarts itself through the Restart timer
    // still ends as DeviceGone.
    portLost_ = false;
    beginStart();
    return std::exchange(out_, {});
}

// Shared by start and the Restart timer: everything from the last run is cleared, progress
// restarts at zero of totalBlocks, and the first Pause begins the start sequence.
void Exchange::beginStart() {
    stopAllTimers();
    armAfterDrain_.reset();
    finishAfterDrain_.reset();
    failure_.reset();
    failureDetail_.clear();
    identUnanswered_ = false;
    rxLength_ = 0;
    required_ = 0;
    progress(0);
    beginRun();
    phase_ = Phase::Starting;
    startStep_ = 0;
    startTimer(LinkTimer::Pause, timings().startPause);
}

LinkActions Exchange::bytesArrived(const QByteArray& bytes) {
    out_.clear();
    const bool listening = phase_ == Phase::Handshake || phase_ == Phase::IdentPause ||
                           phase_ == Phase::Identification || phase_ == Phase::Transfer;
    // Bytes in Starting, Ending, Failing or Finished are ignored and not logged.
    if (!listening || bytes.isEmpty()) return {};
    // an answer proves the frame before it has left the port
    if (armAfterDrain_) afterDrain();

    QByteArray stored;
    // Only the bytes that fit are stored and logged, so the log shows exactly what the reply
    // holds.
    for (const char b : bytes) {
        if (rxLength_ >= RxCapacity) break;
        rx_[size_t(rxLength_++)] = quint8(b);
        stored.append(b);
    }
    if (logsBytes() && !stored.isEmpty()) {
        auto log = LinkAction::of(LinkAction::LogBytes);
        log.bytes = stored;
        out_ << log;
    }
    // a reply is looked at once per arrival, as soon as it is long enough; bytes beyond
    // it in the same arrival came before the radio heard our next frame and are dropped
    if (rxLength_ >= required_ && rxLength_ < RxCapacity) dispatch();
    return std::exchange(out_, {});
}

void Exchange::dispatch() {
    switch (phase_) {
    case Phase::Handshake: {
        // some radios put one stray byte before their acknowledgement
        const bool acked =
            receivedByte(0) == wire::Ack || (rxLength_ > 1 && receivedByte(1) == wire::Ack);
        // The first two bytes never change until expect runs, so a reply without the
        // acknowledgement is left to the Head timer.
        if (!acked) return;
        stopTimer(LinkTimer::Head);
        // expect empties the buffer for the identification reply, which is asked for only after
        // identPause fires.
        phase_ = Phase::IdentPause;
        expect(wire::IdentReplyLength);
        startTimer(LinkTimer::Pause, timings().identPause);
        return;
    }
    case Phase::Identification:
        identificationReply();
        return;
    case Phase::Transfer:
        transferReply();
        return;
    default:
        return;
    }
}

void Exchange::identificationReply() {
    stopTimer(LinkTimer::Head);
    QString code;
    for (int i = 0; i < 4; ++i)
        code += QChar(receivedByte(wire::IdentModelCode + i));
    // The radio must return the link key with its nibbles swapped.
    const bool keyEchoed = receivedByte(wire::IdentKeyEcho) == wire::swapNibbles(key_);
    if (!keyEchoed) {
        // Whether the radio gets an end frame after a wrong key echo is the subclass's choice.
        if (endFrameOnKeyMismatch())
            sendEndThenFinish(LinkResult::KeyMismatch);
        else
            finish(LinkResult::KeyMismatch);
    } else if (!modelAccepted(code)) {
        sendEndThenFinish(LinkResult::ModelRejected);
    } else {
        identificationAccepted(code);
    }
}

LinkActions Exchange::timerFired(LinkTimer timer) {
    out_.clear();
    // A timer already stopped or already fired is not armed, so its event changes nothing.
    if (!armed_[size_t(timer)]) return {};
    armed_[size_t(timer)] = false;
    switch (timer) {
    case LinkTimer::Pause:
        // startStep_ splits the two start pauses: the first ends with a flush, the second sends
        // the opening frame.
        if (phase_ == Phase::Starting && startStep_ == 0) {
            flushBuffers();
            startStep_ = 1;
            startTimer(LinkTimer::Pause, timings().flushPause);
        } else if (phase_ == Phase::Starting) {
            // Head is armed before the frame is sent, and the key comes from the port name or
            // random_.
            startTimer(LinkTimer::Head, timings().handshakeReply);
            key_ = wire::chooseLinkKey(portName(), random_);
            phase_ = Phase::Handshake;
            expect(wire::HandshakeReplyLength);
            send(wire::openingFrame(key_));
        } else if (phase_ == Phase::IdentPause) {
            phase_ = Phase::Identification;
            // Head starts only once the request has drained, so the reply wait counts from when
            // the request left.
            sendThenArm(wire::single(wire::IdentRequest), LinkTimer::Head,
                        timings().handshakeReply);
        }
        break;
    case LinkTimer::Head:
        // the radio did not answer; give the user time to look at the radio's display
        // before the message covers it
        identUnanswered_ = phase_ == Phase::Identification;
        failWhen(LinkTimer::MessageDelay, timings().noAnswerMessageDelay, LinkResult::NoAnswer);
        break;
    case LinkTimer::MessageDelay:
        finish(failure_.value_or(LinkResult::NoAnswer), failureDetail_);
        break;
    case LinkTimer::Try:
        // In Failing the recorded failure and detail are reported; otherwise a Try timeout is a
        // plain transfer timeout.
        if (phase_ == Phase::Failing)
            finish(failure_.value_or(LinkResult::TransferTimeout), failureDetail_);
        else
            finish(LinkResult::TransferTimeout);
        break;
    case LinkTimer::Restart:
        beginStart();
        break;
    case LinkTimer::DrainCap:
        // the port never said the frame had left; go on as if it had
        afterDrain();
        break;
    }
    return std::exchange(out_, {});
}

LinkActions Exchange::drained() {
    out_.clear();
    // With nothing waiting on a drain this does nothing.
    afterDrain();
    return std::exchange(out_, {});
}

void Exchange::afterDrain() {
    // A pending timer takes precedence over a pending finish. The DrainCap timer is stopped in
    // both cases, so only one of its paths runs.
    if (armAfterDrain_) {
        stopTimer(LinkTimer::DrainCap);
        const auto [timer, ms] = *armAfterDrain_;
        armAfterDrain_.reset();
        startTimer(timer, ms);
    } else if (finishAfterDrain_) {
        stopTimer(LinkTimer::DrainCap);
        const LinkResult::Kind kind = *finishAfterDrain_;
        finishAfterDrain_.reset();
        // The subclass's completed hook runs before the Finish action is made.
        if (kind == LinkResult::Completed) completed();
        finish(kind);
    }
}

LinkActions Exchange::handleLineError(const QString& reason) {
    out_.clear();
    // once the end frame is on its way the radio has what it needs
    if (!isRunning() || phase_ == Phase::Ending) return {};
    lineError(reason);
    return std::exchange(out_, {});
}

LinkActions Exchange::portLost(const QString& reason) {
    // Only a loss during a run is remembered; it later turns a LineFailed or PortFailed result
    // into DeviceGone.
    if (isRunning()) portLost_ = true;
    return handleLineError(reason);
}

LinkActions Exchange::portFailed(const QString& reason, const PortTrouble& trouble) {
    out_.clear();
    // Unlike cancel this also acts in Ready, before any start, and finish's Finish action is the
    // last entry, which gets the port details.
    if (phase_ == Phase::Finished) return {};
    finish(LinkResult::PortFailed, reason);
    if (!out_.isEmpty()) {
        out_.last().result.port = portName();
        out_.last().result.location = portSystemLocation(portName());
        out_.last().result.trouble = trouble;
    }
    return std::exchange(out_, {});
}

LinkActions Exchange::cancel() {
    out_.clear();
    if (phase_ == Phase::Finished) return {};
    finish(LinkResult::Cancelled);
    return std::exchange(out_, {});
}

void Exchange::send(const QByteArray& frame) {
    auto action = LinkAction::of(LinkAction::Send);
    action.bytes = frame;
    out_ << action;
}

void Exchange::sendThenArm(const QByteArray& frame, LinkTimer timer, int ms) {
    auto action = LinkAction::of(LinkAction::Send);
    action.bytes = frame;
    action.awaitDrain = true;
    out_ << action;
    armAfterDrain_ = std::pair(timer, ms);
    // DrainCap bounds how long the exchange waits for the port to report the frame sent.
    startTimer(LinkTimer::DrainCap, drainCap());
}

void Exchange::sendEndThenFinish(LinkResult::Kind kind) {
    // expect(0) empties the buffer, and Ending makes bytesArrived ignore anything more.
    expect(0);
    phase_ = Phase::Ending;
    auto action = LinkAction::of(LinkAction::Send);
    action.bytes = wire::single(wire::EndCommand);
    action.awaitDrain = true;
    out_ << action;
    armAfterDrain_.reset();
    finishAfterDrain_ = kind;
    startTimer(LinkTimer::DrainCap, drainCap());
}

// Starting an armed timer again sends a fresh StartTimer for the owner to restart it.
void Exchange::startTimer(LinkTimer timer, int ms) {
    armed_[size_t(timer)] = true;
    auto action = LinkAction::of(LinkAction::StartTimer);
    action.timer = timer;
    action.ms = ms;
    out_ << action;
}

void Exchange::stopTimer(LinkTimer timer) {
    // A StopTimer is emitted only for an armed timer, so stopAllTimers sends at most one per live
    // timer.
    if (!armed_[size_t(timer)]) return;
    armed_[size_t(timer)] = false;
    auto action = LinkAction::of(LinkAction::StopTimer);
    action.timer = timer;
    out_ << action;
}

void Exchange::stopAllTimers() {
    for (int t = 0; t < LinkTimerCount; ++t)
        stopTimer(LinkTimer(t));
}

void Exchange::flushBuffers() {
    // Bytes already collected are discarded along with the port's buffers.
    rxLength_ = 0;
    out_ << LinkAction::of(LinkAction::FlushBuffers);
}

void Exchange::expect(int length) {
    required_ = length;
    rxLength_ = 0;
}

void Exchange::progress(int done) {
    auto action = LinkAction::of(LinkAction::Progress);
    action.done = done;
    action.total = totalBlocks();
    out_ << action;
}

void Exchange::noteReread(int address, const QByteArray& header) {
    auto action = LinkAction::of(LinkAction::Reread);
    action.address = address;
    action.bytes = header;
    out_ << action;
}

void Exchange::failWhen(LinkTimer timer, int ms, std::optional<LinkResult::Kind> kind,
                        const QString& detail) {
    // A kind of nullopt leaves failure_ empty; the timer that fires then decides between starting
    // over and its own default result.
    stopAllTimers();
    armAfterDrain_.reset();
    finishAfterDrain_.reset();
    phase_ = Phase::Failing;
    failure_ = kind;
    failureDetail_ = detail;
    startTimer(timer, ms);
}

void Exchange::finish(LinkResult::Kind kind, const QString& detail) {
    // a port that failed under the run, and did not come back, is a radio or a cable gone
    if (portLost_ && (kind == LinkResult::LineFailed || kind == LinkResult::PortFailed))
        kind = LinkResult::DeviceGone;
    stopAllTimers();
    armAfterDrain_.reset();
    finishAfterDrain_.reset();
    phase_ = Phase::Finished;
    auto action = LinkAction::of(LinkAction::Finish);
    action.result.kind = kind;
    action.result.detail = detail;
    action.result.after = afterResult(kind);
    action.result.block = currentBlock();
    action.result.blocks = totalBlocks();
    // True only when Head fired while waiting for the identification reply.
    action.result.identification = identUnanswered_;
    // The message is a pointer to a Language member that the owner looks up in its language;
    // Cancelled carries none.
    switch (kind) {
    case LinkResult::Completed:
        action.result.message = completedMessage();
        break;
    case LinkResult::Cancelled:
        break;
    case LinkResult::PortFailed:
        action.result.message = &Language::portCannotOpen;
        break;
    case LinkResult::ModelRejected:
        action.result.message = &Language::wrongModel;
        break;
    default:
        action.result.message = &Language::checkConnections;
        break;
    }
    out_ << action;
}
