/*
 * Runs an exchange on a virtual clock. apply() records each action the exchange returns and queues
 * what the port would deliver: a drain, the radio's reply and any line error. run() takes queued
 * events in order and feeds their actions back through apply(). When none are left, it moves the
 * clock to the earliest timer deadline and fires that timer. radioOf() wraps a responder as such a
 * radio.
 */
#include "scriptedlink.h"

void ScriptedLink::apply(const LinkActions& actions) {
    for (const LinkAction& a : actions) {
        switch (a.kind) {
        case LinkAction::Send: {
            sent << Sent{now, a.bytes};
            // Queued before the reply, so a drain is always handled before the answer to its
            // frame.
            if (a.awaitDrain && drains) events_.push_back([this] { return exchange_.drained(); });
            if (!radio) break;
            // The radio answers at send time with the current virtual time; its bytes are only
            // queued, not delivered yet.
            const Answer answer = radio(a.bytes, now);
            if (byteByByte) {
                for (const char b : answer.bytes) {
                    const QByteArray one(1, b);
                    events_.push_back([this, one] { return exchange_.bytesArrived(one); });
                }
            } else if (!answer.bytes.isEmpty()) {
                const QByteArray all = answer.bytes;
                events_.push_back([this, all] { return exchange_.bytesArrived(all); });
            }
            if (answer.lineError)
                events_.push_back(
                    [this] { return exchange_.handleLineError(QStringLiteral("break")); });
            break;
        }
        case LinkAction::FlushBuffers:
            flushes << now;
            // Drops queued drains, replies and line errors alike.
            events_.clear(); // whatever was on its way is discarded
            break;
        case LinkAction::StartTimer:
            // Restarting a timer replaces its deadline: started at now 1000 with 300 ms, it fires
            // at 1300.
            deadlines_[size_t(a.timer)] = now + a.ms;
            break;
        case LinkAction::StopTimer:
            deadlines_[size_t(a.timer)].reset();
            break;
        case LinkAction::Progress:
            progress << a.done;
            progressTotal = a.total;
            break;
        case LinkAction::LogBytes:
            logged += a.bytes;
            break;
        case LinkAction::Reread:
            rereads << a.address;
            break;
        case LinkAction::Finish:
            result = a.result;
            finishedAt = now;
            break;
        }
    }
}

void ScriptedLink::run(const std::function<bool()>& until) {
    // Caps the loop at 100000 steps, so an exchange that never stops queuing cannot hang a test.
    for (int guard = 0; guard < 100000; ++guard) {
        if (until && until()) return;
        if (!events_.empty()) {
            const auto event = std::move(events_.front());
            events_.pop_front();
            apply(event());
            continue;
        }
        // Stops only once a result is set and the exchange has stopped; until then timers still
        // advance.
        if (result && !exchange_.isRunning()) return;
        // nothing is happening: move the clock to the next timer
        int next = -1;
        // Strict < means a tie in deadlines goes to the lowest timer number.
        for (int t = 0; t < LinkTimerCount; ++t)
            if (deadlines_[size_t(t)] &&
                (next < 0 || *deadlines_[size_t(t)] < *deadlines_[size_t(next)]))
                next = t;
        if (next < 0) return;
        now = *deadlines_[size_t(next)];
        // Cleared before timerFired, so a timer the exchange restarts there keeps its new
        // deadline.
        deadlines_[size_t(next)].reset();
        apply(exchange_.timerFired(LinkTimer(next)));
    }
}

QList<QByteArray> ScriptedLink::frames() const {
    QList<QByteArray> list;
    for (const Sent& s : sent)
        list << s.bytes;
    return list;
}

ScriptedLink::Radio radioOf(RadioResponder& responder) {
    // Shared, so every copy of the returned function keeps one last-heard time.
    auto lastHeard = std::make_shared<qint64>(0);
    return [&responder, lastHeard](const QByteArray& frame, qint64 now) {
        // A frame at 1000 after one at 500 is 500 ms apart, at least 400, so the responder forgets
        // first; lastHeard starts at 0, so a first frame at 400 or later does too.
        if (now - *lastHeard >= 400) responder.quiet();
        *lastHeard = now;
        ScriptedLink::Answer answer;
        for (const char b : frame) {
            const RadioResponder::Output out = responder.receive(quint8(b));
            answer.bytes += out.reply;
            answer.lineError |= out.lineBreak || out.vanish;
        }
        return answer;
    };
}
