#include "writeexchange.h"

#include "model/imagedefaults.h"

TWriteExchange::TWriteExchange(const TRadioData& document, const TLinkSettings& settings)
    : TExchange(settings), document_(document),
      clock_([] { return QDateTime::currentDateTime(); }) {}

void TWriteExchange::beginRun() {
    image_ = document_.image;
    StampModelIdentity(document_.model, image_);
}

bool TWriteExchange::modelAccepted(const QString& code) const {
    // both built-in models share one code, so the band does not matter here
    return code == document_.model.code;
}

void TWriteExchange::identificationAccepted(const QString&) {
    // the radio keeps the moment it was accepted for writing, not when the user pressed
    StampWriteTime(image_, clock_());
    phase_ = Phase::Transfer;
    blockAddress_ = -wire::BlockBytes;
    blockCount_ = 0;
    expect(1);
    sendThenArm(wire::Single(wire::Ack), TLinkTimer::Try, Timings().transferReply);
}

void TWriteExchange::transferReply() {
    if (receivedByte(0) != wire::Ack) return;
    stopTimer(TLinkTimer::Try);
    blockAddress_ += wire::BlockBytes;
    expect(1);
    if (blockAddress_ < addr::WriteSize) {
        ++blockCount_;
        sendThenArm(wire::WriteFrame(blockAddress_, image_.data() + blockAddress_), TLinkTimer::Try,
                    Timings().transferReply);
        progress(blockCount_);
    } else {
        sendEndThenFinish(TLinkResult::Completed);
    }
}

void TWriteExchange::lineError(const QString& reason) {
    finish(TLinkResult::LineFailed, reason);
}

TLinkResult::After TWriteExchange::afterResult(TLinkResult::Kind kind) const {
    switch (kind) {
    case TLinkResult::Completed:
        return TLinkResult::ReadyAgain;
    case TLinkResult::LineFailed:
    case TLinkResult::DeviceGone:
        // the port may be gone; the user closes the window
        return TLinkResult::StayOpen;
    default:
        return TLinkResult::CloseWindow;
    }
}
