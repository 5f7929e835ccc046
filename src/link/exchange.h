#pragma once

#include "linkaction.h"
#include "linktimings.h"
#include "protocol.h"

#include "i18n/language.h"

#include <array>
#include <functional>
#include <optional>

// One conversation with the radio, reading or writing, as a state machine. Every event
// (the user starts or cancels, bytes arrive, a timer fires, a frame has left the port,
// the line fails) returns the actions its owner carries out. The machine itself never
// waits, so it runs on the user-interface thread of a window or in the command-line tool,
// and tests drive it byte by byte.
//
// Both directions share the start (pause, flush, pause, opening frame), the handshake
// and the identification reply; the subclasses hold what differs.
class Exchange {
public:
    enum class Phase {
        Ready,          // not started yet
        Starting,       // the pauses before the opening frame
        Handshake,      // opening frame sent, waiting for 0x06
        IdentPause,     // the short pause before the identification request
        Identification, // waiting for the 16-byte identification reply
        Transfer,       // moving blocks
        Ending,         // the end frame is leaving; the result follows
        Failing,        // waiting to report a failure (or, reading, to start over)
        Finished,       // the result has been given
    };

    // The port name picks the link key; the timings are every wait of the conversation.
    explicit Exchange(const LinkSettings& settings);
    virtual ~Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    LinkActions start();
    LinkActions bytesArrived(const QByteArray& bytes);
    LinkActions timerFired(LinkTimer timer);
    LinkActions drained();
    LinkActions handleLineError(const QString& reason);
    // The port cannot be opened or used; also before the first Start. `trouble`: what kept
    // it closed as far as the system shows (the group to join, the program holding it).
    LinkActions portFailed(const QString& reason, const PortTrouble& trouble = {});
    // The open port failed under the exchange (the device went away): a line error for
    // now, and the run ends as DeviceGone should the port not come back.
    LinkActions portLost(const QString& reason);
    LinkActions cancel();

    Phase currentPhase() const { return phase_; }
    bool isRunning() const { return phase_ != Phase::Ready && phase_ != Phase::Finished; }
    const QString& portName() const { return settings_.portName; }
    quint32 baudRate() const { return settings_.effectiveBaudRate(); }
    const LinkTimings& timings() const { return settings_.timings; }
    const LinkSettings& settings() const { return settings_; }
    quint8 linkKey() const { return key_; }
    virtual int totalBlocks() const = 0;
    virtual bool canStartAgain() const = 0;

    // For tests: where the link key of ports other than COM1-COM9 comes from.
    void setRandom(std::function<quint32()> random) { random_ = std::move(random); }

protected:
    // Start of every run, before anything is sent.
    virtual void beginRun() {}
    virtual bool modelAccepted(const QString& code) const = 0;
    // The identification was accepted; enter the transfer.
    virtual void identificationAccepted(const QString& code) = 0;
    virtual bool endFrameOnKeyMismatch() const = 0;
    // A transfer reply reached the expected length.
    virtual void transferReply() = 0;
    virtual void lineError(const QString& reason) = 0;
    // The last end frame has left; the result is about to be given.
    virtual void completed() {}
    virtual bool logsBytes() const { return false; }
    virtual LinkResult::After afterResult(LinkResult::Kind kind) const = 0;
    virtual QString Language::*completedMessage() const = 0;
    virtual int drainCap() const = 0;
    // The block the transfer is at, from 1, for the message when the radio stops answering.
    virtual int currentBlock() const = 0;

    // Helpers for the subclasses.
    void send(const QByteArray& frame);
    // Sends and arms `timer` once the frame has left the port.
    void sendThenArm(const QByteArray& frame, LinkTimer timer, int ms);
    // Sends the end frame and gives the result once it has left.
    void sendEndThenFinish(LinkResult::Kind kind);
    void startTimer(LinkTimer timer, int ms);
    void stopTimer(LinkTimer timer);
    void stopAllTimers();
    void flushBuffers();
    void expect(int length);
    void progress(int done);
    // The reply for the block at `address`, whose first bytes were `header`, is asked for again.
    void noteReread(int address, const QByteArray& header);
    void finish(LinkResult::Kind kind, const QString& detail = {});
    // Begins a run from the first pause, as Start does.
    void beginStart();
    // Stops the conversation and reports `kind` when `timer` fires; with no kind the
    // timer starts the run over instead.
    void failWhen(LinkTimer timer, int ms, std::optional<LinkResult::Kind> kind,
                  const QString& detail = {});
    quint8 receivedByte(int i) const { return rx_[size_t(i)]; }
    int receivedLength() const { return rxLength_; }

    Phase phase_ = Phase::Ready;
    int blockAddress_ = -wire::BlockBytes;

private:
    void dispatch();
    void identificationReply();
    void afterDrain();

    LinkActions out_;
    // the port failed under this run; kept when a read starts over by itself
    bool portLost_ = false;
    LinkSettings settings_;
    std::function<quint32()> random_;
    quint8 key_ = 0;
    int startStep_ = 0;
    // Replies are collected up to 49 bytes; what comes beyond is dropped.
    static constexpr int RxCapacity = 49;
    std::array<quint8, RxCapacity> rx_{};
    int rxLength_ = 0;
    int required_ = 0;
    std::array<bool, LinkTimerCount> armed_{};
    std::optional<std::pair<LinkTimer, int>> armAfterDrain_;
    std::optional<LinkResult::Kind> finishAfterDrain_;
    std::optional<LinkResult::Kind> failure_;
    bool identUnanswered_ = false;
    QString failureDetail_;
};
