/*
 * Applies NAME=VALUE assignments to a RadioData image in the order given and stops at the first
 * refusal. applyAssignments splits each assignment at its first '=', and Applier::apply sends a
 * name shaped like chN.field or chN-M.field to channel or channels, and any other name to the
 * Setting that findSetting returns. Each accepted value becomes an ImageEdit that is written at
 * once, so later assignments see the earlier ones. Snap notes collect in notes, and the FM bounds,
 * which may be set one at a time, are compared only after the last assignment.
 */
#include "assignments.h"

#include "i18n/settingwords.h"
#include "model/channelflags.h"
#include "model/channelops.h"
#include "model/settings.h"
#include "model/typedtext.h"

#include <QRegularExpression>

namespace {

// Wraps each item in double quotes and joins them with a comma and a space, so {a, b} gives "a",
// "b".
QString quoted(const QStringList& items) {
    QStringList out;
    for (const QString& item : items)
        out << u'"' + item + u'"';
    return out.join(QStringLiteral(", "));
}

class Applier {
public:
    Applier(RadioData& data) : data_(data) {}

    QString apply(const QString& name, const QString& value) {
        // ch12.rx captures 12, nothing, rx; ch3-9.rxTone captures 3, 9, rxTone. A name such as
        // ch.rx or ch1.rx.x does not match and is looked up among the settings.
        static const QRegularExpression channelName(
            QStringLiteral("^ch(\\d+)(?:-(\\d+))?\\.(\\w+)$"));
        const auto m = channelName.match(name);
        if (m.hasMatch()) {
            bool ok = false;
            const int n = m.captured(1).toInt(&ok);
            // a number too long for an int is no channel either, and is named as typed
            if (!ok) return noChannel(m.captured(1));
            // Without a second number the name is a single channel; the bounds of a range are
            // checked in channels.
            if (m.captured(2).isEmpty()) return channel(n, m.captured(3), value);
            const int last = m.captured(2).toInt(&ok);
            if (!ok) return noChannel(m.captured(2));
            return channels(n, last, m.captured(3), value);
        }
        // Any name that is not a channel must name a setting, or the reply lists the channel names
        // for this model's channel count.
        const Setting* s = findSetting(name);
        if (!s)
            return QStringLiteral("unknown name; channels are ch1.rx ... ch%1.epilogue, "
                                  "settings are listed by `k904-cli info`")
                .arg(data_.model.channelCount);
        return setting(*s, value);
    }

    // The FM bounds are checked as a pair once every assignment is in.
    QString checkFmPair() const {
        // No FM bound was assigned, so the stored pair is left unchecked.
        if (fmAssignment_.isEmpty()) return {};
        const Image& image = data_.image;
        // The stored values are read after every write, so lower and upper may be given in either
        // order. Equal bounds are refused because the test is strictly below.
        if (readWordLE(image, addr::FmScanLower) < readWordLE(image, addr::FmScanUpper)) return {};
        return fmAssignment_ +
               QStringLiteral(": the FM scan lower bound must be below the upper bound");
    }

    // Collected across all assignments; applyAssignments passes them on only when no assignment
    // was refused.
    QStringList notes;

private:
    // The edit goes into the image at once, so ch5.tx after ch5.rx finds channel 5 already in use.
    void write(const ImageEdit& edit) { applyEdit(data_, edit); }

    const BandLimits& band() const { return data_.model.band; }

    QString frequencyRefusal() const {
        return QStringLiteral("not a frequency in the band %1 (%2 to %3 MHz), or empty")
            .arg(data_.model.bandText, frequencyText(band().lower), frequencyText(band().upper));
    }

    static QString flagNames() {
        QStringList names;
        for (const ChannelFlag& flag : channelFlags())
            names << QLatin1String(flag.name);
        return names.join(QStringLiteral(", "));
    }

