#pragma once

#include <QList>
#include <QString>

class Language;
struct BandLimits;
struct ChannelChange;

// Tells the user why a typed frequency or tone was refused: a frequency outside the band
// names the band, a text that is no frequency says so, a tone outside the CTCSS tones
// names their range, a text that is no tone says what a tone looks like. Nothing is shown
// for a value stored as typed or snapped.
void showChangeCaution(const Language& messages, const ChannelChange& change, const QString& typed,
                       const BandLimits& band);

// The text showChangeCaution shows; empty when there is nothing to tell.
QString changeCautionText(const Language& messages, const ChannelChange& change,
                          const QString& typed, const BandLimits& band);

// The status bar note for a frequency moved onto the raster; empty when it was not moved.
QString snapNote(const Language& messages, const ChannelChange& change, const QString& typed);

// The name of an undo step that changed one setting of a channel, from the caption the
// window shows for it: "RX Frequency [MHz]" and channel 3 give "RX Frequency, channel 3".
QString channelStepName(const QString& caption, const Language& messages, int channel);

// The same for a step that changed several channels at once: "Power, channels 2-9", with
// `channelsWord` the window's word for channels; one channel reads as channelStepName
// has it.
QString channelsStepName(const QString& caption, const Language& messages,
                         const QString& channelsWord, const QList<int>& channels);
