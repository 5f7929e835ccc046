#pragma once

#include "frequency.h"
#include "image.h"
#include "tones.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

// The decoded view of one 16-byte channel record. The flag byte is kept as stored;
// channelflags.h tells what each bit means (several are inverted: a clear bit means the
// feature is on).
class Channel {
public:
    Frequency rxFrequency; // empty when the channel is not in use
    Frequency txFrequency; // empty when the channel does not transmit
    QString rxTone;        // "", "67.0", "D023N", "D023I"
    QString txTone;
    quint8 flags = 0;
};

// Record offsets and flag bits of a channel record.
namespace chrec {
constexpr int RxFreq = 0; // 4 bytes packed BCD in 10 Hz units, low pair first
constexpr int TxFreq = 4;
constexpr int RxTone = 8; // 2 bytes
constexpr int TxTone = 10;
constexpr int Flags = 12;
constexpr int FreqSize = 4;
constexpr int ToneSize = 2;

} // namespace chrec

// The fields of a channel record.
enum ChannelField {
    FieldRxFreq = 0,
    FieldTxFreq = 1,
    FieldRxTone = 2,
    FieldTxTone = 3,
    FieldBusyLock = 4,
    FieldNone = 5,
    FieldNarrow = 6,
    FieldPower = 7,
    FieldScanAdd = 8,
    FieldCompander = 9,
    FieldScrambler = 10,
    FieldPttId = 11,
    FieldEpilogue = 12,
};

// Fills `channel` from a 16-byte record. Returns false when the RX frequency is absent;
// then only rxFrequency (empty) is meaningful.
bool decodeChannel(std::span<const quint8> record, Channel& channel);

// 446.00625 MHz gives 25 06 60 44, no frequency FF FF FF FF. Nothing when the frequency
// does not fit the field's eight decimal digits (negative, or 1000 MHz and more).
std::optional<std::array<quint8, 4>> frequencyToBcd(Frequency tenHz);

// The field writers of channel n (1-based) in an image. A channel number outside the
// table changes nothing. No RX frequency empties the whole channel; no TX frequency drops
// the TX tone as well. A frequency frequencyToBcd cannot store changes nothing and gives
// false.
bool putChannelFrequency(Image& image, int channelNumber, ChannelField field, Frequency tenHz);
void putChannelTone(Image& image, int channelNumber, ChannelField field, const Tone& tone);
void putChannelFlag(Image& image, int channelNumber, ChannelField field, bool bit);

// Brings a typed or picked tone text into one of the stored forms.
QString normaliseToneText(const QString& text);
