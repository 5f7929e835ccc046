#include "printcommands.h"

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

QString PrintCommands::Filter() {
    return QStringLiteral("PDF File(*.pdf)");
}

QString PrintCommands::Text(const char* control, const char* english) const {
    return state_.language.texts().Caption(kSection, QLatin1String(control),
                                           QLatin1String(english));
}

void PrintCommands::Fill() {
    // the windows show their design texts until a language is chosen
    FillPrintTables(tables_, state_.document.Data(), state_.language.messages(),
                    state_.language.texts());
}

void PrintCommands::Print() {
    Fill();
    QPrinter printer(QPrinter::HighResolution);
    UseReportPage(printer);
    QPrintDialog dialog(&printer, dialogParent_);
    PrepareReportPrintDialog(dialog, printer, tables_);
    if (desktop_.RunDialog(dialog) != QDialog::Accepted) return;
    if (!PrintReport(printer, tables_, desktop_.Now())) {
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        ShowMessage(state_.language.messages().cautionTitle,
                    Text("lPrintError", "Cannot print on %1.").arg(QDir::toNativeSeparators(where)),
                    BoxKind::Error);
    }
}

void PrintCommands::Preview() {
    Fill();
    QPrinter printer(QPrinter::HighResolution);
    UseReportPage(printer);
    ReportPreview preview(&printer, tables_, desktop_.Now(), dialogParent_);
    if (state_.language.isChosen()) TranslateForm(&preview, state_.language.texts(), false);
    QObject::connect(&preview, &ReportPreview::exportRequested, &preview,
                     [this, &preview] { ExportPdf(&preview); });
    desktop_.RunDialog(preview);
}

void PrintCommands::ExportPdf() {
    Fill();
    ExportPdf(dialogParent_);
}

void PrintCommands::PreviewSheet() {
    const WindowTexts& texts = state_.language.texts();
    sheet_ =
        BuildChannelSheet(state_.document.Data(), QFileInfo(state_.document.FileName()).fileName(),
                          texts, Catalogue::BuiltIn());
    const QDateTime printedAt = desktop_.Now();
    QPrinter printer(QPrinter::HighResolution);
    UseChannelSheetPage(printer);
    ReportPreview preview(
        &printer, sheet_.title,
        [this, printedAt](QPrinter& target) { PrintChannelSheet(target, sheet_, printedAt); },
        dialogParent_);
    if (state_.language.isChosen()) TranslateForm(&preview, state_.language.texts(), false);
    QObject::connect(&preview, &ReportPreview::exportRequested, &preview, [&] {
        const QString path = PdfFileName(&preview);
        QString error;
        if (!path.isEmpty() && !ExportChannelSheetPdf(path, sheet_, printedAt, &error))
            ReportExportFailure(path, error);
    });
    desktop_.RunDialog(preview);
}

QString PrintCommands::PdfFileName(QWidget* parent) {
    QString path = desktop_.SaveFileName(parent, Filter());
    if (path.isEmpty()) return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += path.endsWith(u'.') ? QStringLiteral("pdf") : QStringLiteral(".pdf");
    return path;
}

void PrintCommands::ReportExportFailure(const QString& path, const QString& error) {
    ShowMessage(state_.language.messages().cautionTitle, QDir::toNativeSeparators(path) + u'\n' + error,
                BoxKind::Error);
}

void PrintCommands::ExportPdf(QWidget* parent) {
    const QString path = PdfFileName(parent);
    if (path.isEmpty()) return;
    QString error;
    if (!ExportReportPdf(path, tables_, desktop_.Now(), &error)) ReportExportFailure(path, error);
}
