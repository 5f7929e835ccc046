#pragma once

#include "report/channelsheet.h"
#include "report/printtables.h"

class QWidget;
class Desktop;
class ApplicationState;

// Print, Print Preview and Export PDF of the main window. Each run refills the print
// tables from the image as the windows show it, in the current language; the editor
// windows stay as they are, open or not.
class PrintCommands {
public:
    PrintCommands(ApplicationState& state, Desktop& desktop, QWidget* dialogParent);

    // The system print dialog (printer, copies, page range), then the pages.
    void Print();
    // The preview window at 100 %, from which the pages can be printed or exported.
    void Preview();
    // The pages as a PDF file the user names.
    void ExportPdf();
    // The channel sheet's preview, from which it is printed or exported as a PDF file.
    void PreviewSheet();

    // What the last run printed.
    const PrintTables& Tables() const { return tables_; }
    // What the last sheet showed.
    const ChannelSheet& Sheet() const { return sheet_; }

    // The file dialog's filter.
    static QString Filter();

private:
    void Fill();
    void ExportPdf(QWidget* parent);
    // Asks for a PDF file name (".pdf" added when it has no extension); empty when cancelled.
    QString PdfFileName(QWidget* parent);
    void ReportExportFailure(const QString& path, const QString& error);
    QString Text(const char* control, const char* english) const;

    ApplicationState& state_;
    Desktop& desktop_;
    QWidget* dialogParent_;
    PrintTables tables_;
    ChannelSheet sheet_;
};
