#pragma once

#include "report/channelsheet.h"
#include "report/printtables.h"

#include <QDateTime>

class QPrintDialog;
class QPrinter;

// The print dialog offers copies, collation and a page range within the printout's pages.
void prepareReportPrintDialog(QPrintDialog& dialog, QPrinter& printer, const PrintTables& tables);

// Prints the pages and copies the print dialog asked for. False when the printer could
// not be started.
bool printReport(QPrinter& printer, const PrintTables& tables, const QDateTime& printedAt);

// Prints the pages and copies of the channel sheet the print dialog asked for.
bool printChannelSheet(QPrinter& printer, const ChannelSheet& sheet, const QDateTime& printedAt);
