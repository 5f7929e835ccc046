/*
 * Puts an image difference into the windows' words by reading its field name three ways in turn. A
 * "ch<n> <name>" field gets the tree's channel caption, the number and the channel table's column
 * title, with its values translated through the table's lists. A field in the settings table is
 * labelled and translated by SettingWords. An identity field gets its radio information label; any
 * other name stays as it is.
 */
#include "differencewords.h"

#include "languagekeys.h"
#include "settingwords.h"

#include "model/channelflags.h"
#include "model/settings.h"

#include <QRegularExpression>

namespace {

// The value shown for a side that lacks the field; channelValue hands it back untranslated.
const QString kAbsent = QStringLiteral("-");

// The radio information window's label of an identity field; empty for other fields.
QString identityLabel(const QString& field, const WindowTexts& texts) {
    struct Place {
        const char* field;
        const langkey::IdentityLabel& label;
    };
    static constexpr Place kPlaces[] = {
        {"model", langkey::ModelLabel},
        {"band", langkey::BandLabel},
        {"writeTime", langkey::WriteTimeLabel},
        {"leaveFactoryTime", langkey::LeaveFactoryTimeLabel},
    };
    for (const Place& place : kPlaces)
        if (field == QLatin1String(place.field)) return texts.identityCaption(place.label);
    return {};
}

// The channel table column a channel field shows in; -1 for none.
int columnOf(const QString& name) {
    static const QStringList kLeading = {QStringLiteral("rx"), QStringLiteral("tx"),
                                         QStringLiteral("rxTone"), QStringLiteral("txTone")};
    // The four leading fields take columns 1 to 4 in list order (txTone gives 4); a flag carries
    // its own column.
    if (const qsizetype i = kLeading.indexOf(name); i >= 0) return int(i) + 1;
    const ChannelFlag* flag = findChannelFlag(name);
    return flag ? flag->column : -1;
}

QString channelValue(const QString& name, const QString& value, const WindowTexts& texts) {
    const QString table = QLatin1String(langkey::ChannelTable);
    if (value == kAbsent) return value;
    if (name == u"rxTone" || name == u"txTone") {
        // A real tone passes through as it is; only None is looked up, as entry 0 of the tone
        // list.
        if (value != u"None") return value;
        const char* list = name == u"rxTone" ? langkey::RxToneWords : langkey::TxToneWords;
        return texts.entry(table, QLatin1String(list), 0, value);
    }
    const ChannelFlag* flag = findChannelFlag(name);
    if (!flag) return value;
    // the list's entry number is the bit as the record stores it
    for (int bit = 0; bit < 2; ++bit)
        if (value == channelFlagWord(*flag, bit != 0))
            return texts.entry(table, QLatin1String(flag->wordList), bit, value);
    return value;
}

} // namespace

DifferenceText describeDifference(const Difference& difference, const WindowTexts& texts) {
    const QString& field = difference.field;
    static const QRegularExpression channelField(QStringLiteral("^ch(\\d+) (\\w+)$"));
    if (const auto m = channelField.match(field); m.hasMatch()) {
        const QString name = m.captured(2);
        const int column = columnOf(name);
        const QString title =
            texts.entry(QLatin1String(langkey::ChannelTable), QLatin1String(langkey::ColumnTitles),
                        column, QLatin1String(channelColumnTitle(column)));
        // the tree names a channel this way
        const QString channel =
            texts.caption(QLatin1String(langkey::MainWindow),
                          QLatin1String(langkey::ChannelNodePrefix), QStringLiteral("No. -"));
        // With the built-in caption, "ch3 rxTone" reads "No. - 3: " followed by the column title.
        return {QStringLiteral("%1 %2: %3").arg(channel.trimmed(), m.captured(1), title),
                channelValue(name, difference.before, texts),
                channelValue(name, difference.after, texts)};
    }
    if (const Setting* s = findSetting(field)) {
        const SettingWords words(texts);
        return {words.label(*s), words.translate(*s, difference.before),
                words.translate(*s, difference.after)};
    }
    const QString label = identityLabel(field, texts);
    // The '&' marks the label's keyboard shortcut in its window and is dropped. The copy is needed
    // because the label is const.
    return {label.isEmpty() ? field : QString(label).remove(u'&'), difference.before,
            difference.after};
}
