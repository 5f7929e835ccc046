#include "readexchange.h"

#include <algorithm>

ReadExchange::ReadExchange(const MacList& models, const LinkSettings& settings)
    : Exchange(settings), models_(models) {}

bool ReadExchange::modelAccepted(const QString& code) const {
    return models_.ChannelCountOf(code) != 0;
}

void ReadExchange::identificationAccepted(const QString& code) {
    reportedCode_ = code;
    phase_ = Phase::Transfer;
    blockAddress_ = -wire::BlockBytes;
    receivedCount_ = 0;
    sendAck();
}

void ReadExchange::sendAck() {
    ackPhase_ = true;
    expect(1);
    sendThenArm(wire::Single(wire::Ack), LinkTimer::Try, Timings().transferReply);
}

void ReadExchange::transferReply() {
    if (ackPhase_) {
        if (receivedByte(0) != wire::Ack) return;
        stopTimer(LinkTimer::Try);
        blockAddress_ += wire::BlockBytes;
        ackPhase_ = false;
        if (blockAddress_ < addr::ImageSize) {
            expect(wire::ReadReplyLength);
            sendThenArm(wire::ReadRequest(blockAddress_), LinkTimer::Try, Timings().transferReply);
        } else {
            sendEndThenFinish(LinkResult::Completed);
        }
        return;
    }
    // a block reply: its first four bytes are the radio's business
    stopTimer(LinkTimer::Try);
    constexpr int dataAt = wire::ReadReplyLength - wire::BlockBytes;
    for (int i = 0; i < wire::BlockBytes; ++i)
        image_[size_t(receivedCount_ + i)] = receivedByte(dataAt + i);
    receivedCount_ += wire::BlockBytes;
    progress(receivedCount_ / wire::BlockBytes);
    sendAck();
}

void ReadExchange::lineError(const QString& reason) {
    flushBuffers();
    if (retryArmed_) {
        retryArmed_ = false;
        failWhen(LinkTimer::Restart, Timings().restart, std::nullopt);
    } else {
        failWhen(LinkTimer::Try, Timings().transferReply, LinkResult::LineFailed, reason);
    }
}

LinkResult::After ReadExchange::afterResult(LinkResult::Kind kind) const {
    // an unknown model leaves the window open so the user can read what happened
    return kind == LinkResult::ModelRejected ? LinkResult::StayOpen : LinkResult::CloseWindow;
}
