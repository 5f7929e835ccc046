/*
 * Holds the table of every radio setting and converts between stored bytes and the index or text a
 * window shows. Each Setting's StoreRule decides how settingIndex reads its byte and how
 * storeSettingIndex builds an ImageEdit for a chosen index; edits are returned, not applied. The
 * image-only overloads wrap the image in a RadioData with a zeroed spare block, so spare-block
 * settings read as never set. normaliseSettings puts out-of-range bytes back to each range's
 * fallback. DTMF codes, FM bounds and the serial have their own readers and writers.
 */
#include "settings.h"

#include "valuecodecs.h"

#include <cmath>

namespace {

// last is included when the step lands on it: numbers(15, 450, 15) gives 30 items, "15" to "450".
QStringList numbers(int first, int last, int step) {
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << QString::number(v);
    return items;
}

// Item i (counting from 0) is i + 1 half seconds, which is why the HalfSeconds rule stores index +
// 1; tenths(5) ends at "2.5".
QStringList tenths(int count) {
    // "0.5", "1.0", "1.5" ...
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QString::number(i * 0.5, 'f', 1);
    return items;
}

const QStringList kKeyFunctions = {
    QStringLiteral("Off"),  QStringLiteral("Monmome"),    QStringLiteral("Transient Monmome"),
    QStringLiteral("Scan"), QStringLiteral("Warm-Local"), QStringLiteral("Warm-Long")};
const QStringList kOffOn = {QStringLiteral("Off"), QStringLiteral("On")};

SettingShown shownAs(const char* window, const char* group, const char* label,
                     const char* labelText, const char* control,
                     SettingControl kind = SettingControl::Selector, const char* words = nullptr,
                     ItemWords itemWords = ItemWords::None) {
    SettingShown shown;
    shown.window = window;
    shown.group = group;
    shown.label = label;
    shown.labelText = labelText;
    shown.control = control;
    shown.kind = kind;
    shown.words = words;
    // Item words apply only when there is a word list; a null words always gives ItemWords::None.
    shown.itemWords = words ? itemWords : ItemWords::None;
    return shown;
}

// A selector whose items are words under the list `words`.
SettingShown selector(const char* window, const char* group, const char* label,
                      const char* labelText, const char* control, const char* words,
                      ItemWords itemWords = ItemWords::All) {
    return shownAs(window, group, label, labelText, control, SettingControl::Selector, words,
                   itemWords);
}

// A selector of numbers, the same in every language.
SettingShown numberSelector(const char* window, const char* group, const char* label,
                            const char* labelText, const char* control) {
    return shownAs(window, group, label, labelText, control);
}

// Applies change to a copy, so a table entry can adjust its shown description inline.
template <typename F>
SettingShown with(SettingShown shown, F change) {
    change(shown);
    return shown;
}

std::vector<Setting> buildTable() {
    using R = StoreRule;
    using C = SettingControl;
    using W = ItemWords;
    using namespace setting;
    using namespace settingwindow;
    const auto range = [](int maximum, int fallback) { return SettingRange{maximum, fallback}; };
    // the radio keeps at most 450 s: a longer time-out would be reset at the next read
    QStringList timeouts = numbers(15, 450, 15);
    // With "Off" at index 0, index k means 15k seconds. The range maximum 30 is the last item (450
    // s), and the fallback 12 shows "180".
    timeouts.prepend(QStringLiteral("Off"));
    QStringList gains = numbers(1, 9, 1);
    // Index 0 is "OFF", then "1" to "9"; the VoxGain rule maps each index to a byte.
    gains.prepend(QStringLiteral("OFF"));
    const auto printed = [](SettingShown& s) { s.onPrintout = true; };
    const auto notOnSheet = [](SettingShown& s) { s.onSheet = false; };
    // the two FM bounds are one row of the scan window and of the sheet
    const auto fmRow = [](SettingShown& s) {
        s.rowLabel = "LFM_Min.Caption";
        s.rowLabelText = "FM Scan bound[MHz]";
    };
    return {
        // keys: the functions come from a list of each key's own, so that a language file
        // may word the two keys' entries differently while the stored indices stay
        {Key1, addr::Key1Function, R::KeyPair, 0, kKeyFunctions, range(5, 2), 0, 0,
         with(selector(KeyFunctions, nullptr, "LKey1.Caption", "KEY-1", "cxKey1_S", "List_Short"),
              printed)},
        {Key2, addr::Key2Function, R::KeyPair, 0, kKeyFunctions, range(5, 4), 0, 0,
         selector(KeyFunctions, nullptr, "LKey2.Caption", "KEY-2", "cxKey2_S", "List_Long")},
        // kept in the data file only (see addr::LongPressTime); 2.0 s unless chosen
        {LongPressTime, addr::LongPressTime, R::HalfSeconds, 0, tenths(5), range(5, 4), 0, 0,
         numberSelector(KeyFunctions, nullptr, "LLongTime.Caption", "Long Press Time[s]",
                        "cxLongTime")},
        {Squelch, addr::SquelchLevel, R::Byte, 0, numbers(0, 9, 1), range(9, 5), 0, 0,
         numberSelector(OptionalFunctions, nullptr, "LSQL.Caption", "Squelch level", "cxSQL")},
        {Voice,
         addr::OptionFlags,
         R::Voice,
         0,
         {QStringLiteral("Off"), QStringLiteral("China"), QStringLiteral("English")},
         {},
         0,
         0,
         selector(OptionalFunctions, nullptr, "LWavs.Caption", "Voice", "cxWavs", "cxWavs")},
        {Tone, addr::OptionFlags, R::Bit, 6, kOffOn, {}, 0, 0,
         selector(OptionalFunctions, nullptr, "LTone.Caption", "Tone", "cxTone", "cxTone")},
        {TxInhibit,
         addr::TxInhibit,
         R::LowBits,
         2,
         {QStringLiteral("Off"), QStringLiteral("Low Inhibit"), QStringLiteral("High Inhibit"),
          QStringLiteral("Both")},
         range(3, 3),
         0,
         0,
         selector(OptionalFunctions, nullptr, "LTxInhibit.Caption", "Vol Inhibit Tx",
                  "cxTxInhibit", "cxTxInhibit")},
        {TxTimeout, addr::TxTimeOut, R::Byte, 0, timeouts, range(30, 12), 0, 0,
         selector(OptionalFunctions, nullptr, "LTot.Caption", "TX Time Out", "cxTot", "cxTot",
                  W::FirstOnly)},
        {BatterySave,
         addr::OptionFlags,
         R::BatterySave,
         0,
         {QStringLiteral("OFF"), QStringLiteral("1:1"), QStringLiteral("1:2"),
          QStringLiteral("1:3"), QStringLiteral("1:4")},
         {},
         0,
         0,
         selector(OptionalFunctions, nullptr, "LRate.Caption", "Battery Save", "cxRate",
                  "cxRate")},
        {InceptAlarm, addr::OptionFlags, R::Bit, 3, kOffOn, {}, 0, 0,
         selector(OptionalFunctions, nullptr, "LAlt.Caption", "Incept Alarm", "cxAlt", "cxAlt")},
        {FmFunction,
         addr::OptionFlags,
         R::Bit,
         7,
         {QStringLiteral("Interdict"), QStringLiteral("Turn on")},
         {},
         0,
         0,
         selector(OptionalFunctions, nullptr, "LFM.Caption", "FM Function", "cxFM", "cxFM")},
        {VoxGain, addr::VoxGain, R::VoxGain, 0, gains, range(17, 9), 0, 0,
         with(selector(Vox, "GroupVox", "LVox.Caption", "VOX Gain Level", "cxVox", "cxVox",
                       W::FirstOnly),
              printed)},
        {VoxDelay, addr::VoxDelay, R::Byte, 0, tenths(6), range(5, 1), 0, 0,
         with(selector(Vox, "GroupVox", "LVoxDely.Caption", "VOX Delay Time[s]", "cxVoxDely",
                       "cxVoxDely"),
              printed)},
        // only some radios have it: shown when the catalogue says so
        {VoxInhibitOnReceive,
         addr::VoxInhibitOnRx,
         R::Bit,
         7,
         {QStringLiteral("No"), QStringLiteral("Yes")},
         {},
         0,
         0,
         with(selector(Vox, "GroupVox", "LRxDis.Caption", "Vox Inhibit on Receive", "cxRxDis",
                       "cxRxDis"),
              [](SettingShown& s) { s.whenReceiveInhibitShown = true; })},
        {ScanSpeed, addr::ScanSpeed, R::Byte, 0, numbers(100, 500, 50), range(8, 0), 0, 0,
         selector(Scan, "GroupScan", "LScanSpeed.Caption", "Scan Speed[ms]", "cxScanSpeed",
                  "cxScanSpeed")},
        {DropoutDelay, addr::ScanDropoutDelay, R::Byte, 0, numbers(3, 30, 1), range(27, 12), 0, 0,
         selector(Scan, "GroupScan", "LScanDely.Caption", "Dropout Delay Time[s]", "cxScanDely",
                  "cxScanDely")},
        // the bounds share one label in the window; each has a text of its own elsewhere
        {FmScanLower, addr::FmScanLower, R::FmBound, 0, {}, {}, 0, 0,
         with(shownAs(Scan, "GroupFm", "FmScanLower", "FM Scan Lower Bound[MHz]", "cxFM_Min",
                      C::FmBound),
              fmRow)},
        {FmScanUpper, addr::FmScanUpper, R::FmBound, 0, {}, {}, 0, 0,
         with(shownAs(Scan, "GroupFm", "FmScanUpper", "FM Scan Upper Bound[MHz]", "cxFM_Max",
                      C::FmBound),
              fmRow)},
        {PttIdMode,
         addr::DtmfSignalling,
         R::DtmfSignalling,
         0,
         {QStringLiteral("BOT"), QStringLiteral("EOT"), QStringLiteral("BOTH")},
         {},
         0,
         0,
         selector(Dtmf, "GroupPttId", "LPttID.Caption", "PTT ID", "cxPttID", "cxPttID")},
        {BotCode, addr::DtmfBotLength, R::DtmfCode, 0, {}, range(16, 0), addr::DtmfBotCode, 16,
         shownAs(Dtmf, "GroupPttId", "LEnt.Caption", "Begin of Tx", "cxEnt", C::CodeEdit)},
        {EotCode, addr::DtmfEotLength, R::DtmfCode, 0, {}, range(16, 0), addr::DtmfEotCode, 16,
         shownAs(Dtmf, "GroupPttId", "LEnd.Caption", "End of Tx", "cxEnd", C::CodeEdit)},
        {DtmfSideTone, addr::DtmfSignalling, R::DtmfSignalling, 5, kOffOn, {}, 0, 0,
         shownAs(Dtmf, "GroupPttId", "cxSideTone.Caption", "DTMF Side Tone", "cxSideTone",
                 C::CheckBox)},
        {StunType,
         addr::DtmfSignalling,
         R::DtmfSignalling,
         4,
         {QStringLiteral("Tx Inhibit"), QStringLiteral("Tx/Rx Inhibit")},
         {},
         0,
         0,
         selector(Dtmf, "GroupStun", "LStunType.Caption", "Stun Type", "cxStunType",
                  "cxStunType")},
        {StunCode, addr::DtmfStunLength, R::DtmfCode, 0, {}, range(10, 0), addr::DtmfStunCode, 10,
         shownAs(Dtmf, "GroupStun", "LStunCode.Caption", "Stun Code", "cxStunCode", C::CodeEdit)},
        // the timings the radio keeps beside the codes: in a frame the window keeps hidden
        {DtmfSpeed, addr::DtmfSpeed, R::DtmfTiming, 0, numbers(4, 15, 1), range(11, 2), 0, 0,
         with(numberSelector(Dtmf, "GroupEncode", "LSpeed.Caption", "DTMF Speed[digit/s]",
                             "cxSpeed"),
              notOnSheet)},
        {FirstDigitTime, addr::DtmfFirstDigitTime, R::DtmfTiming, 0, numbers(0, 1000, 50),
         range(20, 0), 0, 0,
         with(numberSelector(Dtmf, "GroupEncode", "LFirstTime.Caption", "First Digit Time[ms]",
                             "cxFirstTime"),
              notOnSheet)},
        {FirstDigitDelay, addr::DtmfFirstDigitDelay, R::DtmfTiming, 0, numbers(100, 1000, 50),
         range(18, 0), 0, 0,
         with(numberSelector(Dtmf, "GroupEncode", "LFirstDelay.Caption", "First Digit Delay[ms]",
                             "cxFirstDelay"),
              notOnSheet)},
        // the sheet shows it in its header
        {Serial, addr::SerialNumber, R::Serial, 0, {}, {}, 0, 0,
         with(shownAs(RadioInformation, nullptr, "LSerial.Caption", "Serial Number", "cxSerial",
                      C::Serial),
              notOnSheet)},
    };
}

QByteArray one(quint8 value) {
    return QByteArray(1, char(value));
}

bool bit(const Image& image, int address, int n) {
    return bitIsSet(image[address], n);
}

// A byte the program has never written there: the spare block of a file saved before the
// program kept the setting, erased (FF) or zero.
bool neverSet(quint8 value) {
    return value == 0x00 || value == 0xFF;
}

// A whole file's data around an image alone: the spare block as in a file that never held
// anything there.
RadioData dataOf(const Image& image) {
    // RadioData value-initialises its spare block to zero, which neverSet counts as never written,
    // so HalfSeconds settings read their fallback through this wrapper.
    RadioData data;
    data.image = image;
    return data;
}

// The index an item list shows for a raw value; -1 beyond the list.
int within(const Setting& s, int index) {
    // An index is kept only if it names an item: for Squelch's ten items, a byte of 12 gives -1
    // and so an empty text.
    return index >= 0 && index < s.items.size() ? index : -1;
}

int digitCode(QChar c) {
    // Letters are upper-cased first, so 'c' gives 12. Any character outside 1-9, A-D, # and *
    // gives 0, and '0' itself also reaches 0 through the default branch.
    switch (c.toUpper().unicode()) {
    case '#':
        return 14;
    case '*':
        return 15;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        return 10 + c.toUpper().unicode() - 'A';
    default:
        return c >= u'1' && c <= u'9' ? c.unicode() - '0' : 0;
    }
}

QChar digitCharacter(int code) {
    static const char kChars[] = "0123456789ABCD#*";
    // Only the low four bits select a character: 14 gives '#' and 15 gives '*', so this and
    // digitCode map each other's results back.
    return QLatin1Char(kChars[code & 0x0F]);
}

// The signalling byte as the DTMF window's settings store writes it: PTT ID in the low
// bits, side tone in bit 5, "Tx Inhibit" in bit 4, bits 6 and 7 cleared.
quint8 signallingByte(int pttId, bool sideTone, bool txInhibitStun) {
    // The byte is rebuilt from these three values alone, so bits 6 and 7 and anything else the
    // byte held come out clear.
    quint8 value = quint8(pttId);
    setBit(value, 5, sideTone);
    setBit(value, 4, txInhibitStun);
    return value;
}

// FM bounds are stored as a count of 25 kHz steps.
constexpr double kFmStepMHz = 0.025;

} // namespace

