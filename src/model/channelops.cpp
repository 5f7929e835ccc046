#include "channelops.h"

#include "channelflags.h"
#include "typedtext.h"

namespace {

QByteArray recordOf(const Image& image, int channel) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(channel),
                      addr::ChannelRecordSize);
}

ChannelChange refused(int channel) {
    ChannelChange change;
    change.outcome = ChannelChange::Refused;
    change.channel = channel;
    return change;
}

bool validChannel(int channel) {
    return channel >= 1 && channel <= addr::MaxChannels;
}

// Encodes fields into a copy of the image and takes the record back out.
template <typename F> QByteArray edited(const Image& image, int channel, F&& encode) {
    Image copy = image;
    encode(copy);
    return recordOf(copy, channel);
}

} // namespace

ImageEdit ChannelChange::edit() const {
    if (record.isEmpty()) return {};
    return {{addr::channelRecord(channel), record}};
}

bool channelInUse(const Image& image, int channel) {
    if (!validChannel(channel)) return false;
    Channel scratch;
    return decodeChannel(
        std::span(image).subspan(addr::channelRecord(channel), addr::ChannelRecordSize), scratch);
}

ChannelChange checkFrequency(const QString& typed, const BandLimits& band) {
    const TypedFrequency typedFrequency = parseFrequencyText(typed);
    if (typedFrequency.kind == TypedFrequency::Empty) return {};
    if (typedFrequency.kind == TypedFrequency::Invalid) {
        ChannelChange change;
        change.outcome = ChannelChange::Invalid;
        change.problem = ChannelChange::NotAFrequency;
        return change;
    }
    return checkFrequency(typedFrequency.tenHz, band);
}

ChannelChange checkFrequency(Frequency frequency, const BandLimits& band) {
    ChannelChange change;
    if (!frequency) return change;
    const qint64 tenHz = *frequency;
    if (!band.contains(tenHz)) {
        // a typo such as 600 for 460 must not become a channel on the band's edge
        change.outcome = ChannelChange::OutOfRange;
        change.problem = ChannelChange::OutsideBand;
        change.text = frequencyText(tenHz);
        return change;
    }
    const qint64 snapped = snapTenHz(tenHz);
    if (snapped != tenHz) change.outcome = ChannelChange::Snapped;
    change.frequency = snapped;
    change.text = frequencyText(snapped);
    return change;
}

ChannelChange startChannel(const Image& image, int channel, qint64 rxTenHz) {
    if (!validChannel(channel)) return refused(channel);
    ChannelChange change;
    change.channel = channel;
    change.frequency = rxTenHz;
    change.text = frequencyText(rxTenHz);
    change.record = edited(image, channel, [&](Image& copy) {
        fillFF(std::span(copy).subspan(addr::channelRecord(channel), addr::ChannelRecordSize));
        putChannelFrequency(copy, channel, FieldRxFreq, rxTenHz);
        putChannelFrequency(copy, channel, FieldTxFreq, rxTenHz);
        putChannelFlag(copy, channel, FieldNarrow, false);
    });
    return change;
}

Channel newChannel() {
    Image image;
    image.fill(0xFF);
    const ChannelChange fresh = startChannel(image, 1, 0);
    Channel channel;
    decodeChannel(std::span(reinterpret_cast<const quint8*>(fresh.record.constData()),
                            addr::ChannelRecordSize),
                  channel);
    channel.rxFrequency.reset();
    channel.txFrequency.reset();
    return channel;
}

ChannelChange clearChannel(const Image& image, int channel) {
    if (!validChannel(channel)) return refused(channel);
    ChannelChange change;
    change.channel = channel;
    change.record = QByteArray(addr::ChannelRecordSize, char(0xFF));
    Q_UNUSED(image);
    return change;
}

