#include "channelops.h"

#include "typedtext.h"

#include <cmath>

namespace {

QByteArray recordOf(const Image& image, int channel) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channel(channel),
                      addr::ChannelRecordSize);
}

TChannelChange refused(int channel) {
    TChannelChange change;
    change.outcome = TChannelChange::Refused;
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

TImageEdit TChannelChange::edit() const {
    if (record.isEmpty()) return {};
    return {{addr::channel(channel), record}};
}

bool ChannelInUse(const Image& image, int channel) {
    if (!validChannel(channel)) return false;
    TChannel scratch;
    return DecodeChannel(std::span(image).subspan(addr::channel(channel), addr::ChannelRecordSize),
                         scratch);
}

TChannelChange CheckFrequency(const QString& typed, const BandLimits& band) {
    TChannelChange change;
    const TTypedFrequency typedFrequency = ParseFrequencyText(typed);
    if (typedFrequency.kind == TTypedFrequency::Empty) return change;
    if (typedFrequency.kind == TTypedFrequency::Invalid) {
        change.outcome = TChannelChange::Invalid;
        change.message = QStringLiteral("OutRange");
        return change;
    }
    const qint64 lower = std::llround(band.lower * kTenHzPerMHz);
    const qint64 upper = std::llround(band.upper * kTenHzPerMHz);
    qint64 tenHz = typedFrequency.tenHz;
    if (tenHz > upper || tenHz < lower) {
        tenHz = tenHz > upper ? upper : lower;
        change.outcome = TChannelChange::Clamped;
        change.message = QStringLiteral("ErrRange");
    }
    const qint64 snapped = SnapTenHz(tenHz);
    if (snapped != tenHz && change.outcome == TChannelChange::Stored)
        change.outcome = TChannelChange::Snapped;
    change.text = FormatTenHz(snapped);
    return change;
}

TChannelChange StartChannel(const Image& image, int channel, const QString& rxText) {
    if (!validChannel(channel)) return refused(channel);
    TChannelChange change;
    change.channel = channel;
    change.text = rxText;
    change.record = edited(image, channel, [&](Image& copy) {
        FillFF(std::span(copy).subspan(addr::channel(channel), addr::ChannelRecordSize));
        EncodeChannelField(copy, channel, FieldRxFreq, rxText);
        EncodeChannelField(copy, channel, FieldTxFreq, rxText);
        EncodeChannelField(copy, channel, FieldNarrow, QStringLiteral("0"));
    });
    return change;
}

TChannelChange ClearChannel(const Image& image, int channel) {
    if (!validChannel(channel)) return refused(channel);
    TChannelChange change;
    change.channel = channel;
    change.record = QByteArray(addr::ChannelRecordSize, char(0xFF));
    Q_UNUSED(image);
    return change;
}

TChannelChange SetRxFrequency(const Image& image, int channel, const QString& typed,
                              const BandLimits& band) {
    if (!validChannel(channel)) return refused(channel);
    TChannelChange checked = CheckFrequency(typed, band);
    if (checked.invalid()) {
        checked.channel = channel;
        return checked;
    }
    if (checked.text.isEmpty()) return ClearChannel(image, channel);
    TChannelChange change = ChannelInUse(image, channel)
                                ? TChannelChange{}
                                : StartChannel(image, channel, checked.text);
    if (change.record.isEmpty())
        change.record = edited(image, channel, [&](Image& copy) {
            EncodeChannelField(copy, channel, FieldRxFreq, checked.text);
        });
    change.channel = channel;
    change.outcome = checked.outcome;
    change.message = checked.message;
    change.text = checked.text;
    return change;
}

TChannelChange SetTxFrequency(const Image& image, int channel, const QString& typed,
                              const BandLimits& band) {
    if (!ChannelInUse(image, channel)) return refused(channel);
    TChannelChange change = CheckFrequency(typed, band);
    change.channel = channel;
    if (change.invalid()) return change;
    change.record = edited(image, channel, [&](Image& copy) {
        EncodeChannelField(copy, channel, FieldTxFreq, change.text);
    });
    return change;
}

TChannelChange SetTone(const Image& image, int channel, ChannelField field, const QString& text) {
    if (!ChannelInUse(image, channel) || (field != FieldRxTone && field != FieldTxTone))
        return refused(channel);
    if (field == FieldTxTone) {
        TChannel decoded;
        DecodeChannel(std::span(image).subspan(addr::channel(channel), addr::ChannelRecordSize),
                      decoded);
        if (decoded.TxFreq < 0) return refused(channel);
    }
    const TTypedTone tone = ParseToneText(text);
    TChannelChange change;
    change.channel = channel;
    if (tone.kind == TTypedTone::Invalid) {
        change.outcome = TChannelChange::Invalid;
        change.message = QStringLiteral("ErrTone");
        return change;
    }
    change.text = tone.text;
    if (!tone.inRange) change.outcome = TChannelChange::Clamped;
    change.record = edited(image, channel, [&](Image& copy) {
        EncodeChannelField(copy, channel, field, change.text);
    });
    return change;
}

TChannelChange SetFlag(const Image& image, int channel, ChannelField field, bool bit) {
    if (!ChannelInUse(image, channel)) return refused(channel);
    TChannelChange change;
    change.channel = channel;
    change.text = bit ? QStringLiteral("1") : QStringLiteral("0");
    change.record = edited(image, channel, [&](Image& copy) {
        EncodeChannelField(copy, channel, field, change.text);
    });
    return change;
}

bool ToneTextIsStorable(const QString& text) {
    const TTypedTone tone = ParseToneText(text);
    return tone.kind != TTypedTone::Invalid && tone.inRange;
}