const std::vector<Setting>& settings() {
    // The table is built once, on first use, so the Setting pointers handed out by findSetting and
    // settingsShownIn stay valid for the rest of the run.
    static const std::vector<Setting> table = buildTable();
    return table;
}

// A linear search; it returns nullptr when no setting has the name.
const Setting* findSetting(const QString& name) {
    for (const Setting& s : settings())
        if (s.name == name) return &s;
    return nullptr;
}

const std::vector<SettingsWindowPlace>& settingsWindows() {
    using namespace settingwindow;
    static const std::vector<SettingsWindowPlace> windows = {
        {KeyFunctions, "Key Function"}, {OptionalFunctions, "Optional Function"},
        {Vox, "Vox Function"},          {Scan, "Scan Information"},
        {Dtmf, "DTMF"},                 {RadioInformation, "Radio Information"},
    };
    return windows;
}

const SettingsWindowPlace* findSettingsWindow(const QString& section) {
    for (const SettingsWindowPlace& w : settingsWindows())
        if (section == QLatin1String(w.section)) return &w;
    return nullptr;
}

std::vector<const Setting*> settingsShownIn(const char* window, const char* group) {
    const auto same = [](const char* a, const char* b) {
        // Two null pointers match, so a null group asks for settings shown outside any group;
        // otherwise the strings are compared by content.
        return a == b || (a && b && qstrcmp(a, b) == 0);
    };
    std::vector<const Setting*> rows;
    for (const Setting& s : settings())
        if (same(s.shown.window, window) && same(s.shown.group, group)) rows.push_back(&s);
    return rows;
}

