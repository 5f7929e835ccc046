#include "pdfexport.h"

#include "reportpainter.h"

#include "i18n/filetexts.h"
#include "model/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

QByteArray ReportPdfBytes(const PrintTables& tables, const QDateTime& printedAt) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        UseReportPage(writer);
        writer.setTitle(tables.headers.value(0).Title);
        writer.setCreator(QCoreApplication::applicationName());
        if (!PaintReport(writer, tables, printedAt)) return {};
    }
    return pdf.data();
}

bool ExportReportPdf(const QString& path, const PrintTables& tables, const QDateTime& printedAt,
                     QString* error) {
    // drawn in memory first, so the file is written as a whole like every other file
    const QByteArray pdf = ReportPdfBytes(tables, printedAt);
    if (pdf.isEmpty()) {
        if (error) *error = QStringLiteral("the pages could not be drawn");
        return false;
    }
    const FileResult written = WriteWholeFile(path, pdf);
    if (!written.ok()) {
        if (error) *error = DescribeFileResult(written, Language());
        return false;
    }
    return true;
}
