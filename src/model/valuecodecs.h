#pragma once

#include "frequency.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

// Small stateless conversions shared by the channel codec, the data file, the editors
// and the radio link. Numbers are always formatted and parsed with "." as separator.

bool bitIsSet(quint8 value, int bit);
bool bitIsClear(quint8 value, int bit);
// A bit number above 7 changes nothing.
void setBit(quint8& value, int bit, bool on);

// Letters and digits show as themselves, every other byte as one space.
QString printableChar(quint8 value);

// "yyyy-MM-dd HH:mm:ss" read by position into bytes 0-6 of a date-time field (year low
// byte first, then month, day, hour, minute, second, all binary). Bytes 7-15 are left
// alone. A field that is not a number writes nothing and returns false.
bool dateTimeToBytes(const QString& text, std::span<quint8> field);
// The text form of a 16-byte date-time field; empty when all 16 bytes are FF.
QString bytesToDateTime(std::span<const quint8> field);

// Unsigned hexadecimal up to the first non-hex character; 0 when there are no digits.
quint32 hexToInt(const QString& text);
// Two hexadecimal digits, either case; a non-digit counts as 0.
quint8 hexPairToByte(const QString& text);

void fillFF(std::span<quint8> bytes);

// Byte k becomes character k, zero bytes included.
QString bytesToText(std::span<const quint8> bytes);
