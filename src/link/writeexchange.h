#pragma once

#include "exchange.h"

#include "model/radiodata.h"

#include <QDateTime>
#include <algorithm>

// Writes the document's image to the radio: 0x000-0x19F in 52 blocks of 8 bytes, each
// answered with 0x06. The leave-factory time field is never sent. Each run sends a copy
// of the image stamped with the model identity and, once the radio has been accepted,
// the write time; sentImage() holds that copy, for the caller to put the stamp into the
// document. After a completed write the same exchange can run again for the next radio.
class WriteExchange : public Exchange {
public:
    // `document` must outlive the exchange; it is only read: each run takes its image,
    // model and band as they are at the start.
    WriteExchange(const RadioData& document, const LinkSettings& settings);

    int totalBlocks() const override { return addr::WriteSize / wire::BlockBytes; }
    bool canStartAgain() const override { return true; }

    // For tests: the clock that gives the write time.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // The image as this run sends it.
    const Image& sentImage() const { return image_; }
    // Write frames this run has sent, acknowledged or not: none means the radio was not
    // changed.
    int framesSent() const { return blockCount_; }

protected:
    void beginRun() override;
    bool modelAccepted(const QString& code) const override;
    void identificationAccepted(const QString& code) override;
    bool endFrameOnKeyMismatch() const override { return false; }
    void transferReply() override;
    void lineError(const QString& reason) override;
    LinkResult::After afterResult(LinkResult::Kind kind) const override;
    QString Language::*completedMessage() const override { return &Language::writeComplete; }
    int drainCap() const override { return timings().writeDrainCap; }
    int currentBlock() const override { return std::max(blockCount_, 1); }

private:
    const RadioData& document_;
    std::function<QDateTime()> clock_;
    int blockCount_ = 0;
    Image image_{};
};
