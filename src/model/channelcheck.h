#pragma once

#include "channelplan.h"
#include "radiodata.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a look over a radio image finds that a dealer should know before writing it: a
// channel the radio cannot use, bytes the program cannot read, a setting the next open
// would reset, and the small slips of hand-made channel lists. Each finding names one
// channel or one setting, so a window can open it.
enum class CheckSeverity { Error, Warning, Note };

enum class CheckRule {
    // errors
    RxOutOfBand,           // %2 the frequency, %3 and %4 the band limits
    TxOutOfBand,           // as RxOutOfBand
    UnreadableRecord,      // %2 the RX frequency bytes
    UnreadableTxFrequency, // %2 the TX frequency bytes
    UnreadableRxTone,      // %2 the tone bytes
    UnreadableTxTone,      // %2 the tone bytes
    UnusableRxTone,        // %2 the tone as stored ("D089N", "10.0")
    UnusableTxTone,        // as UnusableRxTone
    UnreadableSetting,     // %2 the byte, in hexadecimal
    SettingReset,          // %2 what it holds, %3 what the next open makes of it
    BandCodeReset,         // %2 the band code, %3 the band the next open takes
    PttIdCodeEmpty,        // %2 the channels that send PTT ID
    NotInPlan,             // %2 the RX frequency
    PlanTxFrequency,       // %2 the TX frequency, %3 the plan's, %4 the plan line
    PlanReceiveOnly,       // %2 the TX frequency, %3 the plan line
    PlanWider,             // %2 the plan line
    PlanStronger,          // %2 the plan line
    PlanRxTone,            // %2 the channel's tone, %3 the plan's, %4 the plan line
    PlanTxTone,            // as PlanRxTone
    // warnings
    RxOffRaster,         // %2 the frequency
    TxOffRaster,         // %2 the frequency
    TxToneWithoutTx,     // %2 the tone
    RxToneWithoutTxTone, // %2 the RX tone
    SameAsChannel,       // %2 the earlier channel
    // notes
    SameRxFrequency, // %2 the other channels, %3 the frequency
    WideAmongNarrow, // %2 the narrow channels, %3 the channels in use
};

struct CheckFinding {
    CheckSeverity severity = CheckSeverity::Note;
    CheckRule rule = CheckRule::SameRxFrequency;
    int channel = 0;  // the channel it is about; 0 when it is about a setting
    QString setting;  // the setting's name (settings.h), or "band"; empty for a channel
    QStringList args; // what the sentence shows from %2 on; %1 is the channel or setting
    bool operator==(const CheckFinding&) const = default;
};

// The target of the band code finding: the band the radio information window shows.
inline constexpr auto kBandTarget = "band";

// Looks over `data` as it is stored, before any normalisation, so that what the next
// open would reset shows too. With a plan, every channel in use must match one of its
// rows. Errors first, then warnings, then notes; by channel within each.
QList<CheckFinding> checkImage(const RadioData& data, const ChannelPlan* plan = nullptr);

// How many findings have that severity.
int countFindings(const QList<CheckFinding>& findings, CheckSeverity severity);

// "error", "warning", "note", as the command-line tool's JSON names them.
QString severityName(CheckSeverity severity);
