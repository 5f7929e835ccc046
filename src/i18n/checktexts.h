#pragma once

#include "model/channelcheck.h"

#include <QString>

class WindowTexts;

// The words of the check's findings, in the current language: the sentence, the channel
// or setting it names (by the label its window shows), and the severity. The English texts
// are the design texts; a language file gives others under the check panel's section.

// The language file key and the English sentence of a kind of finding; %1 is the channel
// number or the setting's label.
QString checkRuleKey(CheckRule rule);
QString checkRuleTemplate(CheckRule rule);

QString findingText(const CheckFinding& finding, const WindowTexts& texts);
// "Channel 3", or the setting's label ("Squelch level", "Begin of Tx").
QString findingTarget(const CheckFinding& finding, const WindowTexts& texts);
QString severityWord(CheckSeverity severity, const WindowTexts& texts);

// The window that shows a setting (its language file section, "fOptFun"), and the label
// it shows it under, without the unit in brackets; empty for an unknown name.
QString settingWindow(const QString& setting);
QString settingLabel(const QString& setting, const WindowTexts& texts);

// "2 errors, 1 warning, 3 notes" as the panel and the write window say it.
QString findingSummary(const QList<CheckFinding>& findings, const WindowTexts& texts);
