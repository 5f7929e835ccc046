/*
 * Builds channel edits without changing the image passed in. Single-channel operations return a
 * ChannelChange holding the outcome, a text for display and the new bytes of one record, made by
 * encoding into a copy of the image and cutting that record back out; ChannelChange::edit turns
 * the bytes into an ImageEdit. Frequencies are checked against the band and snapped before they
 * are stored. Multi-channel operations (insert, delete, move, sort, clear) rearrange a list of
 * records and return only the records that differ. Empty channels are written as records of 0xFF
 * bytes.
 */
#include "channelops.h"

#include "channelflags.h"
#include "typedtext.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

// Reads at channelRecord(channel) without a range check, so callers pass a channel that is already
// valid.
QByteArray recordOf(const Image& image, int channel) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + addr::channelRecord(channel),
                      addr::ChannelRecordSize);
}

// A refusal carries no record, so its edit() is empty and applying it changes nothing.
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
    // The put* encoders write into a whole image, so they run on a copy; the caller's image stays
    // as it was.
    Image copy = image;
    encode(copy);
    return recordOf(copy, channel);
}

} // namespace

ImageEdit ChannelChange::edit() const {
    // Checks that fail, and refusals, leave the record empty: nothing to write.
    if (record.isEmpty()) return {};
    return {{addr::channelRecord(channel), record}};
}

// A channel outside 1..MaxChannels is never in use; otherwise in use means decodeChannel accepts
// its record.
bool channelInUse(const Image& image, int channel) {
    if (!validChannel(channel)) return false;
    Channel scratch;
    return decodeChannel(
        std::span(image).subspan(addr::channelRecord(channel), addr::ChannelRecordSize), scratch);
}

ChannelChange checkFrequency(const QString& typed, const BandLimits& band) {
    const TypedFrequency typedFrequency = parseFrequencyText(typed);
    // Empty text is no error: it yields a change without a frequency, which storeRxFrequency takes
    // as emptying the channel.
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
    // The band is checked before snapping, so an out-of-band value is refused rather than moved
    // onto the edge.
    if (!band.contains(tenHz)) {
        // a typo such as 600 for 460 must not become a channel on the band's edge
        change.outcome = ChannelChange::OutOfRange;
        change.problem = ChannelChange::OutsideBand;
        change.text = frequencyText(tenHz);
        return change;
    }
    const qint64 snapped = snapTenHz(tenHz);
    // The outcome stays the default unless snapping moved the value; the text always shows the
    // stored value.
    if (snapped != tenHz) change.outcome = ChannelChange::Snapped;
    change.frequency = snapped;
    change.text = frequencyText(snapped);
    return change;
}

// A fresh record starts as all 0xFF bytes, receives the RX frequency as both RX and TX (simplex)
// and has the bandwidth bit cleared, which reads as Wide; the band is not checked here.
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

// Channel 1 of an all-0xFF scratch image is only a place to build the record; the decoded channel
// keeps the defaults startChannel writes and loses the placeholder frequencies.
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
    // An empty RX entry empties the whole channel, and the change returned is clearChannel's, not
    // the check's.
    if (!checked.frequency) return clearChannel(image, channel);
    // A channel not in use is started with RX and TX both set; one in use only has its RX
    // rewritten, keeping its TX, tones and flags.
    ChannelChange change = channelInUse(image, channel)
                               ? ChannelChange{}
                               : startChannel(image, channel, *checked.frequency);
    if (change.record.isEmpty())
        change.record = edited(image, channel, [&](Image& copy) {
            putChannelFrequency(copy, channel, FieldRxFreq, checked.frequency);
        });
    // The check's outcome and text are kept, so a snapped value still reports Snapped along with
    // its record.
    checked.record = change.record;
    return checked;
}

ChannelChange storeTxFrequency(const Image& image, int channel, ChannelChange checked) {
    // TX can only be set on a channel in use; unlike RX, an empty entry does not empty the channel
    // but reaches putChannelFrequency with no frequency.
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
    // The TX follows the new RX only when the channel was already in use and had no TX: a new
    // channel already gets TX from startChannel, and a cleared one has nothing to follow.
    if (change.refused() || !wasInUse || !change.frequency || txFrequencyOf(image, channel))
        return change;
    Image copy = image;
    // Applying the RX edit to a copy first puts the RX and the TX into one record; if the TX step
    // is refused, the RX-only record is kept.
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
    // A TX tone is refused on a channel with no TX frequency.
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
    // An out-of-range tone still sets the text, so the message can show the tone, but no record is
    // written.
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
    // The text is the flag's word for the bit, such as "Narrow" for a set bandwidth bit.
    if (const ChannelFlag* flag = channelFlagOfField(field))
        change.text = channelFlagWord(*flag, bit);
    change.record =
        edited(image, channel, [&](Image& copy) { putChannelFlag(copy, channel, field, bit); });
    return change;
}

// The same test setTone applies to the text, without needing a channel.
bool toneTextIsStorable(const QString& text) {
    const TypedTone tone = parseToneText(text);
    return tone.kind != TypedTone::Invalid && tone.inRange;
}

