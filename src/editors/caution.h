#pragma once

#include <QString>

class TLanguage;

// Shows the message text of `key` ("OutRange", "ErrRange") as information under the
// "Caution" title. The empty key shows nothing.
void ShowCaution(const TLanguage& messages, const QString& key);

// The name of an undo step that changed one setting of a channel, from the caption the
// window shows for it: "RX Frequency[MHz]" and channel 3 give "RX Frequency, channel 3".
QString ChannelStepName(const QString& caption, const TLanguage& messages, int channel);
