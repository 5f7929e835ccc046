#pragma once

#include <QString>

class Language;
struct BandLimits;
struct ChannelChange;

// Shows the message text of `key` ("OutRange", "ErrRange") as information under the
// "Caution" title, with `detail` as a second line when given. The empty key shows nothing.
void ShowCaution(const Language& messages, const QString& key, const QString& detail = {});

// Tells the user what became of a typed frequency or tone: a value outside the band
// names the band and the value stored under "ErrRange", a text that is no frequency is
// named under `invalidKey` (the message the window has for it: "OutRange" in the table,
// "ErrRange" in the channel edit window), a text that is no tone says what a tone looks
// like. Nothing is shown for a value stored as typed or snapped.
void ShowChangeCaution(const Language& messages, const ChannelChange& change, const QString& typed,
                       const BandLimits& band,
                       const QString& invalidKey = QStringLiteral("OutRange"));

// The status bar note for a frequency moved onto the raster; empty when it was not moved.
QString SnapNote(const Language& messages, const ChannelChange& change, const QString& typed);

// The name of an undo step that changed one setting of a channel, from the caption the
// window shows for it: "RX Frequency[MHz]" and channel 3 give "RX Frequency, channel 3".
QString ChannelStepName(const QString& caption, const Language& messages, int channel);
