/*
 * Looks over a radio image and gathers findings in one Checker. Each channel record up to the
 * model's channel count is decoded and checked alone. Then the channels in use are compared with
 * one another, and settings are compared with a normalised copy to see what the next open would
 * reset. The PTT ID codes are checked against the PTT ID mode, and, when a plan is given, each
 * channel is matched to its rows. Last, the findings are stably sorted by severity and channel.
 */
#include "channelcheck.h"

#include "catalogue.h"
#include "channelflags.h"
#include "channelops.h"
#include "imagedefaults.h"
#include "settings.h"
#include "typedtext.h"

#include <QMap>
#include <algorithm>

namespace {

std::span<const quint8> bytesAt(const Image& image, int address, int size) {
    return std::span(image).subspan(address, size);
}

bool allFF(std::span<const quint8> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](quint8 b) { return b == 0xFF; });
}

QString hexBytes(std::span<const quint8> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
        .toHex(' ')
        .toUpper();
}

QString numberList(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

QString toneOrNone(const QString& tone) {
    return tone.isEmpty() ? QStringLiteral("None") : tone;
}

// A channel as the check sees it: decoded, with the raw record beside it.
struct CheckedChannel {
    int number = 0;
    Channel ch;
    std::span<const quint8> record;
    bool sameFieldsAs(const CheckedChannel& other) const {
        return ch.rxFrequency == other.ch.rxFrequency && ch.txFrequency == other.ch.txFrequency &&
               ch.rxTone == other.ch.rxTone && ch.txTone == other.ch.txTone &&
               ch.flags == other.ch.flags;
    }
};

class Checker {
public:
    // The copy is what normaliseImage makes of the data, so any byte that differs from the raw
    // image is one the next open would change. A channel count of zero or less means the full
    // table, and larger counts are capped at addr::MaxChannels.
    Checker(const RadioData& data, const ChannelPlan* plan) : data_(data), plan_(plan) {
        normalised_ = data;
        normaliseImage(normalised_);
        const int count = data.model.channelCount > 0 ? data.model.channelCount : addr::MaxChannels;
        channelCount_ = std::min(count, int(addr::MaxChannels));
    }

    QList<CheckFinding> run() {
        for (int n = 1; n <= channelCount_; ++n) {
            CheckedChannel c;
            c.number = n;
            c.record = bytesAt(data_.image, addr::channelRecord(n), addr::ChannelRecordSize);
            // Only channels whose RX frequency decodes join inUse_, and the cross-channel, PTT ID
            // and plan checks look at nothing else.
            if (decodeChannel(c.record, c.ch)) {
                inUse_ << c;
                checkChannel(c);
            } else if (!allFF(c.record.first(chrec::FreqSize))) {
                addChannel(CheckSeverity::Error, CheckRule::UnreadableRecord, n,
                           {hexBytes(c.record.first(chrec::FreqSize))});
            }
        }
        checkAcrossChannels();
        checkSettings();
        checkPttIdCodes();
        if (plan_)
            for (const CheckedChannel& c : inUse_)
                checkAgainstPlan(c);
        // Stable, so findings with the same severity and channel keep the order they were added
        // in. Setting findings, channel 0, sort after every channel of their severity because
        // their key is one past the largest channel number.
        std::stable_sort(
            findings_.begin(), findings_.end(), [](const CheckFinding& a, const CheckFinding& b) {
                const auto key = [](const CheckFinding& f) {
                    return std::pair(int(f.severity),
                                     f.channel > 0 ? f.channel : addr::MaxChannels + 1);
                };
                return key(a) < key(b);
            });
        return findings_;
    }

private:
    void addChannel(CheckSeverity severity, CheckRule rule, int channel, QStringList args) {
        findings_.push_back({severity, rule, channel, {}, args});
    }
    void addSetting(CheckSeverity severity, CheckRule rule, const QString& setting,
                    QStringList args) {
        findings_.push_back({severity, rule, 0, setting, args});
    }

    void checkChannel(const CheckedChannel& c) {
        // The limits come from data_.model.band, not from the image's band code byte.
        const BandLimits& limits = data_.model.band;
        const auto inBand = [&](qint64 f) { return limits.contains(f); };
        const QStringList band{frequencyText(limits.lower), frequencyText(limits.upper)};
        const int n = c.number;
        // run calls this only after decodeChannel succeeded, so rxFrequency holds a value.
        const qint64 rx = *c.ch.rxFrequency;
        if (!inBand(rx))
            addChannel(CheckSeverity::Error, CheckRule::RxOutOfBand, n,
                       QStringList{frequencyText(rx)} + band);
        if (c.ch.txFrequency && !inBand(*c.ch.txFrequency))
            addChannel(CheckSeverity::Error, CheckRule::TxOutOfBand, n,
                       QStringList{frequencyText(*c.ch.txFrequency)} + band);
        const auto txBytes = c.record.subspan(chrec::TxFreq, chrec::FreqSize);
        // A TX field that did not decode and is not all FF is unreadable bytes, not a receive-only
        // channel.
        if (!c.ch.txFrequency && !allFF(txBytes))
            addChannel(CheckSeverity::Error, CheckRule::UnreadableTxFrequency, n,
                       {hexBytes(txBytes)});
        checkTone(c, chrec::RxTone, c.ch.rxTone, CheckRule::UnreadableRxTone,
                  CheckRule::UnusableRxTone);
        checkTone(c, chrec::TxTone, c.ch.txTone, CheckRule::UnreadableTxTone,
                  CheckRule::UnusableTxTone);

        if (snapTenHz(rx) != rx)
            addChannel(CheckSeverity::Warning, CheckRule::RxOffRaster, n, {frequencyText(rx)});
        if (c.ch.txFrequency && snapTenHz(*c.ch.txFrequency) != *c.ch.txFrequency)
            addChannel(CheckSeverity::Warning, CheckRule::TxOffRaster, n,
                       {frequencyText(*c.ch.txFrequency)});
        if (!c.ch.txFrequency && !c.ch.txTone.isEmpty())
            addChannel(CheckSeverity::Warning, CheckRule::TxToneWithoutTx, n, {c.ch.txTone});
        // Uses the raw bytes rather than the decoded text, so an unreadable TX tone is not also
        // counted as missing.
        const bool txToneBytesEmpty = allFF(c.record.subspan(chrec::TxTone, chrec::ToneSize));
        if (c.ch.txFrequency && !c.ch.rxTone.isEmpty() && txToneBytesEmpty)
            addChannel(CheckSeverity::Warning, CheckRule::RxToneWithoutTxTone, n, {c.ch.rxTone});
    }

    void checkTone(const CheckedChannel& c, int offset, const QString& text, CheckRule unreadable,
                   CheckRule unusable) {
        const auto bytes = c.record.subspan(offset, chrec::ToneSize);
        // Empty text over bytes that are not all FF means the tone codec could not read them; text
        // that was read is then checked for whether it can be stored.
        if (text.isEmpty() && !allFF(bytes))
            addChannel(CheckSeverity::Error, unreadable, c.number, {hexBytes(bytes)});
        else if (!text.isEmpty() && !toneTextIsStorable(text))
            addChannel(CheckSeverity::Error, unusable, c.number, {text});
    }

    void checkAcrossChannels() {
        // Each channel is compared with every earlier one and reported once, against the first
        // earlier channel it matches: if channels 3, 7 and 9 are all alike, both 7 and 9 are
        // reported as the same as 3.
        QList<int> repeats; // channels that repeat an earlier one
        for (int i = 0; i < inUse_.size(); ++i)
            for (int j = 0; j < i; ++j)
                if (inUse_[i].sameFieldsAs(inUse_[j])) {
                    addChannel(CheckSeverity::Warning, CheckRule::SameAsChannel, inUse_[i].number,
                               {QString::number(inUse_[j].number)});
                    repeats << inUse_[i].number;
                    break;
                }

        // channels sharing an RX frequency, leaving out those that only repeat another
        QMap<qint64, QList<int>> byRx;
        for (const CheckedChannel& c : inUse_)
            if (!repeats.contains(c.number)) byRx[*c.ch.rxFrequency] << c.number;
        for (auto it = byRx.cbegin(); it != byRx.cend(); ++it) {
            if (it.value().size() < 2) continue;
            // The note goes on the lowest-numbered channel of the group and lists the others:
            // channels 2, 5 and 8 on one frequency give a note on 2 naming 5 and 8.
            addChannel(CheckSeverity::Note, CheckRule::SameRxFrequency, it.value().first(),
                       {numberList(it.value().mid(1)), frequencyText(it.key())});
        }

        QList<int> wide;
        for (const CheckedChannel& c : inUse_)
            if (!channelFlagOf(c.ch, FieldNarrow)) wide << c.number;
        const int narrow = int(inUse_.size() - wide.size());
        // Wide channels are noted only when narrow ones are a strict majority: 6 narrow of 10 in
        // use notes each of the 4 wide ones, while 5 of 10 notes none.
        if (narrow > wide.size())
            for (int n : wide)
                addChannel(CheckSeverity::Note, CheckRule::WideAmongNarrow, n,
                           {QString::number(narrow), QString::number(inUse_.size())});
    }

    void checkSettings() {
        const Image& raw = data_.image;
        const Image& opened = normalised_.image;
        for (const Setting& s : settings()) {
            if (!s.shown.checked) continue;
            bool reset = false;
            QString stored;
            switch (s.rule) {
            case StoreRule::FmBound:
                // These settings span two bytes, so they are compared as little-endian words and
                // reported as their text.
                reset = readWordLE(raw, s.address) != readWordLE(opened, s.address);
                stored = settingText(raw, s);
                break;
            case StoreRule::HalfSeconds:
                // kept in the file's spare block; an unknown count opens as the default
                reset = dataByte(data_, s.address) != dataByte(normalised_, s.address);
                stored = QString::number(dataByte(data_, s.address));
                break;
            case StoreRule::DtmfSignalling:
                // only the PTT ID mode's low bits are brought into range
                reset = s.name == setting::PttIdMode && raw[s.address] != opened[s.address];
                stored = QString::number(raw[s.address] & 0x0F);
                break;
            default:
                // Under the other rules only a setting with a range can be reset, and the raw byte
                // is reported as a number.
                reset = s.range && raw[s.address] != opened[s.address];
                stored = QString::number(raw[s.address]);
                break;
            }
            if (!reset) continue;
            // The second argument is what the normalised image shows, except for DtmfCode
            // settings, which report 0.
            addSetting(CheckSeverity::Error, CheckRule::SettingReset, s.name,
                       {stored, s.rule == StoreRule::DtmfCode ? QStringLiteral("0")
                                                              : settingText(normalised_, s)});
        }
        // The band code byte is checked apart from the settings table; the finding targets
        // kBandTarget and names the band text the normalised model took.
        if (raw[addr::BandCode] != opened[addr::BandCode])
            addSetting(CheckSeverity::Error, CheckRule::BandCodeReset, QLatin1String(kBandTarget),
                       {hexBytes(bytesAt(raw, addr::BandCode, 1)), normalised_.model.bandText});
    }

    void checkPttIdCodes() {
        QList<int> sending;
        const ChannelFlag& pttId = *channelFlagOfField(FieldPttId);
        for (const CheckedChannel& c : inUse_)
            if (channelFeatureOn(c.ch, pttId)) sending << c.number;
        // With no channel sending PTT ID, empty codes give no finding.
        if (sending.isEmpty()) return;
        // what the radio will send, once the next open has brought the mode into range
        const Image& image = normalised_.image;
        // Mode 0 needs BotCode, 1 needs EotCode and 2 needs both; any other index checks neither.
        const int mode = settingIndex(image, *findSetting(setting::PttIdMode));
        QList<const char*> codes;
        if (mode == 0 || mode == 2) codes << setting::BotCode;
        if (mode == 1 || mode == 2) codes << setting::EotCode;
        // Each empty needed code gives one finding that lists every sending channel.
        for (const char* code : codes)
            if (settingText(image, *findSetting(QLatin1String(code))).isEmpty())
                addSetting(CheckSeverity::Error, CheckRule::PttIdCodeEmpty, QLatin1String(code),
                           {numberList(sending)});
    }

    // What keeps a plan row from allowing the channel; nothing when the row allows it.
    std::optional<CheckFinding> mismatch(const CheckedChannel& c, const PlanRow& row) const {
        const QString line = QString::number(row.line);
        const auto finding = [&](CheckRule rule, QStringList args) {
            return CheckFinding{CheckSeverity::Error, rule, c.number, {}, args};
        };
        // Rules are tried in this order and the first that fails is the reason. A row without a TX
        // frequency rejects any channel that transmits, while a receive-only channel skips the TX
        // checks.
        if (c.ch.txFrequency && !row.tx)
            return finding(CheckRule::PlanReceiveOnly, {frequencyText(*c.ch.txFrequency), line});
        if (c.ch.txFrequency && *row.tx != *c.ch.txFrequency)
            return finding(CheckRule::PlanTxFrequency,
                           {frequencyText(*c.ch.txFrequency), frequencyText(*row.tx), line});
        if (row.narrow && !channelFlagOf(c.ch, FieldNarrow))
            return finding(CheckRule::PlanWider, {line});
        if (row.lowPower && channelFlagOf(c.ch, FieldPower))
            return finding(CheckRule::PlanStronger, {line});
        // An empty plan tone accepts any tone.
        if (!row.rxTone.isEmpty() && c.ch.rxTone != row.rxTone)
            return finding(CheckRule::PlanRxTone, {toneOrNone(c.ch.rxTone), row.rxTone, line});
        if (c.ch.txFrequency && !row.txTone.isEmpty() && c.ch.txTone != row.txTone)
            return finding(CheckRule::PlanTxTone, {toneOrNone(c.ch.txTone), row.txTone, line});
        return std::nullopt;
    }

    void checkAgainstPlan(const CheckedChannel& c) {
        std::optional<CheckFinding> first;
        for (const PlanRow& row : plan_->rows) {
            // Only rows with the channel's RX frequency count, and the first row that allows the
            // channel ends the check with no finding.
            if (row.rx != *c.ch.rxFrequency) continue;
            const auto why = mismatch(c, row);
            if (!why) return;
            if (!first) first = why;
        }
        // When rows had the frequency but none allowed the channel, the first row's reason is
        // reported; when no row had the frequency, the finding is NotInPlan.
        if (first)
            findings_ << *first;
        else
            addChannel(CheckSeverity::Error, CheckRule::NotInPlan, c.number,
                       {frequencyText(*c.ch.rxFrequency)});
    }

    const RadioData& data_;
    const ChannelPlan* plan_;
    RadioData normalised_;
    int channelCount_ = addr::MaxChannels;
    QList<CheckedChannel> inUse_;
    QList<CheckFinding> findings_;
};

} // namespace

QList<CheckFinding> checkImage(const RadioData& data, const ChannelPlan* plan) {
    // A fresh Checker on each call, so no findings carry over from one image to the next.
    return Checker(data, plan).run();
}

int countFindings(const QList<CheckFinding>& findings, CheckSeverity severity) {
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const CheckFinding& f) { return f.severity == severity; }));
}

QString severityName(CheckSeverity severity) {
    switch (severity) {
    case CheckSeverity::Error:
        return QStringLiteral("error");
    case CheckSeverity::Warning:
        return QStringLiteral("warning");
    case CheckSeverity::Note:
        return QStringLiteral("note");
    }
    // Reached only by a value outside the three enumerators, which gets an empty name.
    return {};
}