    QString noChannel(const QString& number) const {
        return QStringLiteral("no channel %1; channels are 1 to %2")
            .arg(number)
            .arg(data_.model.channelCount);
    }

    QString channel(int n, const QString& field, const QString& value) {
        if (n < 1 || n > data_.model.channelCount) return noChannel(QString::number(n));
        const Image& image = data_.image;
        ChannelChange change;
        if (field == u"rx" || field == u"tx") {
            // The frequency text is checked before the in-use test, so a malformed TX value is
            // refused for its text even on an unused channel.
            const ChannelChange checked = checkFrequency(value, band());
            if (checked.typedWrong()) return frequencyRefusal();
            // RX is accepted on any channel, while TX needs a channel that is already in use.
            if (field == u"tx" && !channelInUse(image, n))
                return QStringLiteral("channel %1 is not in use; give it an RX frequency first")
                    .arg(n);
            change = field == u"rx" ? setRxFrequency(image, n, checked.frequency, band())
                                    : setTxFrequency(image, n, checked.frequency, band());
            // The note pairs the trimmed typed value with the text of the snapped frequency that
            // was stored.
            if (checked.outcome == ChannelChange::Snapped)
                notes << QStringLiteral("%1 snapped to %2 MHz").arg(value.trimmed(), checked.text);
        } else if (field == u"rxTone" || field == u"txTone") {
            // The tone text is checked before setTone, so a bad text gets the tone message and not
            // a channel-state refusal.
            if (!toneTextIsStorable(value))
                return QStringLiteral("not a tone: give None, a CTCSS tone from 30.0 to 290.0 "
                                      "or a DCS code such as D023N or D754I");
            change = setTone(image, n, field == u"rxTone" ? FieldRxTone : FieldTxTone, value);
            // A refusal on a channel in use means it lacks a TX frequency; otherwise the channel
            // is empty.
            if (change.refused())
                return channelInUse(image, n)
                           ? QStringLiteral("channel %1 has no TX frequency").arg(n)
                           : QStringLiteral("channel %1 is not in use").arg(n);
        } else {
            // Any other field must be a channel flag named by findChannelFlag.
            const ChannelFlag* flag = findChannelFlag(field);
            if (!flag)
                return QStringLiteral("unknown channel field; the fields are rx, tx, "
                                      "rxTone, txTone, %1")
                    .arg(flagNames());
            const auto bit = channelFlagBit(*flag, value);
            // No bit means the value is not one of the flag's words; the reply names its on and
            // off words.
            if (!bit) {
                QString valid = QStringLiteral("\"%1\" or \"%2\"")
                                    .arg(QLatin1String(flag->on), QLatin1String(flag->off));
                if (takesTrueFalse(*flag)) valid += QStringLiteral(" (also true or false)");
                return QStringLiteral("give %1").arg(valid);
            }
            change = setFlag(image, n, flag->field, *bit);
            if (change.refused()) return QStringLiteral("channel %1 is not in use").arg(n);
        }
        // Reached only after every check has passed, so a refused field leaves the channel
        // untouched.
        write(change.edit());
        return {};
    }

    // A range such as ch3-9: each channel as if named alone. An RX frequency goes into
    // every channel of the range; the other fields into the channels in use among them,
    // since only those have the field.
    QString channels(int first, int last, const QString& field, const QString& value) {
        // Both ends are checked against the model before their order, so ch0-3 reports channel 0
        // and ch9-3 reports a backward range.
        if (first < 1 || first > data_.model.channelCount) return noChannel(QString::number(first));
        if (last < 1 || last > data_.model.channelCount) return noChannel(QString::number(last));
        if (first > last)
            return QStringLiteral("the range %1-%2 runs backwards; give the lower channel first")
                .arg(first)
                .arg(last);
        // Set once any channel in the range takes the value; ch3-5.txTone with none of them in use
        // ends in the message below.
        bool any = false;
        for (int n = first; n <= last; ++n) {
            // RX goes into every channel of the range; the other fields go only into channels in
            // use.
            if (field != u"rx" && !channelInUse(data_.image, n)) continue;
            // a TX tone goes only where there is a TX frequency to send it with
            if (field == u"txTone" && toneTextIsStorable(value) &&
                setTone(data_.image, n, FieldTxTone, value).refused())
                continue;
            any = true;
            // The first refusal stops the range with the channel number added; channels before it
            // stay written.
            if (const QString error = channel(n, field, value); !error.isEmpty())
                return QStringLiteral("channel %1: %2").arg(n).arg(error);
        }
        if (!any)
            return QStringLiteral("no channel from %1 to %2 can take it").arg(first).arg(last);
        return {};
    }

