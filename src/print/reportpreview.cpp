/*
 * A print preview dialog that draws its pages through a stored paint function, adds an "Export
 * PDF..." action to its toolbar and opens at 100 % zoom.
 */
#include "reportpreview.h"

#include "i18n/languagekeys.h"
#include "i18nui/screenfit.h"
#include "reportprinter.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>

ReportPreview::ReportPreview(QPrinter* printer, const PrintTables& tables,
                             const QDateTime& printedAt, QWidget* parent)
    : ReportPreview(
          printer, tables.headers.value(0).title,
          [&tables, printedAt](QPrinter& p) { printReport(p, tables, printedAt); }, parent) {}

ReportPreview::ReportPreview(QPrinter* printer, const QString& title, PaintPages paint,
                             QWidget* parent)
    : QPrintPreviewDialog(printer, parent), paint_(std::move(paint)) {
    setObjectName(QLatin1String(langkey::ReportPreview));
    setWindowTitle(title);
    // Null when the dialog holds no such widget; setVisible then leaves the zoom alone.
    pages_ = findChild<QPrintPreviewWidget*>();
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { paint_(*target); });

    export_ = new QAction(QStringLiteral("Export PDF..."), this);
    export_->setObjectName(QStringLiteral("actExportPdf"));
    // The dialog only signals; its owner does the export.
    connect(export_, &QAction::triggered, this, &ReportPreview::exportRequested);
    // Without a toolbar the action still exists and is reachable through exportAction().
    if (auto* toolbar = findChild<QToolBar*>()) {
        toolbar->addSeparator();
        toolbar->addAction(export_);
    }
    fitToScreen(this, QSize(1000, 800));
}

void ReportPreview::setVisible(bool visible) {
    QPrintPreviewDialog::setVisible(visible);
    // the pages first show at their real size; the window's own start is fit-to-width
    if (visible && !zoomed_ && pages_) {
        // Set only once, so later showings keep whatever zoom the user chose.
        zoomed_ = true;
        pages_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        pages_->setZoomFactor(1.0);
        // the page's top, where the page header is, rather than its middle
        if (auto* view = pages_->findChild<QAbstractScrollArea*>())
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    }
}
