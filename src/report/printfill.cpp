/*
 * Fills PrintTables from the radio data for the printed report: a page header from the radio
 * information window, one row for each setting marked onPrintout, then the channel rows.
 * fillPrintTables clears the tables first, and its call order is the order of the rows. Each
 * channel in use gives a number row followed by five rows of two label/value pairs. The number
 * row's keepWithNext lets the pagination hold all six rows together.
 */
#include "printfill.h"

#include "i18n/language.h"
#include "i18n/languagekeys.h"
#include "i18n/settingwords.h"
#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/channelflags.h"
#include "model/radiodata.h"
#include "model/settings.h"

#include <span>

namespace {

// Section of the radio information texts, where the serial number's label is looked up.
const QString kInfoMsg = QLatin1String(langkey::RadioInformation);
const QString kChInfo = QLatin1String(langkey::ChannelTable);

void fillRadioInformation(PrintTables& tables, const RadioData& data, const WindowTexts& texts) {
    PrintHeader header;
    // The title comes from the built-in catalogue, not from one passed in.
    header.title = Catalogue::builtIn().appTitle();
    header.firstLabel = texts.identityCaption(langkey::ModelLabel);
    header.firstValue = data.model.name;
    header.secondLabel = texts.identityCaption(langkey::BandLabel);
    header.secondValue = data.model.bandText;
    const Setting& serial = *findSetting(setting::Serial);
    header.thirdLabel = texts.text(kInfoMsg, QLatin1String(serial.shown.label),
                                   QLatin1String(serial.shown.labelText));
    // the window shows all sixteen characters, padding included
    header.thirdValue = settingText(data.image, serial);
    tables.headers.append(header);
}

void addSettingRow(PrintTables& tables, const QString& heading, const QString& label,
                   const QString& value) {
    PrintRow row;
    // Every settings row has the same group number, so all of them form one group. Its printed
    // heading is the first row's groupName, even when later rows name another window.
    row.group = printgroup::Settings;
    row.groupName = heading;
    row.firstLabel = label;
    row.firstValue = value;
    tables.rows.append(row);
}

// The few settings the printout has always listed (the first key and the VOX), under
// their windows' captions.
void fillSettings(PrintTables& tables, const RadioData& data, const WindowTexts& texts) {
    const SettingWords words(texts);
    // Rows follow settings() order, each under the caption of its own window.
    for (const Setting& s : settings())
        if (s.shown.onPrintout)
            addSettingRow(tables, words.windowCaption(QLatin1String(s.shown.window)),
                          texts.text(QLatin1String(s.shown.window), QLatin1String(s.shown.label),
                                     QLatin1String(s.shown.labelText)),
                          words.text(data, s));
}

// The printout leaves out the channel table's last two columns (PTT ID, Epilogue) and
// prints the ones the table hides.
constexpr int kPrintedColumns = 11;

// The cell texts of one channel row of the channel table, columns 1 to 11 (index 0 is
// column 1, the channel number).
QStringList channelCells(int number, const Channel& c, const WindowTexts& texts) {
    const auto tone = [&](const QString& t, const char* box) {
        return t.isEmpty() ? texts.entry(kChInfo, QLatin1String(box), 0, QStringLiteral("None"))
                           : t;
    };
    // The first five cells are number, frequencies and tones. The loop below adds the flag columns
    // from index 5 up to 10.
    QStringList cells{QString::number(number), frequencyText(c.rxFrequency),
                      frequencyText(c.txFrequency), tone(c.rxTone, langkey::RxToneWords),
                      tone(c.txTone, langkey::TxToneWords)};
    for (int column = int(cells.size()); column < kPrintedColumns; ++column) {
        const ChannelFlag& flag = *channelFlagOfColumn(column);
        const bool bit = channelFlagOf(c, flag.field);
        cells << texts.entry(kChInfo, QLatin1String(flag.wordList), bit ? 1 : 0,
                             channelFlagWord(flag, bit));
    }
    return cells;
}

void fillChannels(PrintTables& tables, const RadioData& data, const Language& messages,
                  const WindowTexts& texts) {
    QStringList titles;
    for (int i = 0; i < kPrintedColumns; ++i)
        titles << texts.entry(kChInfo, QLatin1String(langkey::ColumnTitles), i,
                              QLatin1String(channelColumnTitle(i)));

    // Template row: it is appended once, empty, as the group's opening row, and each channel row
    // copies its group and heading.
    PrintRow row;
    row.group = printgroup::Channels;
    row.groupName = messages.channel + messages.information;
    tables.rows.append(row);

    for (int n = 1; n <= data.model.channelCount; ++n) {
        Channel channel;
        const auto record =
            std::span(data.image).subspan(addr::channelRecord(n), addr::ChannelRecordSize);
        if (!decodeChannel(record, channel)) continue;
        const QStringList cells = channelCells(n, channel, texts);

        PrintRow number = row;
        // The label holds the column title followed directly by the number; the value stays empty.
        number.firstLabel = titles[0] + cells[0];
        // Five pair rows follow, so the pagination keeps all six rows of a channel on one page.
        number.keepWithNext = 5;
        tables.rows.append(number);
        // Pairs columns (1,2), (3,4), (5,6), (7,8) and (9,10): five rows. Because kPrintedColumns
        // is odd, column + 1 never passes index 10.
        for (int column = 1; column < kPrintedColumns; column += 2) {
            PrintRow pair = row;
            pair.firstLabel = titles[column];
            pair.firstValue = cells[column];
            pair.secondLabel = titles[column + 1];
            pair.secondValue = cells[column + 1];
            tables.rows.append(pair);
        }
    }
}

} // namespace

void fillPrintTables(PrintTables& tables, const RadioData& data, const Language& messages,
                     const WindowTexts& texts) {
    tables.clear();
    fillRadioInformation(tables, data, texts);
    fillSettings(tables, data, texts);
    // the optional function window only refreshes itself and prints nothing
    fillChannels(tables, data, messages, texts);
}
