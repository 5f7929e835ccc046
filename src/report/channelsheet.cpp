/*
 * Turns the loaded radio data into a ChannelSheet, the texts of the channel sheet before layout.
 * buildChannelSheet fills the header from the file name, model, band and serial number. It then
 * takes the column titles and one row of cells for each channel record that decodeChannel accepts,
 * and finally one group of items for each settings window. kColumns drives both the titles and
 * channelCells, so every row has exactly one cell per title. settingValue and SettingWords give
 * each setting the text its window control shows.
 */
#include "channelsheet.h"

#include "i18n/languagekeys.h"
#include "i18n/settingwords.h"
#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/channelflags.h"
#include "model/radiodata.h"
#include "model/settings.h"

#include <span>

namespace {

// Section names for looking up texts: the sheet's own captions, and the channel table's titles and
// word lists.
const QString kSheet = QLatin1String(langkey::ChannelSheet);
const QString kChInfo = QLatin1String(langkey::ChannelTable);

// The channel table's columns the sheet prints: all but compander and scrambler, which
// the table hides.
constexpr int kColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

// What stands in an empty cell or for an empty code, in any language.
const QString kNothing = QStringLiteral("-");

// A caption of the sheet section by key; `english` is the text used when the language has none.
QString sheetText(const WindowTexts& texts, const char* key, const char* english) {
    return texts.caption(kSheet, QLatin1String(key), QLatin1String(english));
}

// What the setting's control shows: its item in this language's words, a code ("-" for
// none), a bound, or a check box's "On" and "Off".
QString settingValue(const RadioData& data, const Setting& s, const WindowTexts& texts) {
    // Code edits and check boxes have their own text; every other kind falls through to
    // SettingWords below.
    switch (s.shown.kind) {
    case SettingControl::CodeEdit: {
        const QString code = settingText(data, s);
        return code.isEmpty() ? kNothing : code;
    }
    case SettingControl::CheckBox:
        // Only index 1 counts as ticked; any other index shows the "Off" text.
        return settingIndex(data, s) == 1 ? sheetText(texts, langkey::SheetTicked, "On")
                                          : sheetText(texts, langkey::SheetNotTicked, "Off");
    default:
        break;
    }
    const QString text = SettingWords(texts).text(data, s);
    // a byte the normalisation has not seen yet
    return text.isEmpty() ? kNothing : text;
}

// Gives one group per window, in settingsWindows() order, and items in settings() order. A setting
// is taken only when its window section matches and it is marked onSheet. The receive inhibit is
// taken only when the catalogue shows it, and a window left with no items gives no group.
QList<SheetGroup> settingGroups(const RadioData& data, const WindowTexts& texts,
                                const Catalogue& catalogue) {
    const SettingWords words(texts);
    QList<SheetGroup> groups;
    for (const SettingsWindowPlace& window : settingsWindows()) {
        SheetGroup group{words.windowCaption(QLatin1String(window.section)), {}};
        // Row label of the item appended last; null when that item had none, so nothing can join
        // it.
        const char* sharedRow = nullptr;
        for (const Setting& s : settings()) {
            if (qstrcmp(s.shown.window, window.section) != 0 || !s.shown.onSheet) continue;
            if (s.shown.whenReceiveInhibitShown && !catalogue.receiveInhibitShown()) continue;
            const QString value = settingValue(data, s, texts);
            // settings that share a row of their window (the FM scan range) share one here
            if (s.shown.rowLabel && sharedRow && qstrcmp(sharedRow, s.shown.rowLabel) == 0) {
                // With values A and B under the same row label, the item's value becomes "A - B"
                // and no second item is added.
                group.items.last().value += QStringLiteral(" - ") + value;
                continue;
            }
            // A setting without a row label sets this to null, which ends any run of joined
            // settings.
            sharedRow = s.shown.rowLabel;
            group.items.append({words.rowLabel(s), value});
        }
        if (!group.items.isEmpty()) groups.append(group);
    }
    return groups;
}

// A channel's cells as the channel table shows them.
QStringList channelCells(int number, const Channel& c, const WindowTexts& texts) {
    // An empty tone shows entry 0 of the tone box's word list, or "None" when the language has no
    // such entry.
    const auto tone = [&](const QString& t, const char* box) {
        return t.isEmpty() ? texts.entry(kChInfo, QLatin1String(box), 0, QStringLiteral("None"))
                           : t;
    };
    QStringList cells;
    // Walking kColumns here, as for the titles, keeps each cell under its own title.
    for (int column : kColumns) {
        switch (column) {
        case 0:
            cells << QString::number(number);
            break;
        case 1:
            cells << frequencyText(c.rxFrequency);
            break;
        case 2: {
            // a receive-only channel has no TX frequency
            const QString tx = frequencyText(c.txFrequency);
            cells << (tx.isEmpty() ? kNothing : tx);
            break;
        }
        case 3:
            cells << tone(c.rxTone, langkey::RxToneWords);
            break;
        case 4:
            cells << tone(c.txTone, langkey::TxToneWords);
            break;
        default: {
            // Every column above 4 in kColumns is taken from the channel flag table. The pointer
            // is dereferenced directly, so each of these columns needs a flag there.
            const ChannelFlag& flag = *channelFlagOfColumn(column);
            const bool bit = channelFlagOf(c, flag.field);
            // Word list entry 1 stands for a set bit and 0 for a clear one; channelFlagWord
            // supplies the text when the language lacks it.
            cells << texts.entry(kChInfo, QLatin1String(flag.wordList), bit ? 1 : 0,
                                 channelFlagWord(flag, bit));
        }
        }
    }
    return cells;
}

} // namespace

