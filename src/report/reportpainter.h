#pragma once

#include "printtables.h"

#include <QDateTime>
#include <QList>

class QPagedPaintDevice;

// Which pages of the printout go out, and how often.
struct ReportRun {
    int fromPage = 0; // 1-based; 0 for the first page
    int toPage = 0;   // 0 for the last page
    int copies = 1;   // copies the device does not make itself
    bool collate = true;
};

// The pages to send, in order, out of `pageCount`: the range, each page or each set as
// often as the copies ask.
QList<int> reportPageOrder(const ReportRun& run, int pageCount);

// Draws the printout of the tables on the device's pages, on the device's page size and
// margins, at the date and time `printedAt`. The layout keeps to the paint area: on a
// page narrower than the design it shrinks as a whole. False when the device cannot be
// painted on (a file that cannot be written).
bool paintReport(QPagedPaintDevice& device, const PrintTables& tables, const QDateTime& printedAt,
                 const ReportRun& run = {});

// How many pages the printout of the tables takes on the device's page.
int reportPageCount(const QPagedPaintDevice& device, const PrintTables& tables);

// US Letter with the design margins, in portrait: what a new printer or PDF starts with.
void useReportPage(QPagedPaintDevice& device);
