#include "settingwords.h"

#include "languagekeys.h"

#include "model/settings.h"

#include <iterator>

namespace {

using namespace langkey;

constexpr int AllWords = -1;
constexpr int FirstWord = 1;

constexpr SettingPlace kPlaces[] = {
    {setting::Key1, KeyFunctions, Key1Label, "KEY-1", ShortPressList, AllWords},
    {setting::Key2, KeyFunctions, Key2Label, "KEY-2", LongPressList, AllWords},
    {setting::LongPressTime, KeyFunctions, LongPressTimeLabel, "Long Press Time[s]", nullptr, 0},
    {setting::Squelch, OptionalFunctions, SquelchLabel, "Squelch level", nullptr, 0},
    {setting::Voice, OptionalFunctions, VoiceLabel, "Voice", VoiceSelector, AllWords},
    {setting::Tone, OptionalFunctions, ToneLabel, "Tone", ToneSelector, AllWords},
    {setting::TxInhibit, OptionalFunctions, TxInhibitLabel, "Vol Inhibit Tx", TxInhibitSelector,
     AllWords},
    {setting::TxTimeout, OptionalFunctions, TxTimeoutLabel, "TX Time Out", TxTimeoutSelector,
     FirstWord},
    {setting::BatterySave, OptionalFunctions, BatterySaveLabel, "Battery Save", BatterySaveSelector,
     AllWords},
    {setting::InceptAlarm, OptionalFunctions, ReceiveAlertLabel, "Incept Alarm",
     ReceiveAlertSelector, AllWords},
    {setting::FmFunction, OptionalFunctions, FmRadioLabel, "FM Function", FmRadioSelector,
     AllWords},
    {setting::VoxGain, Vox, VoxLabel, "VOX Gain Level", VoxSelector, FirstWord},
    {setting::VoxDelay, Vox, VoxDelayLabel, "VOX Delay Time[s]", nullptr, 0},
    {setting::VoxInhibitOnReceive, Vox, VoxRxInhibitLabel, "Vox Inhibit on Receive",
     VoxRxInhibitSelector, AllWords},
    {setting::ScanSpeed, Scan, ScanSpeedLabel, "Scan Speed[ms]", nullptr, 0},
    {setting::DropoutDelay, Scan, DropoutDelayLabel, "Dropout Delay Time[s]", nullptr, 0},
    {setting::FmScanLower, Scan, FmScanLowerText, "FM Scan Lower Bound[MHz]", nullptr, 0},
    {setting::FmScanUpper, Scan, FmScanUpperText, "FM Scan Upper Bound[MHz]", nullptr, 0},
    {setting::PttIdMode, Dtmf, PttIdLabel, "PTT ID", PttIdSelector, AllWords},
    {setting::DtmfSideTone, Dtmf, SideToneCheck, "DTMF Side Tone", nullptr, 0},
    {setting::StunType, Dtmf, StunTypeLabel, "Stun Type", StunTypeSelector, AllWords},
    {setting::BotCode, Dtmf, BotCodeLabel, "Begin of Tx", nullptr, 0},
    {setting::EotCode, Dtmf, EotCodeLabel, "End of Tx", nullptr, 0},
    {setting::StunCode, Dtmf, StunCodeLabel, "Stun Code", nullptr, 0},
    {setting::DtmfSpeed, Dtmf, DtmfSpeedLabel, "DTMF Speed[digit/s]", nullptr, 0},
    {setting::FirstDigitTime, Dtmf, FirstDigitTimeLabel, "First Digit Time[ms]", nullptr, 0},
    {setting::FirstDigitDelay, Dtmf, FirstDigitDelayLabel, "First Digit Delay[ms]", nullptr, 0},
    {setting::Serial, RadioInformation, SerialLabel, "Serial Number", nullptr, 0},
};

bool isOwnText(const SettingPlace& place) {
    // the FM bounds share one label in their window; each has a text of its own
    return QLatin1String(place.label) == QLatin1String(FmScanLowerText) ||
           QLatin1String(place.label) == QLatin1String(FmScanUpperText);
}

} // namespace

const SettingPlace* FindSettingPlace(const QString& setting) {
    for (const SettingPlace& place : kPlaces)
        if (setting == QLatin1String(place.setting)) return &place;
    return nullptr;
}

QString SettingWords::Label(const Setting& s) const {
    const SettingPlace* place = FindSettingPlace(s.name);
    if (!place) return s.name;
    const QString window = QLatin1String(place->window);
    const QString builtIn = QLatin1String(place->labelText);
    const QString label = isOwnText(*place)
                              ? texts_.Text(window, QLatin1String(place->label), builtIn)
                              : texts_.Caption(window, QLatin1String(place->label), builtIn);
    return QString(label).remove(u'&').trimmed();
}

QStringList SettingWords::Items(const Setting& s) const {
    QStringList items = s.items;
    const SettingPlace* place = FindSettingPlace(s.name);
    if (!place || !place->list) return items;
    const int count = place->words == AllWords ? int(items.size()) : place->words;
    for (int i = 0; i < count && i < items.size(); ++i)
        items[i] =
            texts_.Entry(QLatin1String(place->window), QLatin1String(place->list), i, items[i]);
    return items;
}

QString SettingWords::Text(const RadioData& data, const Setting& s) const {
    return Translate(s, SettingText(data, s));
}

QString SettingWords::Translate(const Setting& s, const QString& builtInText) const {
    const qsizetype index = s.items.indexOf(builtInText);
    return index < 0 ? builtInText : Items(s).value(index);
}

std::optional<int> SettingWords::FindItem(const Setting& s, const QString& word) const {
    const QString wanted = word.trimmed();
    for (const QStringList& words : {Items(s), s.items})
        for (int i = 0; i < words.size(); ++i)
            if (words[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return std::nullopt;
}