ChannelSheet buildChannelSheet(const RadioData& data, const QString& fileName,
                               const WindowTexts& texts, const Catalogue& catalogue) {
    ChannelSheet sheet;
    sheet.title = catalogue.appTitle() + QStringLiteral(" - ") +
                  texts.windowCaption(kSheet, QStringLiteral("Channel Sheet"));
    // Trimmed, so a serial made only of padding shows "-" in the header.
    const QString serial = settingText(data.image, *findSetting(setting::Serial)).trimmed();
    sheet.header = {
        {sheetText(texts, langkey::SheetFileLabel, "File"),
         fileName.isEmpty() ? sheetText(texts, langkey::SheetUnsaved, "(not saved)") : fileName},
        {texts.identityCaption(langkey::ModelLabel), data.model.name},
        {texts.identityCaption(langkey::BandLabel), data.model.bandText},
        {SettingWords(texts).label(*findSetting(setting::Serial)),
         serial.isEmpty() ? kNothing : serial},
    };
    sheet.dateLabel = sheetText(texts, langkey::SheetDateLabel, "Printed");
    // The title index is the table column number itself, so column 10 takes entry 10 even though
    // columns 8 and 9 are skipped.
    for (int column : kColumns)
        sheet.columnTitles << texts.entry(kChInfo, QLatin1String(langkey::ColumnTitles), column,
                                          QLatin1String(channelColumnTitle(column)));
    // Channels run from 1 to channelCount, each cut from the image as a fixed-size record. A
    // record that decodeChannel rejects gives no row, and the rows keep their channel numbers, so
    // the numbers can have gaps.
    for (int n = 1; n <= data.model.channelCount; ++n) {
        Channel channel;
        const auto record =
            std::span(data.image).subspan(addr::channelRecord(n), addr::ChannelRecordSize);
        if (decodeChannel(record, channel)) sheet.channels.append(channelCells(n, channel, texts));
    }
    sheet.noChannels = sheetText(texts, langkey::SheetNoChannels, "No channel is in use.");
    sheet.groups = settingGroups(data, texts, catalogue);
    return sheet;
}
