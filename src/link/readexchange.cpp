#include "readexchange.h"

#include <algorithm>

TReadExchange::TReadExchange(const TMacList& models, const TLinkSettings& settings)
    : TExchange(settings), models_(models) {}

bool TReadExchange::modelAccepted(const QString& code) const {
    return models_.ChannelCountOf(code) != 0;
}

void TReadExchange::identificationAccepted(const QString& code) {
    reportedCode_ = code;
    phase_ = Phase::Transfer;
    blockAddress_ = -wire::BlockBytes;
    receivedCount_ = 0;
    sendAck();
}

void TReadExchange::sendAck() {
    ackPhase_ = true;
    expect(1);
    sendThenArm(wire::Single(wire::Ack), TLinkTimer::Try, Timings().transferReply);
}

void TReadExchange::transferReply() {
    if (ackPhase_) {
        if (receivedByte(0) != wire::Ack) return;
        stopTimer(TLinkTimer::Try);
        blockAddress_ += wire::BlockBytes;
        ackPhase_ = false;
        if (blockAddress_ < addr::ImageSize) {
            expect(wire::ReadReplyLength);
            sendThenArm(wire::ReadRequest(blockAddress_), TLinkTimer::Try, Timings().transferReply);
        } else {
            sendEndThenFinish(TLinkResult::Completed);
        }
        return;
    }
    // a block reply: its first four bytes are the radio's business
    stopTimer(TLinkTimer::Try);
    constexpr int dataAt = wire::ReadReplyLength - wire::BlockBytes;
    for (int i = 0; i < wire::BlockBytes; ++i)
        image_[size_t(receivedCount_ + i)] = receivedByte(dataAt + i);
    receivedCount_ += wire::BlockBytes;
    progress(receivedCount_ / wire::BlockBytes);
    sendAck();
}

void TReadExchange::lineError(const QString& reason) {
    flushBuffers();
    if (retryArmed_) {
        retryArmed_ = false;
        failWhen(TLinkTimer::Restart, Timings().restart, std::nullopt);
    } else {
        failWhen(TLinkTimer::Try, Timings().transferReply, TLinkResult::LineFailed, reason);
    }
}

TLinkResult::After TReadExchange::afterResult(TLinkResult::Kind kind) const {
    // an unknown model leaves the window open so the user can read what happened
    return kind == TLinkResult::ModelRejected ? TLinkResult::StayOpen : TLinkResult::CloseWindow;
}
