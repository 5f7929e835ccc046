#include "caution.h"

#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "model/channelops.h"
#include "model/typedtext.h"

#include <QRegularExpression>

void ShowCaution(const Language& messages, const QString& key, const QString& detail) {
    if (key.isEmpty()) return;
    for (const Language::Entry& entry : Language::Entries)
        if (key == QLatin1String(entry.key)) {
            QString text = messages.*entry.field;
            if (!detail.isEmpty()) text += u'\n' + detail;
            ShowMessage(messages.Caution, text, msgbox::Warning);
            return;
        }
}

void ShowChangeCaution(const Language& messages, const ChannelChange& change, const QString& typed,
                       const BandLimits& band, const QString& invalidKey) {
    if (change.message == u"ErrRange") {
        ShowCaution(messages, change.message,
                    messages.RangeStored.arg(FormatFrequency(band.lower),
                                             FormatFrequency(band.upper), change.text));
    } else if (change.message == u"OutRange") {
        ShowCaution(messages, invalidKey, messages.NotFrequency.arg(typed.trimmed()));
    } else if (change.message == u"ErrTone") {
        ShowMessage(messages.Caution, messages.ErrTone.arg(typed.trimmed()), msgbox::Warning);
    }
}

QString SnapNote(const Language& messages, const ChannelChange& change, const QString& typed) {
    if (change.outcome != ChannelChange::Snapped) return {};
    return messages.Snapped.arg(typed.trimmed(), change.text);
}

QString ChannelStepName(const QString& caption, const Language& messages, int channel) {
    // the unit in brackets and the accelerator mark belong to the label, not to the name
    static const QRegularExpression unit(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QString name = caption;
    name.remove(u'&').remove(unit);
    return QStringLiteral("%1, %2 %3").arg(name.trimmed(), messages.Channel.toLower()).arg(channel);
}
