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
// keeps it in, how a store writes it, and where the program shows it: its window, the
// frame in it, the language-file keys of its label and of its item words. The settings
// windows, the normalisation, the check, the command-line tool, the channel sheet and the
// printout all read this table; nothing else decodes setting bits or names a setting.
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

// The settings windows by their sections in the language files (each window's object
// name): the key of every text a window shows starts with it.
namespace settingwindow {
inline constexpr char KeyFunctions[] = "fKeyFun";
inline constexpr char OptionalFunctions[] = "fOptFun";
inline constexpr char Vox[] = "fVoxFun";
inline constexpr char Scan[] = "fScanFun";
inline constexpr char Dtmf[] = "fDtmf";
inline constexpr char RadioInformation[] = "fInfoMsg";
} // namespace settingwindow

// How a window shows a setting.
enum class SettingControl {
    Selector, // a list of its items
    CheckBox, // ticked is item 1; the box's caption is the label
    CodeEdit, // a DTMF code, typed
    FmBound,  // one FM scan bound, typed; both share one row (see SettingShown::rowLabel)
    Serial,   // the serial number, typed in factory mode only
};

// Which of a setting's items the language files give words for; the others are numbers,
// the same in every language.
enum class ItemWords {
    None,
    All,
    FirstOnly, // "Off" before a list of numbers
};

// Where the program shows a setting, by the language files' section and keys, kept as the
// files store them. A key without a file entry shows the built-in text.
struct SettingShown {
    const char* window = nullptr;    // the window's section (settingwindow::)
    const char* group = nullptr;     // the frame around it in the window; nullptr for none
    const char* label = nullptr;     // the key of the words naming it: "LSQL.Caption"
    const char* labelText = nullptr; // those words built in: the window's design text
    const char* control = nullptr;   // the object name of the control that shows it
    SettingControl kind = SettingControl::Selector;
    const char* words = nullptr; // the list of its item words: "cxWavs" keys "cxWavs.0" ...
    ItemWords itemWords = ItemWords::None;
    // the label of the window's row when the row shows more than this setting (the two
    // FM scan bounds), else nullptr
    const char* rowLabel = nullptr;
    const char* rowLabelText = nullptr;
    bool onSheet = true;     // the channel sheet lists it (a shared row once)
    bool onPrintout = false; // the printout lists it (the older report's few)
    bool checked = true;     // the check reports a value the next open would reset
    // shown only when the catalogue shows the VOX inhibit on receive (some radios lack it);
    // hidden, it is still loaded and stored
    bool whenReceiveInhibitShown = false;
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
    SettingShown shown;
};

// A settings window: its section and the caption it has without a language file.
struct SettingsWindowPlace {
    const char* section;
    const char* caption;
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

// The table, in the order the command-line tool lists the settings and each window shows
// the settings of one frame.
const std::vector<Setting>& settings();
// The row of that name; the program's own names never miss, so callers may dereference.
const Setting* findSetting(const QString& name);
// The settings windows in the order of the main window's menu.
const std::vector<SettingsWindowPlace>& settingsWindows();
// The window of that section; nullptr for another section.
const SettingsWindowPlace* findSettingsWindow(const QString& section);
// The rows a window shows in one frame (`group` nullptr: outside any frame), in table
// order.
std::vector<const Setting*> settingsShownIn(const char* window, const char* group);
// The object name of a setting's label in its window: the label key without ".Caption"
// (a check box's label is the box). For the FM bounds, the row's shared label.
QString settingLabelName(const Setting& s);

// The item a window shows for a file's data; -1 when the byte names none (a value the
// normalisation has not seen yet). Only for settings with items.
int settingIndex(const RadioData& data, const Setting& s);
// What a window shows: the item text, the FM bound "88.000", the DTMF code "123456" or
// the serial number as stored (letters and digits, other bytes as spaces).
QString settingText(const RadioData& data, const Setting& s);
// The same for an image alone, as a radio holds it: a setting that only a data file keeps
// shows its default.
int settingIndex(const Image& image, const Setting& s);
QString settingText(const Image& image, const Setting& s);

// What choosing item `index` writes, by the setting's store rule.
ImageEdit storeSettingIndex(const RadioData& data, const Setting& s, int index);
ImageEdit storeSettingIndex(const Image& image, const Setting& s, int index);
// The DTMF code as typed: its length and digits (characters outside the DTMF set count
// as digit 0; filter them before). The code is cut to its capacity.
ImageEdit storeDtmfCode(const Image& image, const Setting& s, const QString& code);
// An FM scan bound in 50 kHz steps, rounded down; `mhz` is what the scan window's
// validation left.
ImageEdit storeFmBound(const Setting& s, double mhz);
// The serial number, padded with spaces to 16 characters and cut there.
ImageEdit storeSerial(const Setting& s, const QString& text);

// The FM scan window's validation of a committed bound: a lower bound below 70 becomes
// 88, an upper bound above 114 becomes 108, each is kept on its side of the other bound,
// then rounded down to 50 kHz.
double correctFmLower(double mhz, double upperShown);
double correctFmUpper(double mhz, double lowerShown);

// The DTMF characters: 0-9, A-D, # and *.
bool isDtmfCharacter(QChar c);

// Brings every setting back into its range (the first steps of the image normalisation).
// A long-press time never set (00 or FF, a file saved before the program kept it) stays
// as it is and shows the default.
void normaliseSettings(RadioData& data);
