#pragma once

#include <QObject>

class Document;

// The channel the user is working on (from 1). The channel table, the channel edit
// window and the navigation tree all show it and change it through here, so that each
// follows the others without knowing them. It always names a channel the document has:
// a smaller model taking over the document brings it back within the new channel count.
class ChannelSelection : public QObject {
    Q_OBJECT
public:
    explicit ChannelSelection(const Document& document, QObject* parent = nullptr);

    int current() const { return current_; }
    // Makes `channel` current, kept within 1 .. the document's channel count.
    void select(int channel);

Q_SIGNALS:
    void currentChanged(int channel);

private:
    int clampedChannel(int channel) const;

    const Document& document_;
    int current_ = 1;
};
