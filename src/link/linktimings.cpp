/*
 * Derives a copy of the link's waits with each one multiplied by a factor.
 */
#include "linktimings.h"

#include <algorithm>
#include <cmath>

LinkTimings LinkTimings::scaled(double factor) const {
    // Rounded to the nearest millisecond, with 1 ms as the least. For example, identPause 5 at
    // factor 0.01 gives lround(0.05) = 0, which is raised to 1.
    const auto scale = [factor](int ms) { return std::max(1, int(std::lround(ms * factor))); };
    LinkTimings t;
    t.startPause = scale(startPause);
    t.flushPause = scale(flushPause);
    t.identPause = scale(identPause);
    t.handshakeReply = scale(handshakeReply);
    t.transferReply = scale(transferReply);
    t.restart = scale(restart);
    t.noAnswerMessageDelay = scale(noAnswerMessageDelay);
    t.closeDelay = scale(closeDelay);
    t.readDrainCap = scale(readDrainCap);
    t.writeDrainCap = scale(writeDrainCap);
    return t;
}
