#include "caution.h"

#include "i18n/accelerator.h"
#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "model/channelops.h"
#include "model/typedtext.h"

#include <QRegularExpression>

QString changeCautionText(const Language& messages, const ChannelChange& change,
                          const QString& typed, const BandLimits& band) {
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
    if (change.outcome != ChannelChange::Snapped) return {};
    return messages.snappedToRaster.arg(typed.trimmed(), change.text);
}

QString channelStepName(const QString& caption, const Language& messages, int channel) {
    // the unit in brackets and the accelerator mark belong to the label, not to the name
    static const QRegularExpression unit(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QString name = withoutAccelerator(caption);
    name.remove(unit);
    return name.trimmed() + messages.listSeparator + messages.channel.toLower() + u' ' +
           QString::number(channel);
}
