#pragma once

#include "channelsheet.h"
#include "reportpainter.h"

#include <QDateTime>

class QPagedPaintDevice;

// Draws the channel sheet on the device's pages, in the device's page size, orientation
// and margins, dated `printedAt`. The fonts shrink, within what stays readable, until the
// sheet fits one page; only a page too small for that gets a second page, which repeats
// the header (and the table's titles when the table goes on). False when the device
// cannot be painted on.
bool paintChannelSheet(QPagedPaintDevice& device, const ChannelSheet& sheet,
                       const QDateTime& printedAt, const ReportRun& run = {});

// How many pages the sheet takes on the device's page.
int channelSheetPageCount(const QPagedPaintDevice& device, const ChannelSheet& sheet);

// US Letter in portrait with margins of 12 mm: what a new printer or PDF of the sheet
// starts with.
void useChannelSheetPage(QPagedPaintDevice& device);
