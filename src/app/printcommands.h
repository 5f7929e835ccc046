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
    void print();
    // The preview window at 100 %, from which the pages can be printed or exported.
    void preview();
    // The pages as a PDF file the user names.
    void exportPdf();
    // The channel sheet's preview, from which it is printed or exported as a PDF file.
    void previewSheet();

    // What the last run printed.
    const PrintTables& tables() const { return tables_; }
    // What the last sheet showed.
    const ChannelSheet& sheet() const { return sheet_; }

    // The file dialog's filter.
    static QString filter();

private:
    void fill();
    void exportPdf(QWidget* parent);
    // Asks for a PDF file name (".pdf" added when it has no extension); empty when cancelled.
    QString pdfFileName(QWidget* parent);
    void reportExportFailure(const QString& path, const QString& error);
    QString text(const char* control, const char* english) const;

    ApplicationState& state_;
    Desktop& desktop_;
    QWidget* dialogParent_;
    PrintTables tables_;
    ChannelSheet sheet_;
};
