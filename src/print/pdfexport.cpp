/*
 * Writes the report's pages to a PDF at path through QSaveFile, so an old file there is replaced
 * only when painting and saving both succeed.
 */
#include "pdfexport.h"

#include "reportpainter.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

bool ExportReportPdf(const QString& path, const TPrintTables& tables, const QDateTime& printedAt,
                     QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        UseReportPage(writer);
        writer.setTitle(tables.myMain.value(0).Title);
        writer.setCreator(QCoreApplication::applicationName());
        if (!PaintReport(writer, tables, printedAt)) {
            // Cancelling leaves any existing file at path as it was.
            file.cancelWriting();
            if (error) *error = file.errorString();
            return false;
        }
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
