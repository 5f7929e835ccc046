#include "channelsheet.h"

#include "i18n/languagekeys.h"
#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/channelflags.h"
#include "model/radiodata.h"
#include "model/settings.h"

#include <span>

namespace {

const QString kSheet = QLatin1String(langkey::ChannelSheet);
const QString kChInfo = QLatin1String(langkey::ChannelTable);

// How a window shows a setting.
enum class Shown {
    Words,     // a selector whose entries the language file translates
    FirstWord, // only the first entry ("Off") is a word; the others are numbers
    Numbers,   // a selector of numbers, never translated
    Code,      // a DTMF code as typed
    FmRange,   // the two FM scan bounds in one row
    CheckBox,  // a check box: its caption is the label
};

struct SettingRow {
    const char* label;   // the label's key (the check box's own key for a check box)
    const char* english; // the label's design text
    const char* setting;
    const char* entries; // the key the entries are translated under
    Shown shown;
};

struct Window {
    const char* section;
    const char* caption;
    std::initializer_list<SettingRow> rows;
};

// The settings windows in the order of the main window's menu, each with its controls in
// the order the window shows them.
const Window kWindows[] = {
    {langkey::KeyFunctions,
     "Key Function",
     {{langkey::Key1Label, "KEY-1", setting::Key1, langkey::ShortPressList, Shown::Words},
      {"LKey2", "KEY-2", setting::Key2, "List_Long", Shown::Words},
      {langkey::LongPressTimeLabel, "Long Press Time[s]", setting::LongPressTime, "",
       Shown::Numbers}}},
    {langkey::OptionalFunctions,
     "Optional Function",
     {{"LSQL", "Squelch level", setting::Squelch, "cxSQL", Shown::Numbers},
      {"LWavs", "Voice", setting::Voice, "cxWavs", Shown::Words},
      {"LTone", "Tone", setting::Tone, "cxTone", Shown::Words},
      {"LTxInhibit", "Vol Inhibit Tx", setting::TxInhibit, "cxTxInhibit", Shown::Words},
      {"LTot", "TX Time Out", setting::TxTimeout, "cxTot", Shown::FirstWord},
      {"LRate", "Battery Save", setting::BatterySave, "cxRate", Shown::Words},
      {"LAlt", "Incept Alarm", setting::InceptAlarm, "cxAlt", Shown::Words},
      {"LFM", "FM Function", setting::FmFunction, "cxFM", Shown::Words}}},
    {langkey::Vox,
     "Vox Function",
     {{langkey::VoxLabel, "VOX Gain Level", setting::VoxGain, langkey::VoxSelector,
       Shown::FirstWord},
      {langkey::VoxDelayLabel, "VOX Delay Time[s]", setting::VoxDelay, langkey::VoxDelaySelector,
       Shown::Words},
      {"LRxDis", "Vox Inhibit on Receive", setting::VoxInhibitOnReceive, "cxRxDis", Shown::Words}}},
    {langkey::Scan,
     "Scan Information",
     {{"LScanSpeed", "Scan Speed[ms]", setting::ScanSpeed, "cxScanSpeed", Shown::Words},
      {"LScanDely", "Dropout Delay Time[s]", setting::DropoutDelay, "cxScanDely", Shown::Words},
      {"LFM_Min", "FM Scan bound[MHz]", setting::FmScanLower, "", Shown::FmRange}}},
    {langkey::Dtmf,
     "DTMF",
     {{"LPttID", "PTT ID", setting::PttIdMode, "cxPttID", Shown::Words},
      {"LEnt", "Begin of Tx", setting::BotCode, "", Shown::Code},
      {"LEnd", "End of Tx", setting::EotCode, "", Shown::Code},
      {"cxSideTone", "DTMF Side Tone", setting::DtmfSideTone, "", Shown::CheckBox},
      {"LStunType", "Stun Type", setting::StunType, "cxStunType", Shown::Words},
      {"LStunCode", "Stun Code", setting::StunCode, "", Shown::Code}}},
};

// The channel table's columns the sheet prints: all but compander and scrambler, which
// the table hides.
constexpr int kColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

// What stands in an empty cell or for an empty code, in any language.
const QString kNothing = QStringLiteral("-");

QString sheetText(const WindowTexts& texts, const char* key, const char* english) {
    return texts.Caption(kSheet, QLatin1String(key), QLatin1String(english));
}

QString settingValue(const RadioData& data, const QString& section, const SettingRow& row,
                     const WindowTexts& texts) {
    const Image& image = data.image;
    const Setting& s = *FindSetting(QLatin1String(row.setting));
    switch (row.shown) {
    case Shown::Code: {
        const QString code = SettingText(image, s);
        return code.isEmpty() ? kNothing : code;
    }
    case Shown::FmRange:
        return SettingText(image, s) + QStringLiteral(" - ") +
               SettingText(image, *FindSetting(setting::FmScanUpper));
    case Shown::CheckBox:
        return SettingIndex(image, s) == 1 ? sheetText(texts, langkey::SheetTicked, "On")
                                           : sheetText(texts, langkey::SheetNotTicked, "Off");
    default:
        break;
    }
    const int index = SettingIndex(data, s);
    if (index < 0) return kNothing; // a byte the normalisation has not seen yet
    const bool translated =
        row.shown == Shown::Words || (row.shown == Shown::FirstWord && index == 0);
    return translated ? texts.Entry(section, QLatin1String(row.entries), index, s.items[index])
                      : s.items[index];
}

QString settingLabel(const QString& section, const SettingRow& row, const WindowTexts& texts) {
    return texts.Caption(section, QLatin1String(row.label), QLatin1String(row.english));
}

QList<SheetGroup> settingGroups(const RadioData& data, const WindowTexts& texts,
                                const Catalogue& catalogue) {
    QList<SheetGroup> groups;
    for (const Window& window : kWindows) {
        const QString section = QLatin1String(window.section);
        SheetGroup group{texts.WindowCaption(section, QLatin1String(window.caption)), {}};
        for (const SettingRow& row : window.rows) {
            // the VOX window hides its receive inhibit unless the catalogue shows it
            if (QLatin1String(row.setting) == QLatin1String(setting::VoxInhibitOnReceive) &&
                !catalogue.ReceiveInhibitShown())
                continue;
            group.items.append(
                {settingLabel(section, row, texts), settingValue(data, section, row, texts)});
        }
        groups.append(group);
    }
    return groups;
}

// A channel's cells as the channel table shows them.
QStringList channelCells(int number, const Channel& c, const WindowTexts& texts) {
    const auto tone = [&](const QString& t, const char* box) {
        return t.isEmpty() ? texts.Entry(kChInfo, QLatin1String(box), 0, QStringLiteral("None"))
                           : t;
    };
    QStringList cells;
    for (int column : kColumns) {
        switch (column) {
        case 0:
            cells << QString::number(number);
            break;
        case 1:
            cells << FrequencyText(c.RxFreq);
            break;
        case 2: {
            // a receive-only channel has no TX frequency
            const QString tx = FrequencyText(c.TxFreq);
            cells << (tx.isEmpty() ? kNothing : tx);
            break;
        }
        case 3:
            cells << tone(c.RxTone, langkey::RxToneWords);
            break;
        case 4:
            cells << tone(c.TxTone, langkey::TxToneWords);
            break;
        default: {
            const ChannelFlag& flag = *ChannelFlagOfColumn(column);
            const bool bit = ChannelFlagOf(c, flag.field);
            cells << texts.Entry(kChInfo, QLatin1String(flag.wordList), bit ? 1 : 0,
                                 ChannelFlagWord(flag, bit));
        }
        }
    }
    return cells;
}

} // namespace

