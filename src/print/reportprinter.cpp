/*
 * Sets up the print dialog for the report and turns the printer's chosen page range, copies and
 * collation into a ReportRun that the painters follow.
 */
#include "reportprinter.h"

#include "i18n/languagekeys.h"
#include "report/reportpainter.h"
#include "report/sheetpainter.h"

#include <QPrintDialog>
#include <QPrinter>

void prepareReportPrintDialog(QPrintDialog& dialog, QPrinter& printer, const PrintTables& tables) {
    dialog.setObjectName(QLatin1String(langkey::ReportPrint));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    // The page range offered runs from 1 to the report's page count as laid out for this printer.
    dialog.setMinMax(1, reportPageCount(printer, tables));
}

namespace {

ReportRun runOf(const QPrinter& printer) {
    ReportRun run;
    // Otherwise the run keeps ReportRun's own page range.
    if (printer.printRange() == QPrinter::PageRange) {
        run.fromPage = printer.fromPage();
        run.toPage = printer.toPage();
    }
    // a printer that cannot make copies itself gets each page as often as asked
    if (!printer.supportsMultipleCopies()) {
        // A printer that makes copies itself leaves the run at its default copies and collation
        // and repeats the pages on its own.
        run.copies = printer.copyCount();
        run.collate = printer.collateCopies();
    }
    return run;
}

} // namespace

bool printReport(QPrinter& printer, const PrintTables& tables, const QDateTime& printedAt) {
    // Returns whatever paintReport reports.
    return paintReport(printer, tables, printedAt, runOf(printer));
}

bool printChannelSheet(QPrinter& printer, const ChannelSheet& sheet, const QDateTime& printedAt) {
    return paintChannelSheet(printer, sheet, printedAt, runOf(printer));
}
