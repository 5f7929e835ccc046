/*
 * Turns check findings into translated, ready-to-show sentences. Each CheckRule pairs a language
 * key with an English template in kRuleTexts. findingText fetches the translated template, falling
 * back to the English, and fills %1 with the channel number or the setting's plain label and the
 * later markers with the finding's arguments. Further helpers name a setting's window and label,
 * the severity word and a count summary.
 */
#include "checktexts.h"

#include "languagekeys.h"
#include "settingwords.h"
#include "windowtexts.h"

#include "model/settings.h"

#include <QRegularExpression>

namespace {

struct RuleText {
    CheckRule rule;
    const char* key;
    const char* text;
};

// findingText puts the channel number or setting label at %1 and finding.args at %2, %3 and %4 in
// order. A translation may reorder the markers but must keep their numbers.
const RuleText kRuleTexts[] = {
    {CheckRule::RxOutOfBand, checkkey::RxOutOfBand,
     "Channel %1 receives on %2 MHz, outside this radio's band of %3-%4 MHz."},
    {CheckRule::TxOutOfBand, checkkey::TxOutOfBand,
     "Channel %1 transmits on %2 MHz, outside this radio's band of %3-%4 MHz."},
    {CheckRule::UnreadableRecord, checkkey::UnreadableRecord,
     "Channel %1 holds bytes that are no frequency (%2). The program shows it as unused, but "
     "the radio may not: clear it or give it an RX frequency."},
    {CheckRule::UnreadableTxFrequency, checkkey::UnreadableTxFrequency,
     "Channel %1 holds a TX frequency that cannot be read (%2). The program shows it as "
     "receive only: set its TX frequency again."},
    {CheckRule::UnreadableRxTone, checkkey::UnreadableRxTone,
     "Channel %1 holds an RX tone that cannot be read (%2): choose its RX tone again."},
    {CheckRule::UnreadableTxTone, checkkey::UnreadableTxTone,
     "Channel %1 holds a TX tone that cannot be read (%2): choose its TX tone again."},
    {CheckRule::UnusableRxTone, checkkey::UnusableRxTone,
     "Channel %1 has RX tone %2, which the radio cannot use: choose its RX tone again."},
    {CheckRule::UnusableTxTone, checkkey::UnusableTxTone,
     "Channel %1 has TX tone %2, which the radio cannot use: choose its TX tone again."},
    {CheckRule::SettingReset, checkkey::SettingReset,
     "%1 holds %2, a value the radio does not have; the next open resets it to %3."},
    {CheckRule::BandCodeReset, checkkey::BandCodeReset,
     "The band code %2 names no band of this radio; the next open takes the band as %3."},
    {CheckRule::PttIdCodeEmpty, checkkey::PttIdCodeEmpty,
     "%1 is empty, but PTT ID is on (channels: %2), so the radio has no code to send."},
    {CheckRule::NotInPlan, checkkey::NotInPlan, "Channel %1 (%2 MHz) is not in the channel plan."},
    {CheckRule::PlanTxFrequency, checkkey::PlanTxFrequency,
     "Channel %1 transmits on %2 MHz; the channel plan (line %4) transmits on %3 MHz."},
    {CheckRule::PlanReceiveOnly, checkkey::PlanReceiveOnly,
     "Channel %1 transmits on %2 MHz, but the channel plan (line %3) only receives there."},
    {CheckRule::PlanWider, checkkey::PlanWider,
     "Channel %1 is wide, but the channel plan (line %2) allows only narrow."},
    {CheckRule::PlanStronger, checkkey::PlanStronger,
     "Channel %1 transmits on high power, but the channel plan (line %2) allows only low."},
    {CheckRule::PlanRxTone, checkkey::PlanRxTone,
     "Channel %1 has RX tone %2; the channel plan (line %4) names %3."},
    {CheckRule::PlanTxTone, checkkey::PlanTxTone,
     "Channel %1 has TX tone %2; the channel plan (line %4) names %3."},
    {CheckRule::RxOffRaster, checkkey::RxOffRaster,
     "Channel %1 receives on %2 MHz, off the 5 / 6.25 kHz raster."},
    {CheckRule::TxOffRaster, checkkey::TxOffRaster,
     "Channel %1 transmits on %2 MHz, off the 5 / 6.25 kHz raster."},
    {CheckRule::TxToneWithoutTx, checkkey::TxToneWithoutTx,
     "Channel %1 has TX tone %2 but no TX frequency, so the tone is never sent."},
    {CheckRule::RxToneWithoutTxTone, checkkey::RxToneWithoutTxTone,
     "Channel %1 listens for tone %2 but transmits without a tone: radios that listen for "
     "a tone will not hear it."},
    {CheckRule::SameAsChannel, checkkey::SameAsChannel,
     "Channel %1 is the same as channel %2 in every field."},
    {CheckRule::SameRxFrequency, checkkey::SameRxFrequency,
     "Channel %1 receives on %3 MHz, as do these channels: %2."},
    {CheckRule::WideAmongNarrow, checkkey::WideAmongNarrow,
     "Channel %1 is wide, while %2 of the %3 channels in use are narrow."},
};

// This is a linear search. A rule missing from the table gives nullptr, and so an empty key and
// template.
const RuleText* ruleText(CheckRule rule) {
    for (const RuleText& r : kRuleTexts)
        if (r.rule == rule) return &r;
    return nullptr;
}

// A label as a sentence can use it: no accelerator mark, colon or unit in brackets.
QString plainLabel(QString label) {
    static const QRegularExpression unit(QStringLiteral("\\s*[\\[(（][^\\])）]*[\\])）]\\s*$"));
    label.remove(u'&');
    label.remove(unit);
    while (label.endsWith(u':') || label.endsWith(u'：'))
        label.chop(1);
    return label.trimmed();
}

QString section() {
    return QLatin1String(langkey::Check);
}

} // namespace

