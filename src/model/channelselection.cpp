/*
 * Keeps the current channel within 1 to the document's channel count, emits currentChanged only
 * when that number actually moves, and fits it again each time the document is replaced.
 */
#include "channelselection.h"

#include "document.h"

#include <QtGlobal>

ChannelSelection::ChannelSelection(const Document& document, QObject* parent)
    : QObject(parent), document_(document) {
    current_ = clampedChannel(current_);
    connect(&document_, &Document::replaced, this, [this] { select(current_); });
}

int ChannelSelection::clampedChannel(int channel) const {
    const int count = document_.model().channelCount;
    // qMax keeps the upper bound at 1 for a model with no channels, so qBound never gets bounds
    // the wrong way round: a count of 0 with channel 5 gives 1.
    return qBound(1, channel, qMax(1, count));
}

void ChannelSelection::select(int channel) {
    const int clamped = clampedChannel(channel);
    if (clamped == current_) return;
    current_ = clamped;
    Q_EMIT currentChanged(current_);
}
