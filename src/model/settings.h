#pragma once

#include "imageedit.h"
#include "radiodata.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Every general setting of the radio, one row each: where it lives in the image (or in
// the data file's spare block after it, for what the radio's memory has no byte for), the
// texts its window offers in index order (English), the range the image normalisation
// keeps it in, and how a store writes it. The settings windows, the normalisation, the
// command-line tool and the printout all read this table; nothing else decodes setting
// bits.
enum class StoreRule {
    Byte,           // the whole byte is the item index
    LowBits,        // bits 0..(width-1) are the index; the other bits are kept
    Bit,            // one bit is the index (0 or 1); the other bits are kept
    InvertedBit,    // one bit, clear = index 1 ("Tx/Rx Inhibit" is bit 4 clear)
    KeyPair,        // KEY-1 / KEY-2: a store writes both key bytes from what both show
    BatterySave,    // 0x120 bits 0-2: "OFF" clears bit 2 and keeps the ratio in bits 0-1
    Voice,          // 0x120 bits 4-5: "Off" clears bit 4 and keeps the language in bit 5
    VoxGain,        // bit 0 set = "OFF" (other bits kept); level n = (n - 1) x 2
    DtmfTiming,     // speed and first digit time / delay: a store also rewrites 0x135
    DtmfSignalling, // PTT ID, side tone and stun type share 0x135; bits 6-7 become 0
    FmBound,        // 16-bit count of 25 kHz steps, shown in MHz "0.000"
    DtmfCode,       // length byte plus digits packed two to a byte
    Serial,         // 16 characters, factory only
    HalfSeconds,    // a count of half seconds from 1; 00 and FF (never set) show the default
};

struct SettingRange {
    int maximum = 0; // a byte above it becomes `fallback`
    int fallback = 0;
};

struct Setting {
    QString name;    // the command-line tool's name, e.g. "voxGain"
    int address = 0; // the byte that holds it (the length byte of a DTMF code)
    StoreRule rule = StoreRule::Byte;
    int bit = 0; // Bit / InvertedBit: which bit; LowBits: how many bits
    QStringList items;
    std::optional<SettingRange> range; // the normalisation; none when it has none
                                       // (HalfSeconds: `fallback` is the default item)
    int digits = 0;                    // DtmfCode: where the digits start
    int capacity = 0;                  // DtmfCode: the most digits the code holds
};

namespace setting {
// The names, as the command-line tool takes them.
inline constexpr auto Key1 = "key1";
inline constexpr auto Key2 = "key2";
inline constexpr auto LongPressTime = "longPressTime";
inline constexpr auto Squelch = "squelch";
inline constexpr auto Voice = "voice";
inline constexpr auto Tone = "tone";
inline constexpr auto TxInhibit = "txInhibit";
inline constexpr auto TxTimeout = "txTimeout";
inline constexpr auto BatterySave = "batterySave";
inline constexpr auto InceptAlarm = "inceptAlarm";
inline constexpr auto FmFunction = "fmFunction";
inline constexpr auto VoxGain = "voxGain";
inline constexpr auto VoxDelay = "voxDelay";
inline constexpr auto VoxInhibitOnReceive = "voxInhibitOnReceive";
inline constexpr auto ScanSpeed = "scanSpeed";
inline constexpr auto DropoutDelay = "dropoutDelay";
inline constexpr auto FmScanLower = "fmScanLower";
inline constexpr auto FmScanUpper = "fmScanUpper";
inline constexpr auto PttIdMode = "pttIdMode";
inline constexpr auto DtmfSideTone = "dtmfSideTone";
inline constexpr auto StunType = "stunType";
inline constexpr auto BotCode = "botCode";
inline constexpr auto EotCode = "eotCode";
inline constexpr auto StunCode = "stunCode";
inline constexpr auto DtmfSpeed = "dtmfSpeed";
inline constexpr auto FirstDigitTime = "firstDigitTime";
inline constexpr auto FirstDigitDelay = "firstDigitDelay";
inline constexpr auto Serial = "serial";
} // namespace setting

// The table, in the order the command-line tool lists the settings.
const std::vector<Setting>& Settings();
// The row of that name; the program's own names never miss, so callers may dereference.
const Setting* FindSetting(const QString& name);

// The item a window shows for a file's data; -1 when the byte names none (a value the
// normalisation has not seen yet). Only for settings with items.
int SettingIndex(const RadioData& data, const Setting& s);
// What a window shows: the item text, the FM bound "88.000", the DTMF code "123456" or
// the serial number as stored (letters and digits, other bytes as spaces).
QString SettingText(const RadioData& data, const Setting& s);
// The same for an image alone, as a radio holds it: a setting that only a data file keeps
// shows its default.
int SettingIndex(const Image& image, const Setting& s);
QString SettingText(const Image& image, const Setting& s);

// What choosing item `index` writes, by the setting's store rule.
ImageEdit StoreSettingIndex(const RadioData& data, const Setting& s, int index);
ImageEdit StoreSettingIndex(const Image& image, const Setting& s, int index);
// The DTMF code as typed: its length and digits (characters outside the DTMF set count
// as digit 0; filter them before). The code is cut to its capacity.
ImageEdit StoreDtmfCode(const Image& image, const Setting& s, const QString& code);
// An FM scan bound in 50 kHz steps, rounded down; `mhz` is what the scan window's
// validation left.
ImageEdit StoreFmBound(const Setting& s, double mhz);
// The serial number, padded with spaces to 16 characters and cut there.
ImageEdit StoreSerial(const Setting& s, const QString& text);

// The FM scan window's validation of a committed bound: a lower bound below 70 becomes
// 88, an upper bound above 114 becomes 108, each is kept on its side of the other bound,
// then rounded down to 50 kHz.
double CorrectFmLower(double mhz, double upperShown);
double CorrectFmUpper(double mhz, double lowerShown);

// The DTMF characters: 0-9, A-D, # and *.
bool IsDtmfCharacter(QChar c);

// Brings every setting back into its range (the first steps of the image normalisation).
// A long-press time never set (00 or FF, a file saved before the program kept it) stays
// as it is and shows the default.
void NormaliseSettings(RadioData& data);
