#pragma once

#include "report/printtables.h"

#include <QDateTime>
#include <QPrintPreviewDialog>

#include <functional>

class QAction;
class QPrintPreviewWidget;

// The preview window of the printout or the channel sheet: the pages at 100 %, with zoom,
// page navigation, page setup and print, and "Export PDF..." for the same pages as a file.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // Draws the pages on the printer: the preview's or, on print, the one chosen.
    using PaintPages = std::function<void(QPrinter&)>;

    ReportPreview(QPrinter* printer, const QString& title, PaintPages paint,
                  QWidget* parent = nullptr);
    // The printout of the tables.
    ReportPreview(QPrinter* printer, const PrintTables& tables, const QDateTime& printedAt,
                  QWidget* parent = nullptr);

    QPrintPreviewWidget* pages() const { return pages_; }
    QAction* exportAction() const { return export_; }

    void setVisible(bool visible) override;

Q_SIGNALS:
    void exportRequested();

private:
    PaintPages paint_;
    QPrintPreviewWidget* pages_ = nullptr;
    QAction* export_ = nullptr;
    bool zoomed_ = false;
};
