/*
 * Converts QT/DQT tones between a channel's two tone bytes, the Tone value and its text, and holds
 * the CTCSS and DCS tables with where each tone is offered. toneFromBytes reads the bytes through
 * nibblesOf into a Tone, text() formats it, and toneToBytes writes it back; toneToText chains the
 * first two. The tone box list is built from the same tables, and each picker chart pairs a table
 * with its column layout.
 */
#include "tones.h"

namespace {

// Short names keep each table row on one line; an entry's offeredIn is tested with & against
// InToneBox or InPicker.
constexpr quint8 kBox = InToneBox;
constexpr quint8 kPicker = InPicker;
constexpr quint8 kBoth = InToneBox | InPicker;

// The CTCSS tones, each with the two-letter code of the maker's chart when it has one.
constexpr CtcssEntry kCtcss[] = {
    {670, "XZ", kBoth},  {693, "WZ", kBoth},  {719, "XA", kBoth},  {744, "WA", kBoth},
    {770, "XB", kBoth},  {797, "WB", kBoth},  {825, "YZ", kBoth},  {854, "YA", kBoth},
    {885, "YB", kBoth},  {915, "ZZ", kBoth},  {948, "ZA", kBoth},  {974, "ZB", kBoth},
    {1000, "1Z", kBoth}, {1035, "1A", kBoth}, {1072, "1B", kBoth}, {1109, "2Z", kBoth},
    {1148, "2A", kBoth}, {1188, "2B", kBoth}, {1230, "3Z", kBoth}, {1273, "3A", kBoth},
    {1318, "3B", kBoth}, {1365, "4Z", kBoth}, {1413, "4A", kBoth}, {1462, "4B", kBoth},
    {1514, "5Z", kBoth}, {1567, "5A", kBoth}, {1598, "", kBox},    {1622, "5B", kBoth},
    {1655, "", kBox},    {1679, "6Z", kBoth}, {1713, "", kBox},    {1738, "6A", kBoth},
    {1773, "", kBox},    {1799, "6B", kBoth}, {1835, "", kBox},    {1862, "7Z", kBoth},
    {1899, "", kBox},    {1928, "7A", kBoth}, {1966, "", kBox},    {1995, "", kBox},
    {2035, "M1", kBoth}, {2065, "8Z", kBoth}, {2107, "M2", kBoth}, {2181, "M3", kBoth},
    {2257, "M4", kBoth}, {2291, "9Z", kBoth}, {2336, "M5", kBoth}, {2418, "M6", kBoth},
    {2503, "M7", kBoth}, {2541, "0Z", kBoth},
};

// The DCS codes; each is offered with both polarities.
constexpr DcsEntry kDcs[] = {
    {0x023, kBoth},   {0x025, kBoth}, {0x026, kBoth}, {0x031, kBoth}, {0x032, kBoth},
    {0x036, kBox},    {0x043, kBoth}, {0x047, kBoth}, {0x050, kBox},  {0x051, kBoth},
    {0x053, kBox},    {0x054, kBoth}, {0x065, kBoth}, {0x071, kBoth}, {0x072, kBoth},
    {0x073, kBoth},   {0x074, kBoth}, {0x114, kBoth}, {0x115, kBoth}, {0x116, kBoth},
    {0x122, kBox},    {0x125, kBoth}, {0x131, kBoth}, {0x132, kBoth}, {0x134, kBoth},
    {0x143, kPicker}, {0x145, kBox},  {0x146, kBox},  {0x152, kBoth}, {0x155, kBoth},
    {0x156, kBoth},   {0x162, kBoth}, {0x165, kBoth}, {0x172, kBoth}, {0x174, kBoth},
    {0x205, kBoth},   {0x212, kBox},  {0x223, kBoth}, {0x225, kBox},  {0x226, kBoth},
    {0x243, kBoth},   {0x244, kBoth}, {0x245, kBoth}, {0x246, kBox},  {0x251, kBoth},
    {0x252, kBox},    {0x255, kBox},  {0x261, kBoth}, {0x263, kBoth}, {0x265, kBoth},
    {0x266, kBox},    {0x271, kBoth}, {0x274, kBox},  {0x306, kBoth}, {0x311, kBoth},
    {0x315, kBoth},   {0x325, kBox},  {0x331, kBoth}, {0x332, kBox},  {0x343, kBoth},
    {0x346, kBoth},   {0x351, kBoth}, {0x356, kBox},  {0x364, kBoth}, {0x365, kBoth},
    {0x371, kBoth},   {0x411, kBoth}, {0x412, kBoth}, {0x413, kBoth}, {0x423, kBoth},
    {0x431, kBoth},   {0x432, kBoth}, {0x445, kBoth}, {0x446, kBox},  {0x452, kBox},
    {0x454, kBox},    {0x455, kBox},  {0x462, kBox},  {0x464, kBoth}, {0x465, kBoth},
    {0x466, kBoth},   {0x503, kBoth}, {0x506, kBoth}, {0x516, kBoth}, {0x523, kBox},
    {0x525, kPicker}, {0x532, kBoth}, {0x546, kBoth}, {0x565, kBoth}, {0x606, kBoth},
    {0x612, kBoth},   {0x624, kBoth}, {0x627, kBoth}, {0x631, kBoth}, {0x632, kBoth},
    {0x645, kBoth},   {0x654, kBoth}, {0x662, kBoth}, {0x664, kBoth}, {0x703, kBoth},
    {0x712, kBoth},   {0x723, kBoth}, {0x731, kBoth}, {0x732, kBoth}, {0x734, kBoth},
    {0x743, kBoth},   {0x754, kBoth},
};

constexpr TonePickerColumn kCtcssColumns[] = {
    {TonePickerColumn::PlaceNumber, tonecolour::CtcssNumber, 32},
    {TonePickerColumn::PickableTone, tonecolour::PickableTone, 43},
    {TonePickerColumn::EiaCode, tonecolour::EiaCode, 32},
};

constexpr TonePickerColumn kDcsColumns[] = {
    {TonePickerColumn::PlaceNumber, tonecolour::DcsNumber, 25},
    {TonePickerColumn::PickableTone, tonecolour::PickableTone, 43},
};

// Four nibbles, the second byte's high nibble first.
int nibblesOf(quint8 first, quint8 second) {
    // Bytes 70 06 give 0x0670, whose nibbles from the top are 0, 6, 7, 0, which toneFromBytes
    // reads as 67.0 Hz.
    return second << 8 | first;
}

} // namespace