QString settingLabelName(const Setting& s) {
    // A row label wins over the control's own label, then ".Caption" is cut: both FM bounds give
    // "LFM_Min", and "LKey1.Caption" gives "LKey1".
    QString key = QLatin1String(s.shown.rowLabel ? s.shown.rowLabel : s.shown.label);
    const QLatin1String caption(".Caption");
    if (key.endsWith(caption)) key.chop(caption.size());
    return key;
}

int settingIndex(const RadioData& data, const Setting& s) {
    const Image& image = data.image;
    // The byte is read through dataByte, so a setting whose address lies in the spare block reads
    // from there.
    const quint8 value = dataByte(data, s.address);
    switch (s.rule) {
    case StoreRule::HalfSeconds:
        // Stored as half seconds counted from 1: byte 4 shows index 3, "2.0". A byte of 0, FF or
        // above the maximum shows the fallback's item, at index 4 - 1 = 3.
        if (neverSet(value) || value > s.range->maximum) return s.range->fallback - 1;
        return value - 1;
    case StoreRule::Byte:
        return within(s, value);
    case StoreRule::KeyPair:
        // a key byte that names no function shows the first one
        return value < s.items.size() ? value : 0;
    case StoreRule::LowBits:
        // With bit = 2 the mask is 3, so TxInhibit reads the byte's two lowest bits.
        return within(s, value & ((1 << s.bit) - 1));
    case StoreRule::Bit:
        return bit(image, s.address, s.bit) ? 1 : 0;
    case StoreRule::InvertedBit:
        return bit(image, s.address, s.bit) ? 0 : 1;
    case StoreRule::BatterySave:
        // Bit 2 switches saving on and bits 1-0 pick the ratio: with bit 2 set and low bits 01,
        // the index is 2, "1:2".
        return bit(image, s.address, 2) ? (value & 0x03) + 1 : 0;
    case StoreRule::Voice:
        // bits 5-4: 11 China, 01 English; with bit 4 clear the prompt is off
        if (!bit(image, s.address, 4)) return 0;
        return bit(image, s.address, 5) ? 1 : 2;
    case StoreRule::VoxGain:
        // Bit 0 set means OFF, so any odd byte reads OFF; otherwise byte 4 shows index (4 >> 1) +
        // 1 = 3, "3".
        return bitIsSet(value, 0) ? 0 : within(s, (value >> 1) + 1);
    case StoreRule::DtmfTiming:
        return within(s, value);
    case StoreRule::DtmfSignalling:
        // PTT ID is the low nibble; bits 4 and 5 hold stun type and side tone, and the stun bit is
        // read inverted.
        if (s.bit == 0) return within(s, value & 0x0F);
        if (s.bit == 4) return bit(image, s.address, 4) ? 0 : 1; // "Tx Inhibit" when set
        return bit(image, s.address, s.bit) ? 1 : 0;
    case StoreRule::FmBound:
    case StoreRule::DtmfCode:
    case StoreRule::Serial:
        // These rules have no item list; settingText reads them directly.
        return -1;
    }
    return -1;
}