    QString setting(const Setting& s, const QString& value) {
        const Image& image = data_.image;
        // a setting given the value it has changes nothing, not even the bits a store of
        // its window would clear
        if (settingText(data_, s) == value) return {};
        switch (s.rule) {
        case StoreRule::Serial:
            // Reached only when the value differs from the stored serial, since an equal value
            // returned above.
            return QStringLiteral("the serial number is set at the factory");
        case StoreRule::FmBound: {
            const TypedFrequency typed = parseFrequencyText(value);
            const qint64 tenHz = typed.tenHz;
            // Only a plain number from 70 to 114 MHz inclusive is accepted, compared in tenHz
            // units, so 114.000 passes and 114.001 does not.
            if (typed.kind != TypedFrequency::Number || tenHz < 70 * kTenHzPerMHz ||
                tenHz > 114 * kTenHzPerMHz)
                return QStringLiteral("give a frequency from 70.000 to 114.000 MHz");
            write(storeFmBound(s, double(tenHz) / kTenHzPerMHz));
            // Kept for checkFmPair's message; a second FM assignment replaces the first.
            fmAssignment_ = s.name + u'=' + value;
            return {};
        }
        case StoreRule::DtmfCode: {
            // Every character is checked before the length, so a long code with a bad character
            // reports the bad character.
            for (QChar c : value)
                if (!isDtmfCharacter(c))
                    return QStringLiteral("a DTMF code holds only 0-9, A-D, # and *");
            if (value.size() > s.capacity)
                return QStringLiteral("a code of at most %1 characters").arg(s.capacity);
            // The code is stored in upper case.
            write(storeDtmfCode(image, s, value.toUpper()));
            return {};
        }
        default: {
            // the words `info` shows, and the older words scripts may still give
            const SettingWords words = SettingWords::english();
            const std::optional<int> index = words.findItem(s, value);
            if (!index) return QStringLiteral("give one of %1").arg(quoted(words.items(s)));
            // The item already stored changes nothing and writes nothing.
            if (*index == settingIndex(data_, s)) return {};
            write(storeSettingIndex(data_, s, *index));
            return {};
        }
        }
    }

    RadioData& data_;
    QString fmAssignment_;
};

} // namespace

AssignmentOutcome applyAssignments(RadioData& data, const QStringList& assignments) {
    Applier applier(data);
    AssignmentOutcome outcome;
    for (const QString& assignment : assignments) {
        const qsizetype eq = assignment.indexOf(u'=');
        // No '=' gives -1 and a leading '=' gives 0, so "=5" is refused. The value is everything
        // after the first '=', so "ch1.rx=" passes an empty value.
        if (eq <= 0) {
            outcome.error = assignment + QStringLiteral(": not NAME=VALUE");
            return outcome;
        }
        const QString error = applier.apply(assignment.left(eq), assignment.mid(eq + 1));
        if (!error.isEmpty()) {
            outcome.error = assignment + QStringLiteral(": ") + error;
            return outcome;
        }
    }
    // Runs only once every assignment has applied; its refusal leaves the notes filled in as well.
    outcome.error = applier.checkFmPair();
    outcome.notes = applier.notes;
    return outcome;
}
