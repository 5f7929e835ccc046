#pragma once

// Channel lists as dealers get them, one small list per behaviour, with what each row
// becomes on an empty radio of 16 channels in the 400-520 MHz band. The list reader's
// tests (a paste into the channel table among them), the import preview's and the
// command-line import's all read this one table, so they say the same about each list.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct ListFixtureRow {
    int line = 0;    // in the list
    int channel = 0; // the channel it lands on, or names; 0 for none
    QString rx;      // an imported row: the channel's RX frequency, as the table shows it
    QString power;   // and its power, High or Low
    bool scanned = true;
    // An imported row: the note on it, as `power "Mid" taken as Low`; a skipped row: why.
    QString text;
    bool skipped = false;
};

struct ListFixture {
    const char* name;
    QByteArray bytes;
    bool inOrder = false; // the list is meant to be placed in file order (it has no Location)
    QList<ListFixtureRow> rows;
    QStringList notices; // in English, in order
    QString error;       // the list refused as a whole
};

inline ListFixtureRow importedRow(int line, int channel, const char* rx, const char* power,
                                  const char* note = "", bool scanned = true) {
    return {
        line, channel, QLatin1String(rx), QLatin1String(power), scanned, QString::fromUtf8(note),
        false};
}

inline ListFixtureRow skippedRow(int line, int channel, const char* reason) {
    return {line, channel, {}, {}, true, QString::fromUtf8(reason), true};
}

// The text in UTF-16 with its byte-order mark, as a spreadsheet saves "Unicode text".
inline QByteArray utf16WithMark(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

namespace listnote {
inline const QString NoSkip =
    QStringLiteral("The list has no Skip column: its channels are scanned, as with an empty Skip.");
inline const QString NoPower = QStringLiteral(
    "The list has no Power column: its channels transmit at High, as with an empty Power.");
inline const QString NoMode = QStringLiteral(
    "The list has no Mode column: its channels are FM (wide), as with an empty Mode.");
inline const QString NoTone = QStringLiteral(
    "The list has no Tone column: its channels have no tones, as with an empty Tone.");
inline const QString PowerRule =
    QStringLiteral("The radio has two power levels: M, Mid and Medium are Low, 2 W and more is "
                   "High, less is Low, and a word the radio does not know is High, as an empty "
                   "Power.");
inline QString namesDropped(int names, int comments) {
    return QStringLiteral(
               "The radio keeps no names or comments: names left out: %1, comments left out: %2.")
        .arg(names)
        .arg(comments);
}
} // namespace listnote

inline QList<ListFixture> dealerListFixtures() {
    using namespace listnote;
    const QString utf16Text =
        QStringLiteral("Location,Name,Frequency,Tone,Mode,Skip,Power,Comment\r\n"
                       "1,Café,446.1,,NFM,,Low,\"Ré, north\"\r\n"
                       "2,Gare,446.2,,FM,S,High,\r\n");
    const QList<ListFixtureRow> utf16Rows{importedRow(2, 1, "446.10000", "Low"),
                                          importedRow(3, 2, "446.20000", "High", "", false)};
    return {
        // the rows of another band take no channel: the radio's own fill channels 1, 2, ...
        {"mixed-band list in file order",
         "Name,Frequency,Duplex,Offset,Mode,Power\n"
         "VHF1,145.500,,0,FM,High\n"
         "U1,446.00625,,0,NFM,Low\n"
         "VHF2,146.520,-,0.6,FM,High\n"
         "U2,439.900,-,7.6,FM,High\n",
         true,
         {skippedRow(2, 0, "frequency \"145.500\" is outside the band, 400.00000 to 520.00000 MHz"),
          importedRow(3, 1, "446.00625", "Low"),
          skippedRow(4, 0, "frequency \"146.520\" is outside the band, 400.00000 to 520.00000 MHz"),
          importedRow(5, 2, "439.90000", "High")},
         {NoSkip, NoTone, namesDropped(2, 0)},
         {}},
        {"list without Skip",
         "Location,Frequency,Tone,Mode,Power\n1,446.1,,FM,High\n2,446.2,,NFM,Low\n",
         false,
         {importedRow(2, 1, "446.10000", "High"), importedRow(3, 2, "446.20000", "Low")},
         {NoSkip},
         {}},
        {"Mid, H, L and watts",
         "Location,Frequency,Power\n1,446.1,Mid\n2,446.2,H\n3,446.3,L\n4,446.4,\"0,5 W\"\n"
         "5,446.5,5.0W\n6,446.6,lo\n7,446.7,Medium\n",
         false,
         {importedRow(2, 1, "446.10000", "Low", "power \"Mid\" taken as Low"),
          importedRow(3, 2, "446.20000", "High"), importedRow(4, 3, "446.30000", "Low"),
          importedRow(5, 4, "446.40000", "Low", "power \"0,5 W\" taken as Low"),
          importedRow(6, 5, "446.50000", "High", "power \"5.0W\" taken as High"),
          importedRow(7, 6, "446.60000", "Low"),
          importedRow(8, 7, "446.70000", "Low", "power \"Medium\" taken as Low")},
         {NoSkip, NoMode, NoTone, PowerRule},
         {}},
        // as a spreadsheet saves a list in a locale that writes 7,6 for 7.6
        {"semicolons with decimal commas",
         "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;Mode;Power;Skip\r\n"
         "1;Rep;439,9;-;7,6;Tone;88,5;FM;0,5;\r\n"
         "2;Simplex;446,00625;;0;;;NFM;High;S\r\n",
         false,
         {importedRow(2, 1, "439.90000", "Low", "power \"0,5\" taken as Low"),
          importedRow(3, 2, "446.00625", "High", "", false)},
         {PowerRule, namesDropped(2, 0)},
         {}},
        {"UTF-16 little endian",
         utf16WithMark(utf16Text, false),
         false,
         utf16Rows,
         {namesDropped(2, 1)},
         {}},
        {"UTF-16 big endian",
         utf16WithMark(utf16Text, true),
         false,
         utf16Rows,
         {namesDropped(2, 1)},
         {}},
        {"a truncated row",
         "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
         "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
         "1,A,446.1,,0,,88.5,88.5,023,NN,FM,5,,,,,,\n"
         "2,B,446.2,+,5\n",
         false,
         {importedRow(2, 1, "446.10000", "High"),
          skippedRow(3, 2, "the row has 5 of 18 fields: it ends before its Tone column")},
         {NoPower, namesDropped(1, 0)},
         {}},
        // the quote of line 2 is closed by the one that opens a field of line 4
        {"an unclosed quote",
         "Location,Name,Frequency\n1,\"North,446.1\n2,South,446.2\n3,\"West\",446.3\n",
         false,
         {},
         {},
         "line 2 opens a quote that is not closed on its line; it runs on to line 4"},
    };
}
