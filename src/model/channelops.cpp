#include "channelops.h"

#include "channelflags.h"
#include "typedtext.h"

namespace {

QByteArray recordOf(const Image& image, int channel) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::ChannelRecord(channel),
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
    return {{addr::ChannelRecord(channel), record}};
}

bool ChannelInUse(const Image& image, int channel) {
    if (!validChannel(channel)) return false;
    Channel scratch;
    return DecodeChannel(
        std::span(image).subspan(addr::ChannelRecord(channel), addr::ChannelRecordSize), scratch);
}

ChannelChange CheckFrequency(const QString& typed, const BandLimits& band) {
    const TypedFrequency typedFrequency = ParseFrequencyText(typed);
    if (typedFrequency.kind == TypedFrequency::Empty) return {};
    if (typedFrequency.kind == TypedFrequency::Invalid) {
        ChannelChange change;
        change.outcome = ChannelChange::Invalid;
        change.problem = ChannelChange::NotAFrequency;
        return change;
    }
    return CheckFrequency(typedFrequency.tenHz, band);
}

ChannelChange CheckFrequency(Frequency frequency, const BandLimits& band) {
    ChannelChange change;
    if (!frequency) return change;
    const qint64 tenHz = *frequency;
    if (!band.contains(tenHz)) {
        // a typo such as 600 for 460 must not become a channel on the band's edge
        change.outcome = ChannelChange::OutOfRange;
        change.problem = ChannelChange::OutsideBand;
        change.text = FrequencyText(tenHz);
        return change;
    }
    const qint64 snapped = SnapTenHz(tenHz);
    if (snapped != tenHz) change.outcome = ChannelChange::Snapped;
    change.frequency = snapped;
    change.text = FrequencyText(snapped);
    return change;
}

ChannelChange StartChannel(const Image& image, int channel, qint64 rxTenHz) {
    if (!validChannel(channel)) return refused(channel);
    ChannelChange change;
    change.channel = channel;
    change.frequency = rxTenHz;
    change.text = FrequencyText(rxTenHz);
    change.record = edited(image, channel, [&](Image& copy) {
        FillFF(std::span(copy).subspan(addr::ChannelRecord(channel), addr::ChannelRecordSize));
        PutChannelFrequency(copy, channel, FieldRxFreq, rxTenHz);
        PutChannelFrequency(copy, channel, FieldTxFreq, rxTenHz);
        PutChannelFlag(copy, channel, FieldNarrow, false);
    });
    return change;
}

Channel NewChannel() {
    Image image;
    image.fill(0xFF);
    const ChannelChange fresh = StartChannel(image, 1, 0);
    Channel channel;
    DecodeChannel(std::span(reinterpret_cast<const quint8*>(fresh.record.constData()),
                            addr::ChannelRecordSize),
                  channel);
    channel.RxFreq.reset();
    channel.TxFreq.reset();
    return channel;
}

ChannelChange ClearChannel(const Image& image, int channel) {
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
    if (!checked.frequency) return ClearChannel(image, channel);
    ChannelChange change = ChannelInUse(image, channel)
                               ? ChannelChange{}
                               : StartChannel(image, channel, *checked.frequency);
    if (change.record.isEmpty())
        change.record = edited(image, channel, [&](Image& copy) {
            PutChannelFrequency(copy, channel, FieldRxFreq, checked.frequency);
        });
    checked.record = change.record;
    return checked;
}

ChannelChange storeTxFrequency(const Image& image, int channel, ChannelChange checked) {
    if (!ChannelInUse(image, channel)) return refused(channel);
    checked.channel = channel;
    if (checked.typedWrong()) return checked;
    checked.record = edited(image, channel, [&](Image& copy) {
        PutChannelFrequency(copy, channel, FieldTxFreq, checked.frequency);
    });
    return checked;
}

// A channel's TX frequency, as stored.
Frequency txFrequencyOf(const Image& image, int channel) {
    Channel decoded;
    if (!DecodeChannel(
            std::span(image).subspan(addr::ChannelRecord(channel), addr::ChannelRecordSize),
            decoded))
        return std::nullopt;
    return decoded.TxFreq;
}

} // namespace

ChannelChange SetRxFrequency(const Image& image, int channel, const QString& typed,
                             const BandLimits& band) {
    if (!validChannel(channel)) return refused(channel);
    return storeRxFrequency(image, channel, CheckFrequency(typed, band));
}

ChannelChange SetRxFrequency(const Image& image, int channel, Frequency tenHz,
                             const BandLimits& band) {
    if (!validChannel(channel)) return refused(channel);
    return storeRxFrequency(image, channel, CheckFrequency(tenHz, band));
}

ChannelChange TypeRxFrequency(const Image& image, int channel, const QString& typed,
                              const BandLimits& band) {
    const bool wasInUse = ChannelInUse(image, channel);
    ChannelChange change = SetRxFrequency(image, channel, typed, band);
    if (change.refused() || !wasInUse || !change.frequency || txFrequencyOf(image, channel))
        return change;
    Image copy = image;
    ApplyEdit(copy, change.edit());
    const ChannelChange tx = SetTxFrequency(copy, channel, change.frequency, band);
    if (!tx.refused()) change.record = tx.record;
    return change;
}

ChannelChange SetTxFrequency(const Image& image, int channel, const QString& typed,
                             const BandLimits& band) {
    return storeTxFrequency(image, channel, CheckFrequency(typed, band));
}

ChannelChange SetTxFrequency(const Image& image, int channel, Frequency tenHz,
                             const BandLimits& band) {
    return storeTxFrequency(image, channel, CheckFrequency(tenHz, band));
}

ChannelChange SetTone(const Image& image, int channel, ChannelField field, const QString& text) {
    if (!ChannelInUse(image, channel) || (field != FieldRxTone && field != FieldTxTone))
        return refused(channel);
    if (field == FieldTxTone && !txFrequencyOf(image, channel)) return refused(channel);
    const TypedTone tone = ParseToneText(text);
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
                           [&](Image& copy) { PutChannelTone(copy, channel, field, tone.tone); });
    return change;
}

ChannelChange SetFlag(const Image& image, int channel, ChannelField field, bool bit) {
    if (!ChannelInUse(image, channel)) return refused(channel);
    ChannelChange change;
    change.channel = channel;
    if (const ChannelFlag* flag = ChannelFlagOfField(field))
        change.text = ChannelFlagWord(*flag, bit);
    change.record =
        edited(image, channel, [&](Image& copy) { PutChannelFlag(copy, channel, field, bit); });
    return change;
}

bool ToneTextIsStorable(const QString& text) {
    const TypedTone tone = ParseToneText(text);
    return tone.kind != TypedTone::Invalid && tone.inRange;
}