ChannelSheet BuildChannelSheet(const RadioData& data, const QString& fileName,
                               const WindowTexts& texts, const Catalogue& catalogue) {
    ChannelSheet sheet;
    sheet.title = catalogue.AppTitle() + QStringLiteral(" - ") +
                  texts.WindowCaption(kSheet, QStringLiteral("Channel Sheet"));
    const QString info = QLatin1String(langkey::RadioInformation);
    const QString serial = SettingText(data.image, *FindSetting(setting::Serial)).trimmed();
    sheet.header = {
        {sheetText(texts, langkey::SheetFileLabel, "File"),
         fileName.isEmpty() ? sheetText(texts, langkey::SheetUnsaved, "(not saved)") : fileName},
        {texts.Caption(info, QLatin1String(langkey::ModelLabel), QStringLiteral("Model Type")),
         data.model.name},
        {texts.Caption(info, QLatin1String(langkey::BandLabel), QStringLiteral("Frequency[MHz]")),
         data.model.bandText},
        {texts.Caption(info, QLatin1String(langkey::SerialLabel), QStringLiteral("Serial Number")),
         serial.isEmpty() ? kNothing : serial},
    };
    sheet.dateLabel = sheetText(texts, langkey::SheetDateLabel, "Printed");
    for (int column : kColumns)
        sheet.columnTitles << texts.Entry(kChInfo, QLatin1String(langkey::ColumnTitles), column,
                                          QLatin1String(ChannelColumnTitle(column)));
    for (int n = 1; n <= data.model.channelCount; ++n) {
        Channel channel;
        const auto record =
            std::span(data.image).subspan(addr::ChannelRecord(n), addr::ChannelRecordSize);
        if (DecodeChannel(record, channel)) sheet.channels.append(channelCells(n, channel, texts));
    }
    sheet.noChannels = sheetText(texts, langkey::SheetNoChannels, "No channel is in use.");
    sheet.groups = settingGroups(data, texts, catalogue);
    return sheet;
}
