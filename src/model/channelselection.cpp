#include "channelselection.h"

#include "document.h"

#include <QtGlobal>

ChannelSelection::ChannelSelection(const Document& document, QObject* parent)
    : QObject(parent), document_(document) {
    current_ = Clamped(current_);
    connect(&document_, &Document::replaced, this, [this] { Select(current_); });
}

int ChannelSelection::Clamped(int channel) const {
    const int count = document_.Model().channelCount;
    return qBound(1, channel, qMax(1, count));
}

void ChannelSelection::Select(int channel) {
    const int clamped = Clamped(channel);
    if (clamped == current_) return;
    current_ = clamped;
    Q_EMIT currentChanged(current_);
}
