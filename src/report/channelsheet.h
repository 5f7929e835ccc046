#pragma once

#include "i18n/windowtexts.h"

#include <QList>
#include <QString>
#include <QStringList>

class Catalogue;
struct RadioData;

// One label and the value its window shows.
struct SheetItem {
    QString label;
    QString value;
};

// The settings of one window, under the window's caption.
struct SheetGroup {
    QString heading;
    QList<SheetItem> items;
};

// What the channel sheet says, before it is laid out: the header, the channel table (one
// row per channel in use) and the settings of the key, optional, VOX, scan and DTMF
// windows. Texts are whole; the painter fits or elides them.
struct ChannelSheet {
    QString title;
    QList<SheetItem> header; // file, model, band, serial number
    QString dateLabel;
    QStringList columnTitles;
    QList<QStringList> channels; // each row has one cell per column title
    QString noChannels;          // shown instead of an empty table
    QList<SheetGroup> groups;
};

// Builds the sheet of the image as the windows show it in the language of `texts`.
// `fileName` is the data file's name as the header shows it (an empty name shows the
// "not saved" text); `catalogue` says whether the VOX window shows its receive inhibit.
ChannelSheet buildChannelSheet(const RadioData& data, const QString& fileName,
                               const WindowTexts& texts, const Catalogue& catalogue);
