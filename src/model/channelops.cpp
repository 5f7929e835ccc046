#include "channelops.h"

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
    const QString text = typed.trimmed();
    if (text.isEmpty()) return change;
    bool ok = false;
    double mhz = text.toDouble(&ok);
    if (!ok) {
        mhz = band.upper;
        change.outcome = TChannelChange::Clamped;
        change.message = QStringLiteral("OutRange");
    }
    if (mhz > band.upper || mhz < band.lower) {
        mhz = mhz > band.upper ? band.upper : band.lower;
        change.outcome = TChannelChange::Clamped;
        change.message = QStringLiteral("ErrRange");
    }
    const double snapped = SnapFrequency(mhz);
    if (snapped != mhz && change.outcome == TChannelChange::Stored)
        change.outcome = TChannelChange::Snapped;
    change.text = FormatFrequency(snapped);
    return change;
}

TChannelChange StartChannel(const Image& image, int channel, const QString& rxText) {
    if (!validChannel(channel)) return refused(channel);
    TChannelChange change;
    change.channel = channel;
    change.text = rxText;
    // Busy Lock, PTT ID and Epilogue keep their bits: in an emptied record they are all
    // set, which is what a new row shows ("No", "Off", "ON")
    change.record = edited(image, channel, [&](Image& copy) {
        EncodeChannelField(copy, channel, FieldRxFreq, rxText);
        EncodeChannelField(copy, channel, FieldTxFreq, rxText);
        EncodeChannelField(copy, channel, FieldRxTone, {});
        EncodeChannelField(copy, channel, FieldTxTone, {});
        EncodeChannelField(copy, channel, FieldPower, QStringLiteral("1"));
        EncodeChannelField(copy, channel, FieldNarrow, QStringLiteral("0"));
        EncodeChannelField(copy, channel, FieldScanAdd, QStringLiteral("1"));
        EncodeChannelField(copy, channel, FieldCompander, QStringLiteral("1"));
        EncodeChannelField(copy, channel, FieldScrambler, QStringLiteral("1"));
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
    TChannelChange change;
    change.channel = channel;
    change.text = NormaliseToneText(text.trimmed());
    if (!ToneTextIsStorable(text.trimmed())) change.outcome = TChannelChange::Clamped;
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
    if (text.isEmpty()) return true;
    if (text[0].isDigit()) {
        bool ok = false;
        const double hz = text.toDouble(&ok);
        return ok && hz >= 30.0 && hz <= 290.0;
    }
    return NormaliseToneText(text) == text;
}
