/*
 * Converts channel records between stored bytes and decoded values: frequencies as four bytes of
 * packed BCD in 10 Hz units, tones through the tone codecs, and the flag byte kept raw. The put
 * functions find channel n's record in an image, check the channel number and field, and write
 * only that field. Removing a frequency also sets the bytes that depend on it to FF.
 */
#include "channel.h"

#include "channelflags.h"
#include "typedtext.h"
#include "valuecodecs.h"

namespace {

// Reads a frequency field, low digit pair first; nothing when any nibble is not a decimal
// digit.
Frequency decodeFrequency(std::span<const quint8> field) {
    qint64 tenHz = 0;
    // Walks from the last byte, the high digit pair, down, so each step shifts the total two
    // decimal places: bytes 25 06 60 44 give 44, 4460, 446006, then 44600625 tens of Hz.
    for (int i = chrec::FreqSize - 1; i >= 0; --i) {
        const int high = field[i] >> 4;
        const int low = field[i] & 0x0F;
        // An FF byte fails here, so an unused field decodes as nothing.
        if (high > 9 || low > 9) return std::nullopt;
        tenHz = tenHz * 100 + high * 10 + low;
    }
    return tenHz;
}

} // namespace

bool decodeChannel(std::span<const quint8> record, Channel& channel) {
    channel.rxFrequency = decodeFrequency(record.subspan(chrec::RxFreq, chrec::FreqSize));
    // Returns early, leaving the other fields of `channel` as they were.
    if (!channel.rxFrequency) return false;
    channel.txFrequency = decodeFrequency(record.subspan(chrec::TxFreq, chrec::FreqSize));
    channel.rxTone = toneToText(record[chrec::RxTone], record[chrec::RxTone + 1]);
    channel.txTone = toneToText(record[chrec::TxTone], record[chrec::TxTone + 1]);
    channel.flags = record[chrec::Flags];
    return true;
}

std::optional<std::array<quint8, 4>> frequencyToBcd(Frequency tenHz) {
    std::array<quint8, 4> bytes{0xFF, 0xFF, 0xFF, 0xFF};
    if (!tenHz) return bytes;
    // eight decimal digits of 10 Hz: 999.99999 MHz is the largest frequency the field holds
    if (*tenHz < 0 || *tenHz > 99999999) return std::nullopt;
    qint64 rest = *tenHz;
    for (quint8& pair : bytes) {
        // Each byte takes the two lowest remaining digits, tens in the high nibble: 44600625 gives
        // 0x25, then 0x06, 0x60 and 0x44.
        pair = quint8(((rest / 10) % 10) << 4 | rest % 10);
        rest /= 100;
    }
    return bytes;
}

QString normaliseToneText(const QString& text) {
    if (text.isEmpty()) return text;
    // A leading digit means a CTCSS value: it is clamped between kCtcssMinTenths and
    // kCtcssMaxTenths, printed with one decimal, and text that does not parse becomes the highest
    // tone.
    if (text[0] >= u'0' && text[0] <= u'9') {
        bool ok = false;
        const double hz = text.toDouble(&ok);
        const double lowest = kCtcssMinTenths / 10.0;
        const double highest = kCtcssMaxTenths / 10.0;
        if (!ok) return QString::number(highest, 'f', 1);
        return QString::number(qBound(lowest, hz, highest), 'f', 1);
    }
    const auto isOctal = [](QChar c) { return c >= u'0' && c <= u'7'; };
    // A DCS text passes only as D, three octal digits and one of N, I, n, i; anything else becomes
    // D777N.
    if (text.size() == 5 && text[0] == u'D' && QStringLiteral("NIni").contains(text[4]) &&
        isOctal(text[1]) && isOctal(text[2]) && isOctal(text[3]))
        return text;
    return QStringLiteral("D777N");
}

namespace {

std::span<quint8> recordOf(Image& image, int channelNumber) {
    // An out-of-range number gives an empty span, which each writer below treats as nothing to do.
    if (channelNumber < 1 || channelNumber > addr::MaxChannels) return {};
    return std::span(image).subspan(addr::channelRecord(channelNumber), addr::ChannelRecordSize);
}

} // namespace

bool putChannelFrequency(Image& image, int channelNumber, ChannelField field, Frequency tenHz) {
    const std::span<quint8> record = recordOf(image, channelNumber);
    if (record.empty() || (field != FieldRxFreq && field != FieldTxFreq)) return false;
    const auto bcd = frequencyToBcd(tenHz);
    if (!bcd) return false;
    const int offset = field == FieldRxFreq ? chrec::RxFreq : chrec::TxFreq;
    std::copy(bcd->begin(), bcd->end(), record.begin() + offset);
    if (!tenHz) {
        // no RX frequency empties the whole channel; no TX frequency drops the TX tone
        if (field == FieldRxFreq)
            fillFF(record.subspan(chrec::TxFreq));
        else
            fillFF(record.subspan(chrec::TxTone, chrec::ToneSize));
    }
    return true;
}

void putChannelTone(Image& image, int channelNumber, ChannelField field, const Tone& tone) {
    const std::span<quint8> record = recordOf(image, channelNumber);
    if (record.empty() || (field != FieldRxTone && field != FieldTxTone)) return;
    const auto bytes = toneToBytes(tone);
    std::copy(bytes.begin(), bytes.end(),
              record.begin() + (field == FieldRxTone ? chrec::RxTone : chrec::TxTone));
}

void putChannelFlag(Image& image, int channelNumber, ChannelField field, bool bit) {
    const std::span<quint8> record = recordOf(image, channelNumber);
    if (!record.empty()) setChannelFlagBit(record[chrec::Flags], field, bit);
}
