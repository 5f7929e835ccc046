#pragma once

#include "exchange.h"

#include "model/image.h"
#include "model/radiomodellist.h"

#include <algorithm>

// Reads the radio's whole image, 54 blocks of 8 bytes, each answered and acknowledged.
// The blocks are collected apart from the document and handed back: after a complete
// read, receivedImage() holds the 432 bytes as the radio sent them and the caller gives
// them to the document (Document::takeRadioImage). The exchange never changes the
// document itself.
//
// The first line error of a run starts the read over, silently, half a second later;
// the next one fails it.
//
// A block reply begins with four bytes of the radio's own. The radios known send the block
// as a write frame of their own, its address and length echoing the request; nothing
// requires a radio to. Once a radio has shown that it echoes, a reply that does not is taken
// for one damaged on the line and the block is asked for again, up to three times. A radio
// whose first block does not echo twice running is one with headers of its own: its
// replies are taken as they come, never refused for them.
class ReadExchange : public Exchange {
public:
    // `models` (the catalogue's, read-only) must outlive the exchange: a radio whose model
    // code is not among them is refused.
    ReadExchange(const RadioModelList& models, const LinkSettings& settings);

    int totalBlocks() const override { return addr::ImageSize / wire::BlockBytes; }
    bool canStartAgain() const override { return false; }
    // The model code the radio reported, once its identification was accepted.
    const QString& reportedModelCode() const { return reportedCode_; }
    // The bytes received so far; the whole image once the read completed.
    const Image& receivedImage() const { return image_; }

protected:
    bool modelAccepted(const QString& code) const override;
    void identificationAccepted(const QString& code) override;
    bool endFrameOnKeyMismatch() const override { return true; }
    void transferReply() override;
    void lineError(const QString& reason) override;
    bool logsBytes() const override { return true; }
    LinkResult::After afterResult(LinkResult::Kind kind) const override;
    QString Language::*completedMessage() const override { return &Language::readComplete; }
    int drainCap() const override { return timings().readDrainCap; }
    int currentBlock() const override {
        return std::min(receivedCount_ / wire::BlockBytes + 1, totalBlocks());
    }

private:
    void sendAck();
    bool headerEchoesRequest() const;

    // whether this radio's block replies echo the request
    enum class HeaderEcho { Unknown, Seen, Absent };
    static constexpr int RereadsUntilSeen = 1;
    static constexpr int RereadsOnceSeen = 3;

    const RadioModelList& models_;
    Image image_{};
    int receivedCount_ = 0;
    bool ackPhase_ = false;
    bool retryArmed_ = true;
    HeaderEcho echo_ = HeaderEcho::Unknown;
    int rereads_ = 0;     // of the current block
    bool rereading_ = false; // the acknowledgement under way is followed by the same block
    QString reportedCode_;
};
