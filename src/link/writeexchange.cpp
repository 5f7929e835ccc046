#include "writeexchange.h"

#include "model/imagedefaults.h"

WriteExchange::WriteExchange(const RadioData& document, const LinkSettings& settings)
    : Exchange(settings), document_(document), clock_([] { return QDateTime::currentDateTime(); }) {
}

void WriteExchange::beginRun() {
    image_ = document_.image;
    blockCount_ = 0;
    stampModelIdentity(document_.model, image_);
}

bool WriteExchange::modelAccepted(const QString& code) const {
    // both built-in models share one code, so the band does not matter here
    return code == document_.model.code;
}

void WriteExchange::identificationAccepted(const QString&) {
    // the radio keeps the moment it was accepted for writing, not when the user pressed
    stampWriteTime(image_, clock_());
    phase_ = Phase::Transfer;
    blockAddress_ = -wire::BlockBytes;
    blockCount_ = 0;
    expect(1);
    sendThenArm(wire::single(wire::Ack), LinkTimer::Try, timings().transferReply);
}

void WriteExchange::transferReply() {
    if (receivedByte(0) != wire::Ack) return;
    stopTimer(LinkTimer::Try);
    blockAddress_ += wire::BlockBytes;
    expect(1);
    if (blockAddress_ < addr::WriteSize) {
        ++blockCount_;
        sendThenArm(wire::writeFrame(blockAddress_, image_.data() + blockAddress_), LinkTimer::Try,
                    timings().transferReply);
        progress(blockCount_);
    } else {
        sendEndThenFinish(LinkResult::Completed);
    }
}

void WriteExchange::lineError(const QString& reason) {
    finish(LinkResult::LineFailed, reason);
}

LinkResult::After WriteExchange::afterResult(LinkResult::Kind kind) const {
    switch (kind) {
    case LinkResult::Completed:
        return LinkResult::ReadyAgain;
    case LinkResult::LineFailed:
    case LinkResult::DeviceGone:
        // the port may be gone; the user closes the window
        return LinkResult::StayOpen;
    default:
        return LinkResult::CloseWindow;
    }
}
