/*
 * Runs a read's transfer as an alternation: an acknowledgement whose Ack leads to the next block
 * request, then a block reply that is stored and followed by another acknowledgement. ackPhase_
 * tells transferReply which of the two is due, and blockAddress_ advances on each Ack unless
 * rereading_ asks for the same block again. The header echo state decides whether a reply that
 * does not echo is asked for again or taken as it is.
 */
#include "readexchange.h"

#include <algorithm>
#include <utility>

ReadExchange::ReadExchange(const RadioModelList& models, const LinkSettings& settings)
    : Exchange(settings), models_(models) {}

bool ReadExchange::modelAccepted(const QString& code) const {
    return models_.channelCountOf(code) != 0;
}

void ReadExchange::identificationAccepted(const QString& code) {
    reportedCode_ = code;
    phase_ = Phase::Transfer;
    // Starts one block before zero, so the first Ack moves it to address 0.
    blockAddress_ = -wire::BlockBytes;
    receivedCount_ = 0;
    echo_ = HeaderEcho::Unknown;
    rereads_ = 0;
    rereading_ = false;
    sendAck();
}

void ReadExchange::sendAck() {
    ackPhase_ = true;
    expect(1);
    sendThenArm(wire::single(wire::Ack), LinkTimer::Try, timings().transferReply);
}

void ReadExchange::transferReply() {
    if (ackPhase_) {
        // Any other byte is ignored and the Try timer is left running.
        if (receivedByte(0) != wire::Ack) return;
        stopTimer(LinkTimer::Try);
        // std::exchange clears the flag and returns its old value: after a reread the address
        // stays, otherwise it moves on by 8.
        if (!std::exchange(rereading_, false)) blockAddress_ += wire::BlockBytes;
        ackPhase_ = false;
        // Once the address passes the last block, the end frame finishes the read.
        if (blockAddress_ < addr::ImageSize) {
            expect(wire::ReadReplyLength);
            sendThenArm(wire::readRequest(blockAddress_), LinkTimer::Try, timings().transferReply);
        } else {
            sendEndThenFinish(LinkResult::Completed);
        }
        return;
    }
    // a block reply
    stopTimer(LinkTimer::Try);
    if (headerEchoesRequest()) {
        echo_ = HeaderEcho::Seen;
    } else if (echo_ != HeaderEcho::Absent) {
        // One reread is allowed before an echo has been seen, three once it has.
        const int allowed = echo_ == HeaderEcho::Seen ? RereadsOnceSeen : RereadsUntilSeen;
        if (rereads_ < allowed) {
            ++rereads_;
            QByteArray header;
            for (int i = 0; i < wire::ReadReplyLength - wire::BlockBytes; ++i)
                header.append(char(receivedByte(i)));
            noteReread(blockAddress_, header);
            // the radio still expects its acknowledgement before the next request
            rereading_ = true;
            sendAck();
            return;
        }
        // asked again and still no echo: the radio's own header, not the line's doing
        if (echo_ == HeaderEcho::Unknown) echo_ = HeaderEcho::Absent;
    }
    rereads_ = 0;
    constexpr int dataAt = wire::ReadReplyLength - wire::BlockBytes;
    for (int i = 0; i < wire::BlockBytes; ++i)
        image_[size_t(receivedCount_ + i)] = receivedByte(dataAt + i);
    receivedCount_ += wire::BlockBytes;
    progress(receivedCount_ / wire::BlockBytes);
    sendAck();
}

bool ReadExchange::headerEchoesRequest() const {
    // the first byte is the radio's own command letter; the address and length follow
    const QByteArray request = wire::readRequest(blockAddress_);
    // Starts at 1, past the radio's command letter, and compares the address bytes and the length.
    for (int i = 1; i < wire::ReadRequestLength; ++i)
        if (receivedByte(i) != quint8(request[i])) return false;
    return true;
}

void ReadExchange::lineError(const QString& reason) {
    flushBuffers();
    // retryArmed_ starts true and is cleared here: the first error schedules a restart with no
    // result, and any later one fails with LineFailed.
    if (retryArmed_) {
        retryArmed_ = false;
        failWhen(LinkTimer::Restart, timings().restart, std::nullopt);
    } else {
        failWhen(LinkTimer::Try, timings().transferReply, LinkResult::LineFailed, reason);
    }
}

LinkResult::After ReadExchange::afterResult(LinkResult::Kind kind) const {
    // an unknown model leaves the window open so the user can read what happened
    return kind == LinkResult::ModelRejected ? LinkResult::StayOpen : LinkResult::CloseWindow;
}