namespace {

// Stores a frequency that has been checked against the band.
ChannelChange storeRxFrequency(const Image& image, int channel, ChannelChange checked) {
    checked.channel = channel;
    if (checked.typedWrong()) return checked;
    if (!checked.frequency) return clearChannel(image, channel);
    ChannelChange change = channelInUse(image, channel)
                               ? ChannelChange{}
                               : startChannel(image, channel, *checked.frequency);
    if (change.record.isEmpty())
        change.record = edited(image, channel, [&](Image& copy) {
            putChannelFrequency(copy, channel, FieldRxFreq, checked.frequency);
        });
    checked.record = change.record;
    return checked;
}

ChannelChange storeTxFrequency(const Image& image, int channel, ChannelChange checked) {
    if (!channelInUse(image, channel)) return refused(channel);
    checked.channel = channel;
    if (checked.typedWrong()) return checked;
    checked.record = edited(image, channel, [&](Image& copy) {
        putChannelFrequency(copy, channel, FieldTxFreq, checked.frequency);
    });
    return checked;
}

// A channel's TX frequency, as stored.
Frequency txFrequencyOf(const Image& image, int channel) {
    Channel decoded;
    if (!decodeChannel(
            std::span(image).subspan(addr::channelRecord(channel), addr::ChannelRecordSize),
            decoded))
        return std::nullopt;
    return decoded.txFrequency;
}

} // namespace

ChannelChange setRxFrequency(const Image& image, int channel, const QString& typed,
                             const BandLimits& band) {
    if (!validChannel(channel)) return refused(channel);
    return storeRxFrequency(image, channel, checkFrequency(typed, band));
}

ChannelChange setRxFrequency(const Image& image, int channel, Frequency tenHz,
                             const BandLimits& band) {
    if (!validChannel(channel)) return refused(channel);
    return storeRxFrequency(image, channel, checkFrequency(tenHz, band));
}

ChannelChange typeRxFrequency(const Image& image, int channel, const QString& typed,
                              const BandLimits& band) {
    const bool wasInUse = channelInUse(image, channel);
    ChannelChange change = setRxFrequency(image, channel, typed, band);
    if (change.refused() || !wasInUse || !change.frequency || txFrequencyOf(image, channel))
        return change;
    Image copy = image;
    applyEdit(copy, change.edit());
    const ChannelChange tx = setTxFrequency(copy, channel, change.frequency, band);
    if (!tx.refused()) change.record = tx.record;
    return change;
}

ChannelChange setTxFrequency(const Image& image, int channel, const QString& typed,
                             const BandLimits& band) {
    return storeTxFrequency(image, channel, checkFrequency(typed, band));
}

ChannelChange setTxFrequency(const Image& image, int channel, Frequency tenHz,
                             const BandLimits& band) {
    return storeTxFrequency(image, channel, checkFrequency(tenHz, band));
}

ChannelChange setTone(const Image& image, int channel, ChannelField field, const QString& text) {
    if (!channelInUse(image, channel) || (field != FieldRxTone && field != FieldTxTone))
        return refused(channel);
    if (field == FieldTxTone && !txFrequencyOf(image, channel)) return refused(channel);
    const TypedTone tone = parseToneText(text);
    ChannelChange change;
    change.channel = channel;
    if (tone.kind == TypedTone::Invalid) {
        change.outcome = ChannelChange::Invalid;
        change.problem = ChannelChange::NotATone;
        return change;
    }
    change.text = tone.tone.text();
    if (!tone.inRange) {
        change.outcome = ChannelChange::OutOfRange;
        change.problem = ChannelChange::ToneOutsideRange;
        return change;
    }
    change.record = edited(image, channel,
                           [&](Image& copy) { putChannelTone(copy, channel, field, tone.tone); });
    return change;
}

ChannelChange setFlag(const Image& image, int channel, ChannelField field, bool bit) {
    if (!channelInUse(image, channel)) return refused(channel);
    ChannelChange change;
    change.channel = channel;
    if (const ChannelFlag* flag = channelFlagOfField(field))
        change.text = channelFlagWord(*flag, bit);
    change.record =
        edited(image, channel, [&](Image& copy) { putChannelFlag(copy, channel, field, bit); });
    return change;
}

bool toneTextIsStorable(const QString& text) {
    const TypedTone tone = parseToneText(text);
    return tone.kind != TypedTone::Invalid && tone.inRange;
}
