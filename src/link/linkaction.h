#pragma once

#include "linkresult.h"

#include <QByteArray>
#include <QList>

// The timers an exchange uses. Each is one-shot: when it fires it is no longer armed.
enum class LinkTimer {
    Pause,        // the fixed pauses before the opening frame and the identification request
    Head,         // reply timeout of the handshake and identification
    Try,          // reply timeout of the block transfer
    Restart,      // the read's silent restart after its first line error
    MessageDelay, // the pause before a "no answer" message
    DrainCap,     // the longest wait for a frame to leave the port
};
constexpr int LinkTimerCount = 6;

// What an exchange asks its owner to do, in order.
struct LinkAction {
    enum Kind {
        Send,         // `bytes` to the radio; with `awaitDrain` the owner reports drained()
                      // once they have left the port
        FlushBuffers, // discard whatever is queued in either direction
        StartTimer,   // arm `timer` for `ms`
        StopTimer,    // disarm `timer`
        Progress,     // `done` of `total` blocks moved
        LogBytes,     // `bytes` just received, for the read window's log
        Reread,       // the reply for the block at `address` began with `bytes` where the
                      // radio echoes the request: it is taken for damaged and asked for again
        Finish,       // the exchange ended with `result`
    };

    Kind kind = Send;
    QByteArray bytes;
    bool awaitDrain = false;
    LinkTimer timer = LinkTimer::Pause;
    int ms = 0;
    int done = 0;
    int total = 0;
    int address = -1;
    LinkResult result;

    static LinkAction of(Kind kind) {
        LinkAction action;
        action.kind = kind;
        return action;
    }
};

using LinkActions = QList<LinkAction>;