QString checkRuleKey(CheckRule rule) {
    const RuleText* r = ruleText(rule);
    return r ? QLatin1String(r->key) : QString();
}

QString checkRuleTemplate(CheckRule rule) {
    const RuleText* r = ruleText(rule);
    return r ? QString::fromUtf8(r->text) : QString();
}

// The band code is not in the settings table and maps to the radio information window. An unknown
// setting gives an empty name.
QString settingWindow(const QString& setting) {
    if (setting == QLatin1String(kBandTarget)) return QLatin1String(langkey::RadioInformation);
    const Setting* s = findSetting(setting);
    return s ? QLatin1String(s->shown.window) : QString();
}

// An unknown setting name is returned as it is, so the sentence still names it.
QString settingLabel(const QString& setting, const WindowTexts& texts) {
    // the band code is no setting: the radio information window shows the band it names
    if (setting == QLatin1String(kBandTarget))
        return plainLabel(texts.identityCaption(langkey::BandLabel));
    const Setting* s = findSetting(setting);
    return s ? plainLabel(SettingWords(texts).label(*s)) : setting;
}

// A channel number above zero makes this a channel finding; otherwise the setting's label names
// the target.
QString findingTarget(const CheckFinding& finding, const WindowTexts& texts) {
    if (finding.channel > 0)
        return texts.text(section(), QLatin1String(checkkey::Channel), QStringLiteral("Channel %1"))
            .arg(finding.channel);
    return settingLabel(finding.setting, texts);
}

// The template is rebuilt from its own text between markers, so an argument holding "%3" is never
// substituted again. Only one digit is read, so "%10" is %1 followed by "0". A marker with no
// matching argument, such as %5 with three arguments or %0, is kept as written.
QString findingText(const CheckFinding& finding, const WindowTexts& texts) {
    const QString text =
        texts.text(section(), checkRuleKey(finding.rule), checkRuleTemplate(finding.rule));
    QStringList args{finding.channel > 0 ? QString::number(finding.channel)
                                         : settingLabel(finding.setting, texts)};
    args << finding.args;
    // all at once, so that a "%" inside a value stays as it is
    QString out;
    const QRegularExpression marker(QStringLiteral("%(\\d)"));
    qsizetype at = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const int index = m.captured(1).toInt() - 1;
        out += index >= 0 && index < args.size() ? args[index] : m.captured();
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// The severity's int value indexes both the translated entry list and the English fallback words.
QString severityWord(CheckSeverity severity, const WindowTexts& texts) {
    static const char* const kWords[] = {"Error", "Warning", "Note"};
    const int index = int(severity);
    return texts.entry(section(), QLatin1String(checkkey::Severity), index,
                       QLatin1String(kWords[index]));
}

// An empty list gets its own sentence instead of three zero counts.
QString findingSummary(const QList<CheckFinding>& findings, const WindowTexts& texts) {
    if (findings.isEmpty())
        return texts.text(section(), QLatin1String(checkkey::Nothing),
                          QStringLiteral("Nothing to report."));
    return texts
        .text(section(), QLatin1String(checkkey::Summary),
              QStringLiteral("Errors: %1   Warnings: %2   Notes: %3"))
        .arg(countFindings(findings, CheckSeverity::Error))
        .arg(countFindings(findings, CheckSeverity::Warning))
        .arg(countFindings(findings, CheckSeverity::Note));
}
