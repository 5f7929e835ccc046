/*
 * Builds the warning texts for channel edits that were refused or moved to the raster, and the
 * names of undo steps for channel edits. changeCautionText picks a message by the change's
 * problem, and showChangeCaution opens a warning box only when that text is not empty. snapNote
 * gives text only for a snapped outcome. The step names strip the accelerator mark and a trailing
 * bracketed unit from a caption, then add the channel number or channel range.
 */
#include "caution.h"

#include "i18n/accelerator.h"
#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "model/channelops.h"
#include "model/typedtext.h"

#include <QRegularExpression>

QString changeCautionText(const Language& messages, const ChannelChange& change,
                          const QString& typed, const BandLimits& band) {
    // The messages quote the typed text without surrounding spaces.
    const QString text = typed.trimmed();
    switch (change.problem) {
    case ChannelChange::NotAFrequency:
        return messages.frequencyNotValid + u'\n' + messages.notFrequencyNotStored.arg(text);
    case ChannelChange::OutsideBand:
        return messages.frequencyOutsideBand + u'\n' +
               messages.outsideBandNotStored.arg(text, frequencyText(band.lower),
                                                 frequencyText(band.upper));
    case ChannelChange::NotATone:
        return messages.notTone.arg(text);
    case ChannelChange::ToneOutsideRange:
        return messages.toneOutsideRange.arg(text);
    // No problem gives an empty text, so showChangeCaution shows no box.
    case ChannelChange::NoProblem:
        break;
    }
    return {};
}

void showChangeCaution(const Language& messages, const ChannelChange& change, const QString& typed,
                       const BandLimits& band) {
    const QString text = changeCautionText(messages, change, typed, band);
    if (!text.isEmpty()) showMessage(messages, text, BoxKind::Warning);
}

QString snapNote(const Language& messages, const ChannelChange& change, const QString& typed) {
    // Only a snapped change has a note; the note pairs the typed text with the stored text.
    if (change.outcome != ChannelChange::Snapped) return {};
    return messages.snappedToRaster.arg(typed.trimmed(), change.text);
}

namespace {

// The name a caption gives an undo step: the unit in brackets and the accelerator mark
// belong to the label, not to the name.
QString stepCaption(const QString& caption) {
    // Matches a bracketed part at the end together with its surrounding spaces, so "Frequency
    // [MHz]" becomes "Frequency".
    static const QRegularExpression unit(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QString name = withoutAccelerator(caption);
    name.remove(unit);
    return name.trimmed();
}

} // namespace

QString channelStepName(const QString& caption, const Language& messages, int channel) {
    // The caption's name, then the list separator, then the lowercased channel word and the
    // number.
    return stepCaption(caption) + messages.listSeparator + messages.channel.toLower() + u' ' +
           QString::number(channel);
}

QString channelsStepName(const QString& caption, const Language& messages,
                         const QString& channelsWord, const QList<int>& channels) {
    // A single channel takes the singular wording through channelStepName; more than one takes
    // channelsWord and the range text from channelRangeText.
    if (channels.size() == 1) return channelStepName(caption, messages, channels.first());
    return stepCaption(caption) + messages.listSeparator + channelsWord.toLower() + u' ' +
           channelRangeText(channels);
}
