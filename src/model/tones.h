#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <span>

// A QT/DQT tone as a channel's two tone bytes hold it: no tone, a CTCSS tone or a DCS code
// with its polarity. Text is read into a Tone once (typedtext.h) and the bytes are made
// from the Tone, never from text.
struct Tone {
    enum Kind : quint8 { None, Ctcss, Dcs };
    Kind kind = None;
    // Ctcss: tenths of Hz, 670 for 67.0 Hz (typed text may give any count; only 0-9999
    // fit the field). Dcs: the code's three digits one per nibble, as
    // the radio stores them, 0x023 for D023; a record may hold digits that are not octal
    // (2A 87 reads D72AN), and they are kept as they are.
    qint64 value = 0;
    bool inverted = false; // Dcs: polarity "I" rather than "N"

    static Tone ctcss(qint64 tenths) { return {Ctcss, tenths, false}; }
    static Tone dcs(qint64 code, bool inverted) { return {Dcs, code, inverted}; }
    // "", "67.0", "D023N", "D023I"
    QString text() const;
    bool operator==(const Tone&) const = default;
};

// The CTCSS tones the radio holds: 30.0 to 290.0 Hz, wider than the tables below; a tone
// typed inside the range is stored as typed.
constexpr int kCtcssMinTenths = 300;
constexpr int kCtcssMaxTenths = 2900;

// 67.0 Hz gives 70 06, D023N 23 80, D023I 23 C0, no tone FF FF. A CTCSS value that does
// not fit four decimal digits of tenths gives FF FF as well.
std::array<quint8, 2> toneToBytes(const Tone& tone);
// The tone of a channel's two tone bytes; bytes that are no tone (FF FF, or a CTCSS field
// with a nibble A-F) give none.
Tone toneFromBytes(quint8 first, quint8 second);
QString toneToText(quint8 first, quint8 second);

// Where the program offers a tone of the tables. The tone boxes list every tone the
// radios of the family are sold with; the picker copies the maker's printed chart, which
// leaves out the eight CTCSS tones that have no two-letter code and lists D143 and D525,
// which the boxes lack. Any tone in the radio's range may be typed either way.
enum ToneOffer : quint8 {
    InToneBox = 1,
    InPicker = 2,
};

struct CtcssEntry {
    int tenths;          // 670 for 67.0 Hz
    const char* eiaCode; // the two-character name radio makers print beside it; "" for none
    quint8 offeredIn;    // ToneOffer bits
    Tone tone() const { return Tone::ctcss(tenths); }
};

struct DcsEntry {
    int code;         // one digit per nibble, 0x023 for D023
    quint8 offeredIn; // ToneOffer bits
    Tone tone(bool inverted) const { return Tone::dcs(code, inverted); }
};

// Ascending, each tone once.
std::span<const CtcssEntry> ctcssTable();
std::span<const DcsEntry> dcsTable();

// Item 0 "None" (no tone), the tone box CTCSS tones, their DCS codes normal, then inverted.
const QStringList& toneChoiceList();

// The picker's chart of one kind of tone: `groups` column groups side by side, each
// `rows` tall; its tones fill a group from the top before the next one starts, and the
// cells after the last tone stay empty. Colours are 0xRRGGBB.
struct TonePickerColumn {
    enum Shows : quint8 {
        PlaceNumber,  // the tone's place in the chart, counted from 1
        PickableTone, // the tone itself, the one column the user picks from
        EiaCode,      // the tone's two-letter code (CTCSS)
    };
    Shows shows;
    quint32 rgb;
    int width; // pixels, at least
};

struct TonePickerChart {
    int groups;
    int rows;
    int numberBase; // CTCSS tones are counted in two hexadecimal digits, DCS codes in decimal
    std::span<const TonePickerColumn> columns;
};

namespace tonecolour {
constexpr quint32 CtcssNumber = 0xF98DE3;
constexpr quint32 EiaCode = 0xE1F970;
constexpr quint32 DcsNumber = 0x2FE7DC;
constexpr quint32 PickableTone = 0xFFFFFF;
} // namespace tonecolour

const TonePickerChart& ctcssPickerChart();
const TonePickerChart& dcsPickerChart();
