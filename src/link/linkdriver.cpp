/*
 * Drives one Exchange at a time. The constructor wires the line's signals and each timer's timeout
 * to post(), which hands the exchange one event at a time and carries out the actions it returns
 * in order. The actions touch the line, the one-shot timers and the window's signals. A Finish
 * action is held until the queue is empty and only then sent as finished().
 */
#include "linkdriver.h"

#include "serialline.h"

// With no makeLine in the exchange's settings the driver talks to a real SerialLine.
LinkDriver::LinkDriver(std::unique_ptr<Exchange> exchange, QObject* parent)
    : LinkRunner(parent), exchange_(std::move(exchange)),
      line_(exchange_->settings().makeLine ? exchange_->settings().makeLine()
                                           : std::make_unique<SerialLine>()) {
    qRegisterMetaType<LinkResult>();
    for (int i = 0; i < LinkTimerCount; ++i) {
        QTimer& timer = timers_[size_t(i)];
        timer.setSingleShot(true);
        // the pauses and timeouts are part of the exchange; coarse timers could stretch
        // a 450 ms pause by tens of milliseconds
        timer.setTimerType(Qt::PreciseTimer);
        // The index is captured per timer, so a timeout tells the exchange which of the LinkTimer
        // waits ran out.
        const auto id = LinkTimer(i);
        connect(&timer, &QTimer::timeout, this,
                [this, id] { post([id](Exchange& e) { return e.timerFired(id); }); });
    }
    connect(line_.get(), &LinkLine::bytesArrived, this, [this](const QByteArray& bytes) {
        post([bytes](Exchange& e) { return e.bytesArrived(bytes); });
    });
    connect(line_.get(), &LinkLine::drained, this,
            [this] { post([](Exchange& e) { return e.drained(); }); });
    connect(line_.get(), &LinkLine::lineError, this, [this](const QString& reason) {
        post([reason](Exchange& e) { return e.handleLineError(reason); });
    });
    connect(line_.get(), &LinkLine::portLost, this, [this](const QString& reason) {
        post([reason](Exchange& e) { return e.portLost(reason); });
    });
}

LinkDriver::~LinkDriver() {
    for (QTimer& timer : timers_)
        timer.stop();
    line_->close();
}

bool LinkDriver::open() {
    if (line_->open(exchange_->portName(), qint32(exchange_->baudRate()))) return true;
    const QString reason = line_->errorText();
    const PortTrouble trouble = line_->trouble();
    // The failure reaches the exchange as an event, and its Finish action becomes
    // finished(PortFailed). The caller learns of it both from that signal and from the false
    // return.
    post([reason, trouble](Exchange& e) { return e.portFailed(reason, trouble); });
    return false;
}

std::unique_ptr<Exchange> LinkDriver::swapExchange(std::unique_ptr<Exchange> exchange) {
    // A running exchange still has armed timers and queued events that expect it, so it may be
    // swapped only between runs.
    Q_ASSERT(!exchange_->isRunning());
    std::swap(exchange_, exchange);
    return exchange;
}

void LinkDriver::start() {
    post([](Exchange& e) { return e.start(); });
}

void LinkDriver::cancel() {
    // The exchange hears of the cancel first, while the line is still open. Only then are its
    // timers and the port shut.
    post([](Exchange& e) { return e.cancel(); });
    close();
}

void LinkDriver::close() {
    for (QTimer& timer : timers_)
        timer.stop();
    line_->close();
}

void LinkDriver::post(Event event) {
    pending_.push_back(std::move(event));
    // A call made while actions are being carried out (from a failed send, or from a slot of
    // progress or received) only queues its event. The loop already running on the stack picks it
    // up after the current action list.
    if (busy_) return;
    busy_ = true;
    while (!pending_.empty()) {
        const Event next = std::move(pending_.front());
        pending_.pop_front();
        for (const LinkAction& action : next(*exchange_))
            carryOut(action);
    }
    busy_ = false;
    // The result goes out last, once nothing of the driver is on the stack: the window
    // may show a modal message, start again, or schedule its own end from the slot.
    if (result_) {
        const LinkResult result = *std::exchange(result_, std::nullopt);
        Q_EMIT finished(result);
    }
}

void LinkDriver::carryOut(const LinkAction& action) {
    switch (action.kind) {
    case LinkAction::Send:
        if (!line_->send(action.bytes))
            post([](Exchange& e) { return e.handleLineError(tr("The port is not open")); });
        break;
    case LinkAction::FlushBuffers:
        flushBuffers();
        break;
    case LinkAction::StartTimer:
        timers_[size_t(action.timer)].start(action.ms);
        break;
    case LinkAction::StopTimer:
        timers_[size_t(action.timer)].stop();
        break;
    case LinkAction::Progress:
        Q_EMIT progress(action.done, action.total);
        break;
    case LinkAction::LogBytes:
        Q_EMIT received(action.bytes);
        break;
    case LinkAction::Reread:
        Q_EMIT reread(action.address, action.bytes);
        break;
    case LinkAction::Finish:
        // Every timer is stopped, so none can fire into an exchange that has already ended.
        for (QTimer& timer : timers_)
            timer.stop();
        result_ = action.result;
        break;
    }
}

void LinkDriver::flushBuffers() {
    // a device that went away and came back (a cable plugged in again) is opened anew
    if (!line_->isOpen() && !line_->open(exchange_->portName(), qint32(exchange_->baudRate()))) {
        const QString reason = line_->errorText();
        const PortTrouble trouble = line_->trouble();
        post([reason, trouble](Exchange& e) { return e.portFailed(reason, trouble); });
        return;
    }
    line_->clear();
}