int settingIndex(const Image& image, const Setting& s) {
    return settingIndex(dataOf(image), s);
}

QString settingText(const Image& image, const Setting& s) {
    return settingText(dataOf(image), s);
}

ImageEdit storeSettingIndex(const Image& image, const Setting& s, int index) {
    return storeSettingIndex(dataOf(image), s, index);
}

QString settingText(const RadioData& data, const Setting& s) {
    const Image& image = data.image;
    switch (s.rule) {
    case StoreRule::FmBound:
        // A stored word of 3520 reads 3520 x 0.025 = "88.000".
        return QString::number(readWordLE(image, s.address) * kFmStepMHz, 'f', 3);
    case StoreRule::DtmfCode: {
        // The length byte is capped at the capacity, and digits are read high nibble first: length
        // 3 with bytes 0x12 0xE0 reads "12#".
        const int length = qMin(int(image[s.address]), s.capacity);
        QString code;
        for (int i = 0; i < length; ++i) {
            const quint8 pair = image[s.digits + i / 2];
            code += digitCharacter(i % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
        return code;
    }
    case StoreRule::Serial: {
        QString text;
        // Always sixteen characters, each passed through printableChar; diffImages trims the
        // padding before comparing.
        for (int i = 0; i < 16; ++i)
            text += printableChar(image[s.address + i]);
        return text;
    }
    default: {
        const int index = settingIndex(data, s);
        return index < 0 ? QString() : s.items[index];
    }
    }
}

ImageEdit storeSettingIndex(const RadioData& data, const Setting& s, int index) {
    // An index outside the item list yields an empty edit, which changes nothing.
    if (index < 0 || index >= s.items.size()) return {};
    const Image& image = data.image;
    quint8 value = dataByte(data, s.address);
    switch (s.rule) {
    case StoreRule::Byte:
        return {{s.address, one(quint8(index))}};
    case StoreRule::HalfSeconds:
        // The inverse of the read: index 3 stores byte 4.
        return {{s.address, one(quint8(index + 1))}};
    case StoreRule::KeyPair: {
        // the key window's store writes both keys, each from what its selector shows
        const Setting& key1 = *findSetting(setting::Key1);
        const Setting& key2 = *findSetting(setting::Key2);
        const bool first = s.address == key1.address;
        const int k1 = first ? index : settingIndex(image, key1);
        const int k2 = first ? settingIndex(image, key2) : index;
        return {{key1.address, one(quint8(k1)) + one(quint8(k2))}};
    }
    case StoreRule::LowBits: {
        const int mask = (1 << s.bit) - 1;
        // The other bits of the byte are kept; only the masked low bits take the index.
        return {{s.address, one(quint8((value & ~mask) | index))}};
    }
    case StoreRule::Bit:
        setBit(value, s.bit, index == 1);
        return {{s.address, one(value)}};
    case StoreRule::InvertedBit:
        setBit(value, s.bit, index == 0);
        return {{s.address, one(value)}};
    case StoreRule::BatterySave:
        // Off clears only bit 2 and leaves the ratio bits as they were; index 3 stores low bits 10
        // with bit 2 set.
        if (index == 0) {
            setBit(value, 2, false);
        } else {
            value = quint8((value & ~0x03) | (index - 1));
            setBit(value, 2, true);
        }
        return {{s.address, one(value)}};
    case StoreRule::Voice:
        // Off clears bit 4 and keeps bit 5; China sets both bits, and English sets bit 4 and
        // clears bit 5.
        if (index == 0) {
            setBit(value, 4, false);
        } else {
            setBit(value, 4, true);
            setBit(value, 5, index == 1);
        }
        return {{s.address, one(value)}};
    case StoreRule::VoxGain:
        // OFF sets bit 0 on the current byte. Any other index rewrites the whole byte as an even
        // value: index 3 stores 4.
        if (index == 0) {
            setBit(value, 0, true);
            return {{s.address, one(value)}};
        }
        return {{s.address, one(quint8((index - 1) * 2))}};
    case StoreRule::DtmfTiming:
    case StoreRule::DtmfSignalling: {
        // The timings and the three signalling selectors are stored together. Each change also
        // rebuilds the signalling byte from what the PTT ID, side tone and stun selectors show,
        // with the chosen selector replaced by the new index.
        const Setting& ptt = *findSetting(setting::PttIdMode);
        const Setting& side = *findSetting(setting::DtmfSideTone);
        const Setting& stun = *findSetting(setting::StunType);
        // A PTT nibble that names no item is written back as index 0, "BOT".
        int pttIndex = qMax(settingIndex(image, ptt), 0);
        bool sideTone = settingIndex(image, side) == 1;
        bool txInhibit = settingIndex(image, stun) == 0;
        ImageEdit edit;
        if (s.rule == StoreRule::DtmfTiming)
            edit.push_back({s.address, one(quint8(index))});
        else if (s.name == ptt.name)
            pttIndex = index;
        else if (s.name == side.name)
            sideTone = index == 1;
        else
            txInhibit = index == 0;
        // This comes after the timing byte, so a timing edit carries two writes, applied and
        // undone together.
        edit.push_back({addr::DtmfSignalling, one(signallingByte(pttIndex, sideTone, txInhibit))});
        return edit;
    }
    case StoreRule::FmBound:
    case StoreRule::DtmfCode:
    case StoreRule::Serial:
        return {};
    }
    return {};
}

ImageEdit storeDtmfCode(const Image& image, const Setting& s, const QString& code) {
    const QString digits = code.left(s.capacity);
    // Starts from the current digit bytes, so a half-byte the new code does not cover keeps its
    // old nibble; a capacity of 16 gives 8 bytes, and 10 gives 5.
    QByteArray packed(reinterpret_cast<const char*>(image.data()) + s.digits, (s.capacity + 1) / 2);
    for (int i = 0; i < digits.size(); ++i) {
        quint8 pair = quint8(packed[i / 2]);
        const int d = digitCode(digits[i]);
        // odd digits (counting from 1) take the high half; the other half stays
        pair = i % 2 == 0 ? quint8((pair & 0x0F) | (d << 4)) : quint8((pair & 0xF0) | d);
        packed[i / 2] = char(pair);
    }
    // Codes longer than the capacity are cut, and characters outside the DTMF set are stored as
    // digit 0.
    return {{s.address, one(quint8(digits.size()))}, {s.digits, packed}};
}

ImageEdit storeFmBound(const Setting& s, double mhz) {
    // Rounds down to a 50 kHz step and stores twice as many 25 kHz steps, low byte first: 88.0 MHz
    // gives 1760 x 2 = 3520, stored as bytes C0 0D.
    const int steps50k = int(std::llround(mhz * 1000)) / 50;
    QByteArray word(2, '\0');
    const int count = steps50k * 2;
    word[0] = char(count & 0xFF);
    word[1] = char((count >> 8) & 0xFF);
    return {{s.address, word}};
}

ImageEdit storeSerial(const Setting& s, const QString& text) {
    // Padded with spaces or cut to exactly 16 bytes.
    return {{s.address, text.leftJustified(16, u' ', true).toLatin1()}};
}

double correctFmLower(double mhz, double upperShown) {
    // A value below 70 MHz, or NaN, becomes 88. The lower bound may not then exceed the shown
    // upper bound. The result is cut down to a 50 kHz step: 88.07 gives 88.05.
    if (!(mhz >= 70.0)) mhz = 88.0;
    if (upperShown < mhz) mhz = upperShown;
    return (int(std::llround(mhz * 1000)) / 50) * 50 / 1000.0;
}

double correctFmUpper(double mhz, double lowerShown) {
    // A value above 114 MHz becomes 108; it is then raised to the shown lower bound if below it
    // and cut down to a 50 kHz step in the same way.
    if (mhz > 114.0) mhz = 108.0;
    if (lowerShown > mhz) mhz = lowerShown;
    return (int(std::llround(mhz * 1000)) / 50) * 50 / 1000.0;
}

bool isDtmfCharacter(QChar c) {
    const char16_t u = c.toUpper().unicode();
    // Case-insensitive: 'a' to 'd' are accepted as A to D.
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'D') || u == '#' || u == '*';
}

void normaliseSettings(RadioData& data) {
    Image& image = data.image;
    // FM broadcast scan range in 25 kHz steps: 70-114 MHz allowed, 88-108 MHz by default
    constexpr int kFmStepsMin = 2800, kFmStepsMax = 4560;
    constexpr int kFmDefaultLower = 3520, kFmDefaultUpper = 4320;
    for (const Setting& s : settings()) {
        if (s.rule == StoreRule::HalfSeconds) {
            // Half-second settings may lie in the spare block. A never-set 0 or FF is left alone
            // here and read as the fallback instead.
            quint8& value = dataByte(data, s.address);
            if (!neverSet(value) && value > s.range->maximum) value = quint8(s.range->fallback);
            continue;
        }
        // Any other ranged setting whose byte exceeds the range maximum gets the fallback raw
        // value; settings without a range are left as they are.
        if (s.range && image[s.address] > s.range->maximum)
            image[s.address] = quint8(s.range->fallback);
        // A PTT ID nibble above 2 names no item and is cleared to 0, which is BOT.
        if (s.name == setting::PttIdMode && (image[s.address] & 0x0F) > 2)
            image[s.address] &= 0xF0; // the high half keeps side tone and stun type
        // Handled once, when the loop reaches the lower bound: both words are reset together if
        // either lies outside 70-114 MHz or the upper bound is not above the lower.
        if (s.name == setting::FmScanLower) {
            const int lower = readWordLE(image, addr::FmScanLower);
            const int upper = readWordLE(image, addr::FmScanUpper);
            const auto inRange = [&](int v) { return v >= kFmStepsMin && v <= kFmStepsMax; };
            if (!(inRange(lower) && inRange(upper) && upper > lower)) {
                writeWordLE(image, addr::FmScanLower, kFmDefaultLower);
                writeWordLE(image, addr::FmScanUpper, kFmDefaultUpper);
            }
        }
    }
}