QString Tone::text() const {
    switch (kind) {
    case None:
        return {};
    case Ctcss:
        // 670 gives "67.0": the whole hertz, a point, then the tenth digit.
        return QStringLiteral("%1.%2").arg(value / 10).arg(value % 10);
    // Base 16 with width 3 prints exactly one character per nibble, so 0x023 inverted gives
    // "D023I".
    case Dcs:
        // the digits as stored, octal or not
        return u'D' + QStringLiteral("%1").arg(value, 3, 16, QLatin1Char('0')).toUpper() +
               (inverted ? u'I' : u'N');
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

std::array<quint8, 2> toneToBytes(const Tone& tone) {
    // FF FF is left in place for a None tone and for a CTCSS value outside 0-9999.
    std::array<quint8, 2> bytes{0xFF, 0xFF};
    if (tone.kind == Tone::Dcs) {
        // the high nibble of the second byte tells the polarity: 8 normal, C inverted
        bytes[0] = quint8(tone.value & 0xFF);
        // The mask keeps only the code's top digit in the low nibble, so it cannot spill into the
        // polarity nibble.
        bytes[1] = quint8((tone.inverted ? 0xC0 : 0x80) | ((tone.value >> 8) & 0x0F));
    } else if (tone.kind == Tone::Ctcss && tone.value >= 0 && tone.value <= 9999) {
        // four decimal digits of tenths of Hz, the low pair first
        const auto pair = [](qint64 digits) { return quint8((digits / 10) << 4 | digits % 10); };
        // For 670: 670 % 100 = 70 packs to 0x70, and 670 / 100 = 6 packs to 0x06.
        bytes[0] = pair(tone.value % 100);
        bytes[1] = pair(tone.value / 100);
    }
    return bytes;
}

Tone toneFromBytes(quint8 first, quint8 second) {
    if (first == 0xFF && second == 0xFF) return {};
    const int nibbles = nibblesOf(first, second);
    const int polarity = nibbles >> 12;
    // A top nibble of 8 or C marks DCS and the low three nibbles are the code, so 23 C0 gives
    // D023I.
    if (polarity == 0x8 || polarity == 0xC) return Tone::dcs(nibbles & 0xFFF, polarity == 0xC);
    int tenths = 0;
    // Otherwise the four nibbles are decimal digits, most significant first; any nibble above 9
    // makes the bytes no tone.
    for (int shift = 12; shift >= 0; shift -= 4) {
        const int digit = (nibbles >> shift) & 0xF;
        if (digit > 9) return {};
        tenths = tenths * 10 + digit;
    }
    return Tone::ctcss(tenths);
}

QString toneToText(quint8 first, quint8 second) {
    return toneFromBytes(first, second).text();
}

std::span<const CtcssEntry> ctcssTable() {
    return kCtcss;
}

std::span<const DcsEntry> dcsTable() {
    return kDcs;
}

const QStringList& toneChoiceList() {
    // Built once on the first call and kept; the DCS table is walked twice so every normal code
    // comes before any inverted one.
    static const QStringList list = [] {
        QStringList l{QStringLiteral("None")};
        for (const CtcssEntry& entry : kCtcss)
            if (entry.offeredIn & InToneBox) l << entry.tone().text();
        for (bool inverted : {false, true})
            for (const DcsEntry& entry : kDcs)
                if (entry.offeredIn & InToneBox) l << entry.tone(inverted).text();
        return l;
    }();
    return list;
}

const TonePickerChart& ctcssPickerChart() {
    // Five groups of nine rows give 45 cells for the 42 CTCSS entries marked InPicker, so three
    // cells stay empty.
    static constexpr TonePickerChart chart{5, 9, 16, kCtcssColumns};
    return chart;
}

const TonePickerChart& dcsPickerChart() {
    // Eight groups of eleven rows give 88 cells for the 85 DCS entries marked InPicker, so three
    // cells stay empty.
    static constexpr TonePickerChart chart{8, 11, 10, kDcsColumns};
    return chart;
}
