#pragma once

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Waits until `done` holds or `timeoutMs` has passed, with the event loop running as the
// program's own does: each event is handled the moment it arrives. QTest::qWaitFor sleeps
// 10 ms between its passes, so every reply of the radio waits up to that long before the
// program hears it, and a transfer of fifty blocks takes half a second longer than it does
// in the program. `done` is looked at whenever the loop runs out of events, and every few
// milliseconds for what changes without one (a file the virtual radio writes).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    const auto check = [&] {
        if (done()) loop.quit();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start(5);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, check);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