namespace {

using Records = std::vector<QByteArray>; // [0] is channel 1

// Records for channels 1..count, with index 0 holding channel 1.
Records recordsOf(const Image& image, int count) {
    Records records;
    for (int n = 1; n <= count; ++n)
        records.push_back(recordOf(image, n));
    return records;
}

QByteArray emptyRecord() {
    return QByteArray(addr::ChannelRecordSize, char(0xFF));
}

// The records that differ from the image, one range each.
ImageEdit changedRecords(const Image& image, const Records& records) {
    ImageEdit edit;
    for (int i = 0; i < int(records.size()); ++i) {
        const int n = i + 1;
        if (records[size_t(i)] != recordOf(image, n))
            edit.push_back({addr::channelRecord(n), records[size_t(i)]});
    }
    return edit;
}

bool recordInUse(const QByteArray& record, Channel* decoded = nullptr) {
    Channel scratch;
    return decodeChannel(
        std::span(reinterpret_cast<const quint8*>(record.constData()), size_t(record.size())),
        decoded ? *decoded : scratch);
}

} // namespace

// Insert, delete and move touch only channels 1..this, with channelCount clamped into
// 0..MaxChannels.
int lastMovableChannel(int channelCount) {
    return qBound(0, channelCount, addr::MaxChannels);
}

ImageEdit insertEmptyChannel(const Image& image, int channel, int channelCount) {
    const int last = lastMovableChannel(channelCount);
    // The last channel is shifted off the end, so insertion is refused while it is in use.
    if (channel < 1 || channel > last || channelInUse(image, last)) return {};
    Records records = recordsOf(image, last);
    records.pop_back();
    // With last 16 and channel 3, old channels 3..15 become 4..16, the old empty 16 is dropped and
    // 3 is empty.
    records.insert(records.begin() + (channel - 1), emptyRecord());
    return changedRecords(image, records);
}

ImageEdit deleteChannels(const Image& image, const QList<int>& channels, int channelCount) {
    const int last = lastMovableChannel(channelCount);
    const Records all = recordsOf(image, last);
    Records kept;
    // Numbers outside 1..last in `channels` are ignored, and duplicates count once.
    for (int n = 1; n <= last; ++n)
        if (!channels.contains(n)) kept.push_back(all[size_t(n - 1)]);
    // Kept records close up and the end is padded with empty records: with last 16, deleting 2 and
    // 5 moves 3 to 2, 4 to 3, 6 to 4, and leaves 15 and 16 empty.
    kept.resize(size_t(last), emptyRecord());
    return changedRecords(image, kept);
}

ImageEdit moveChannels(const Image& image, int first, int last, int to, int channelCount) {
    const int end = lastMovableChannel(channelCount);
    const int size = last - first + 1;
    // The block must lie within 1..end and must still fit when placed to start at `to`.
    if (first < 1 || size < 1 || last > end || to < 1 || to + size - 1 > end) return {};
    Records records = recordsOf(image, end);
    Records block(records.begin() + (first - 1), records.begin() + last);
    records.erase(records.begin() + (first - 1), records.begin() + last);
    // `to` counts in the list without the block: with end 8, moving 2..3 to 5 turns 1,4,5,6,7,8
    // into 1,4,5,6,2,3,7,8, so the block then sits at 5 and 6.
    records.insert(records.begin() + (to - 1), block.begin(), block.end());
    return changedRecords(image, records);
}

ImageEdit sortChannelsByRx(const Image& image, int first, int last) {
    first = qMax(first, 1);
    last = qMin(last, addr::MaxChannels);
    // A range of fewer than two channels has nothing to sort.
    if (first >= last) return {};
    Records records = recordsOf(image, last);
    const auto rxOf = [](const QByteArray& record) -> qint64 {
        Channel channel;
        if (!recordInUse(record, &channel) || !channel.rxFrequency)
            return std::numeric_limits<qint64>::max();
        return *channel.rxFrequency;
    };
    std::stable_sort(records.begin() + (first - 1), records.end(),
                     [&](const QByteArray& a, const QByteArray& b) { return rxOf(a) < rxOf(b); });
    return changedRecords(image, records);
}

ImageEdit clearChannels(const Image& image, const QList<int>& channels) {
    ImageEdit edit;
    for (int n : channels) {
        // Invalid numbers and channels already empty add nothing to the edit.
        if (!validChannel(n) || recordOf(image, n) == emptyRecord()) continue;
        edit.push_back({addr::channelRecord(n), emptyRecord()});
    }
    return edit;
}

// Sorted and deduplicated, then each run of consecutive numbers is joined: 5, 1, 2, 3, 3, 7 gives
// "1-3, 5, 7".
QString channelRangeText(QList<int> channels) {
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    QStringList parts;
    for (int i = 0; i < channels.size();) {
        int j = i;
        while (j + 1 < channels.size() && channels[j + 1] == channels[j] + 1)
            ++j;
        parts << (i == j ? QString::number(channels[i])
                         : QStringLiteral("%1-%2").arg(channels[i]).arg(channels[j]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}
