#include "caution.h"

#include "i18n/language.h"
#include "i18n/msgbox.h"

#include <QRegularExpression>

void ShowCaution(const TLanguage& messages, const QString& key) {
    if (key.isEmpty()) return;
    for (const TLanguage::Entry& entry : TLanguage::Entries)
        if (key == QLatin1String(entry.key)) {
            ShowMessage(messages.Caution, messages.*entry.field, msgbox::Information);
            return;
        }
}

QString ChannelStepName(const QString& caption, const TLanguage& messages, int channel) {
    // the unit in brackets and the accelerator mark belong to the label, not to the name
    static const QRegularExpression unit(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QString name = caption;
    name.remove(u'&').remove(unit);
    return QStringLiteral("%1, %2 %3").arg(name.trimmed(), messages.Channel.toLower()).arg(channel);
}
