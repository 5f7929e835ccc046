#pragma once

#include "report/printtables.h"

class QWidget;
class TDesktop;
class TApplicationState;

// Print, Print Preview and Export PDF of the main window. Each run refills the print
// tables from the image as the windows show it, in the current language; the editor
// windows stay as they are, open or not.
class TPrintCommands {
public:
    TPrintCommands(TApplicationState& state, TDesktop& desktop, QWidget* dialogParent);

    // The system print dialog (printer, copies, page range), then the pages.
    void Print();
    // The preview window at 100 %, from which the pages can be printed or exported.
    void Preview();
    // The pages as a PDF file the user names.
    void ExportPdf();

    // What the last run printed.
    const TPrintTables& Tables() const { return tables_; }

    // The file dialog's filter.
    static QString Filter();

private:
    void Fill();
    void ExportPdf(QWidget* parent);
    QString Text(const char* control, const char* english) const;

    TApplicationState& state_;
    TDesktop& desktop_;
    QWidget* dialogParent_;
    TPrintTables tables_;
};
