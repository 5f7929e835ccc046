/*
 * Runs the main window's print, preview, PDF export and channel sheet commands. Each report
 * command first calls fill(), which rebuilds tables_ from the document data in the current
 * language, then hands those tables to a printer, the preview window or the PDF writer. The
 * preview's export request reuses the tables already filled rather than filling them again.
 * previewSheet builds sheet_ from the document instead and draws it through a callback with one
 * print time taken at the start. PDF names come from pdfFileName, and a failed export shows the
 * path with the error text.
 */
#include "printcommands.h"
#include "suggestedname.h"

#include "applicationstate.h"
#include "desktop.h"

#include "i18n/languagekeys.h"
#include "i18nui/msgbox.h"
#include "i18nui/translate.h"
#include "model/catalogue.h"
#include "print/reportpreview.h"
#include "print/reportprinter.h"
#include "report/pdfexport.h"
#include "report/printfill.h"
#include "report/reportpainter.h"
#include "report/sheetpainter.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// The section of the language file for the preview window and the print messages.
const QString kSection = QLatin1String(langkey::ReportPreview);
} // namespace

PrintCommands::PrintCommands(ApplicationState& state, Desktop& desktop, QWidget* dialogParent)
    : state_(state), desktop_(desktop), dialogParent_(dialogParent) {}

QString PrintCommands::filter() {
    return QStringLiteral("PDF File(*.pdf)");
}

// Looks up the caption for `control` in the report preview section of the current texts, passing
// `english` along as the default text.
QString PrintCommands::text(const char* control, const char* english) const {
    return state_.language.texts().caption(kSection, QLatin1String(control),
                                           QLatin1String(english));
}

void PrintCommands::fill() {
    // the windows show their design texts until a language is chosen
    fillPrintTables(tables_, state_.document.data(), state_.language.messages(),
                    state_.language.texts());
}

void PrintCommands::print() {
    fill();
    QPrinter printer(QPrinter::HighResolution);
    useReportPage(printer);
    QPrintDialog dialog(&printer, dialogParent_);
    prepareReportPrintDialog(dialog, printer, tables_);
    // Nothing is printed when the dialog is cancelled or closed.
    if (desktop_.runDialog(dialog) != QDialog::Accepted) return;
    if (!printReport(printer, tables_, desktop_.now())) {
        // A printer set to write to a file is named by that file in the error message, otherwise
        // by the printer's name.
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        showMessage(state_.language.messages(),
                    text("lPrintError", "Cannot print on %1.").arg(QDir::toNativeSeparators(where)),
                    BoxKind::Error);
    }
}

void PrintCommands::preview() {
    fill();
    QPrinter printer(QPrinter::HighResolution);
    useReportPage(printer);
    ReportPreview preview(&printer, tables_, desktop_.now(), dialogParent_);
    if (state_.language.isChosen()) translateForm(&preview, state_.language.texts(), false);
    // The preview is the connection's context, so the connection ends with it when this method
    // returns; the export uses the tables filled above and parents its file dialog on the preview.
    QObject::connect(&preview, &ReportPreview::exportRequested, &preview,
                     [this, &preview] { exportPdf(&preview); });
    desktop_.runDialog(preview);
}

void PrintCommands::exportPdf() {
    fill();
    exportPdf(dialogParent_);
}

void PrintCommands::previewSheet() {
    const WindowTexts& texts = state_.language.texts();
    sheet_ =
        buildChannelSheet(state_.document.data(), QFileInfo(state_.document.fileName()).fileName(),
                          texts, Catalogue::builtIn());
    // One time stamp serves the whole preview, so the pages, the printout and the PDF export all
    // show the same printed time however long the window stays open.
    const QDateTime printedAt = desktop_.now();
    QPrinter printer(QPrinter::HighResolution);
    useChannelSheetPage(printer);
    ReportPreview preview(
        &printer, sheet_.title,
        [this, printedAt](QPrinter& target) { printChannelSheet(target, sheet_, printedAt); },
        dialogParent_);
    if (state_.language.isChosen()) translateForm(&preview, state_.language.texts(), false);
    QObject::connect(&preview, &ReportPreview::exportRequested, &preview, [&] {
        const QString path = pdfFileName(&preview);
        QString error;
        if (!path.isEmpty() && !exportChannelSheetPdf(path, sheet_, printedAt, &error))
            reportExportFailure(path, error);
    });
    desktop_.runDialog(preview);
}

QString PrintCommands::pdfFileName(QWidget* parent) {
    QString path = desktop_.saveFileName(
        parent, filter(),
        suggestedFileName(state_.document, desktop_.now(), QStringLiteral(".pdf")));
    if (path.isEmpty()) return {};
    // The extension is added only when the name has none: "radio" and "radio." both become
    // "radio.pdf", while "radio.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += path.endsWith(u'.') ? QStringLiteral("pdf") : QStringLiteral(".pdf");
    return path;
}

void PrintCommands::reportExportFailure(const QString& path, const QString& error) {
    showMessage(state_.language.messages(), QDir::toNativeSeparators(path) + u'\n' + error,
                BoxKind::Error);
}

void PrintCommands::exportPdf(QWidget* parent) {
    const QString path = pdfFileName(parent);
    if (path.isEmpty()) return;
    QString error;
    // Unlike the sheet's export, this takes a fresh time stamp at the moment of export.
    if (!exportReportPdf(path, tables_, desktop_.now(), &error)) reportExportFailure(path, error);
}
