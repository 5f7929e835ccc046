/*
 * Bit tests and date-time and hexadecimal conversions between text and the byte fields of an
 * image; none of them keeps any state.
 */
#include "valuecodecs.h"

// A bit outside 0-7 reads as clear, so bitIsClear is true for it.
bool bitIsSet(quint8 value, int bit) {
    return bit >= 0 && bit <= 7 && (value >> bit) & 1;
}

bool bitIsClear(quint8 value, int bit) {
    return !bitIsSet(value, bit);
}

void setBit(quint8& value, int bit, bool on) {
    if (bit < 0 || bit > 7) return;
    const quint8 mask = quint8(1u << bit);
    value = on ? quint8(value | mask) : quint8(value & ~mask);
}

QString printableChar(quint8 value) {
    const bool printable = (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z') ||
                           (value >= '0' && value <= '9');
    return printable ? QString(QChar(value)) : QStringLiteral(" ");
}

namespace {
// Refuses a part cut short by the end of the text and any non-ASCII digit, which isDigit alone
// would accept; "2024-1" has no month.
std::optional<int> decimalAt(const QString& text, int position, int length) {
    // positions are 1-based as in the date-time text "yyyy-MM-dd HH:mm:ss"
    const QString digits = text.mid(position - 1, length);
    if (digits.size() != length) return std::nullopt;
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    return digits.toInt();
}
} // namespace

bool dateTimeToBytes(const QString& text, std::span<quint8> field) {
    if (field.size() < 7) return false;
    const auto year = decimalAt(text, 1, 4);
    const auto month = decimalAt(text, 6, 2);
    const auto day = decimalAt(text, 9, 2);
    const auto hour = decimalAt(text, 12, 2);
    const auto minute = decimalAt(text, 15, 2);
    const auto second = decimalAt(text, 18, 2);
    // Every part is parsed before the first byte is written, so a text that fails leaves the field
    // untouched.
    if (!year || !month || !day || !hour || !minute || !second) return false;
    // 2024 is stored as 232 then 7, since 7 * 256 + 232 = 2024.
    field[0] = quint8(*year % 256);
    field[1] = quint8((*year / 256) % 256);
    field[2] = quint8(*month);
    field[3] = quint8(*day);
    field[4] = quint8(*hour);
    field[5] = quint8(*minute);
    field[6] = quint8(*second);
    return true;
}

QString bytesToDateTime(std::span<const quint8> field) {
    bool allFF = true;
    for (quint8 b : field)
        allFF = allFF && b == 0xFF;
    // An empty span also counts as all FF and gives empty text.
    if (allFF || field.size() < 7) return {};
    const auto two = [](quint8 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // The year is written without padding: bytes 232 and 7 read back as "2024".
    return QString::number(field[0] + 256 * field[1]) + u'-' + two(field[2]) + u'-' +
           two(field[3]) + u' ' + two(field[4]) + u':' + two(field[5]) + u':' + two(field[6]);
}

namespace {
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}
} // namespace

quint32 hexToInt(const QString& text) {
    quint32 value = 0;
    for (QChar c : text) {
        const int d = hexDigit(c);
        // Reading stops at the first non-hex character: "1Fz3" gives 0x1F.
        if (d < 0) break;
        value = (value << 4) | quint32(d);
    }
    return value;
}

quint8 hexPairToByte(const QString& text) {
    // A missing or non-hex digit counts as 0: "1" gives 0x10 and "G5" gives 0x05.
    const int high = text.size() > 0 ? hexDigit(text[0]) : 0;
    const int low = text.size() > 1 ? hexDigit(text[1]) : 0;
    return quint8((qMax(high, 0) << 4) | qMax(low, 0));
}

void fillFF(std::span<quint8> bytes) {
    for (quint8& b : bytes)
        b = 0xFF;
}

QString bytesToText(std::span<const quint8> bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (quint8 b : bytes)
        text.append(QChar(b));
    return text;
}
