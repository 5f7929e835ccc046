#pragma once

#include "exchange.h"

// Asks whether a radio is on the line: the opening frame and the identification, as every
// read and write begins, then the end frame. Nothing is read or written. A fleet run uses
// it to notice a radio that was plugged in, and to wait until a programmed one has gone.
class ProbeExchange : public Exchange {
public:
    explicit ProbeExchange(const LinkSettings& settings) : Exchange(settings) {}

    int totalBlocks() const override { return 0; }
    bool canStartAgain() const override { return true; }
    // Whether `result` came from a radio that answered, whatever it said.
    static bool radioAnswered(const LinkResult& result);

protected:
    // any radio that answers is there, even one of a model the program does not know
    bool modelAccepted(const QString&) const override { return true; }
    void identificationAccepted(const QString&) override;
    bool endFrameOnKeyMismatch() const override { return true; }
    void transferReply() override {}
    void lineError(const QString& reason) override;
    LinkResult::After afterResult(LinkResult::Kind) const override {
        return LinkResult::ReadyAgain;
    }
    QString Language::*completedMessage() const override { return nullptr; }
    int drainCap() const override { return timings().readDrainCap; }
    int currentBlock() const override { return 0; }
};
