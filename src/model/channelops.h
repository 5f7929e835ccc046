#pragma once

#include "channel.h"
#include "imageedit.h"
#include "valuecodecs.h"

// The edits a channel window or the command-line tool makes to one channel, with what
// happened to the value on the way. Each operation works on a copy of the image and
// hands back the channel's new 16-byte record for the document to write as one step.
struct ChannelChange {
    enum Outcome {
        Stored,     // taken as given
        Snapped,    // moved down onto the 5 / 6.25 kHz raster
        OutOfRange, // a value the radio cannot hold: a frequency outside the band, a CTCSS
                    // tone outside 30.0-290.0 Hz; nothing is stored
        Invalid,    // the text is no frequency or no tone; nothing is stored
        Refused,    // nothing to do: the channel is not in use, or has no TX frequency
    };
    // What the user is told about the typed text; each has one message.
    enum Problem {
        NoProblem,
        NotAFrequency,    // "1.2.3", "nan", "446 MHz"
        OutsideBand,      // 600 in a 400-520 MHz radio
        NotATone,         // "garbage", "D089N"
        ToneOutsideRange, // 300 Hz, 25 Hz
    };
    Outcome outcome = Stored;
    Problem problem = NoProblem;
    QString text;        // the value as the window shows it afterwards ("446.00625", "D023N")
    Frequency frequency; // a frequency change: the frequency stored; empty when none
    int channel = 0;
    QByteArray record; // the channel's 16 bytes after the change; empty when refused

    // Nothing to store: refused, or a text the radio cannot hold.
    bool refused() const { return outcome == Refused || typedWrong(); }
    // The text typed means nothing the radio can hold; `problem` says why.
    bool typedWrong() const { return outcome == Invalid || outcome == OutOfRange; }
    ImageEdit edit() const;
};

bool channelInUse(const Image& image, int channel);

// A typed frequency checked against the band and snapped onto the raster. A frequency
// outside the band is OutOfRange, a text that is no frequency Invalid: neither is moved
// anywhere, nothing is stored. The band limits themselves are in the band; the empty text
// stays empty.
ChannelChange checkFrequency(const QString& typed, const BandLimits& band);
// The same for a frequency already counted in 10 Hz steps.
ChannelChange checkFrequency(Frequency tenHz, const BandLimits& band);

// RX frequency: none clears the channel; a channel not in use starts as startChannel
// starts it.
ChannelChange setRxFrequency(const Image& image, int channel, const QString& typed,
                             const BandLimits& band);
ChannelChange setRxFrequency(const Image& image, int channel, Frequency tenHz,
                             const BandLimits& band);
// An RX frequency typed into the channel edit window: as setRxFrequency, and a channel in
// use without TX frequency gets the new RX frequency for it, as a new channel does.
ChannelChange typeRxFrequency(const Image& image, int channel, const QString& typed,
                              const BandLimits& band);
// TX frequency of a channel in use; none drops the TX frequency and TX tone.
ChannelChange setTxFrequency(const Image& image, int channel, const QString& typed,
                             const BandLimits& band);
ChannelChange setTxFrequency(const Image& image, int channel, Frequency tenHz,
                             const BandLimits& band);
// A tone as typed or picked: the empty text and "None" are no tone, a CTCSS tone outside
// 30.0-290.0 Hz is OutOfRange, a text that is no tone is Invalid; neither stores anything.
// The TX tone of a channel without TX frequency is refused.
ChannelChange setTone(const Image& image, int channel, ChannelField field, const QString& text);
// One flag bit, as stored: `bit` is the raw bit (several flags are inverted). The change's
// text is the flag's word for it ("Narrow", "Yes").
ChannelChange setFlag(const Image& image, int channel, ChannelField field, bool bit);
// A channel as every way of starting one leaves it, whatever the record held before: RX
// and TX both `rxTenHz`, no tones, High, Wide, and every other flag bit set as in an
// erased record (scan add, compander, scrambler, busy lock and PTT ID off; Epilogue ON).
ChannelChange startChannel(const Image& image, int channel, qint64 rxTenHz);
// What a channel not in use offers before anything is typed: the tones and flags
// startChannel gives, and no frequencies.
Channel newChannel();
ChannelChange clearChannel(const Image& image, int channel);

// Whether a tone text can be stored as it stands: no tone, a CTCSS value in 30.0-290.0,
// or "D" + three octal digits + "N"/"I" (either case).
bool toneTextIsStorable(const QString& text);

// Operations on whole channels, as the channel table's context menu and `k904-cli` offer
// them. Each hands back the records it changes, one range per channel, for the document to
// write as one step; an empty edit changes nothing. `channelCount` is the model's number of
// channels: nothing moves past the last one.

// The channels that can move: 1 to the smaller of `channelCount` and the records the image
// holds.
int lastMovableChannel(int channelCount);
// Empties `channel` and shifts it and the channels after it down by one. The last channel
// falls off the end, so this is only done while it is empty: an edit that would lose a
// channel is left empty.
ImageEdit insertEmptyChannel(const Image& image, int channel, int channelCount);
// Takes the channels out and closes the gap: the channels after them shift up, and the
// last places become empty.
ImageEdit deleteChannels(const Image& image, const QList<int>& channels, int channelCount);
// Moves the block of channels first..last so that it starts at `to`; the channels it passes
// shift the other way to make room. Empty when the block would leave the channels.
ImageEdit moveChannels(const Image& image, int first, int last, int to, int channelCount);
// Channels first..last in order of their RX frequency, channels not in use after them.
// Channels of the same frequency keep their order.
ImageEdit sortChannelsByRx(const Image& image, int first, int last);
// Empties the channels.
ImageEdit clearChannels(const Image& image, const QList<int>& channels);

// A set of channels as a step name or a message shows it: "3", "3-9", "2, 5-7".
QString channelRangeText(QList<int> channels);
