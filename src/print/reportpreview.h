#pragma once

#include "report/printtables.h"

#include <QDateTime>
#include <QPrintPreviewDialog>

class QAction;
class QPrintPreviewWidget;

// The preview window of the printout: the pages at 100 %, with zoom, page navigation,
// page setup and print, and "Export PDF..." for the same pages as a file.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreview(QPrinter* printer, const PrintTables& tables, const QDateTime& printedAt,
                  QWidget* parent = nullptr);

    QPrintPreviewWidget* Pages() const { return pages_; }
    QAction* ExportAction() const { return export_; }

    void setVisible(bool visible) override;

Q_SIGNALS:
    void exportRequested();

private:
    void Paint(QPrinter* printer);

    const PrintTables& tables_;
    QDateTime printedAt_;
    QPrintPreviewWidget* pages_ = nullptr;
    QAction* export_ = nullptr;
    bool zoomed_ = false;
};
