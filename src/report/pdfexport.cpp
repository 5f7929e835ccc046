#include "pdfexport.h"

#include "reportpainter.h"
#include "sheetpainter.h"

#include "i18n/filetexts.h"
#include "model/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

namespace {

// Draws the pages into memory with `paint`, which sets the page and draws on it.
template <typename Paint> QByteArray pdfBytes(const QString& title, Paint paint) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        if (!paint(writer)) return {};
    }
    return pdf.data();
}

bool writePdf(const QString& path, const QByteArray& pdf, QString* error) {
    // drawn in memory first, so the file is written as a whole like every other file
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

} // namespace

QByteArray ReportPdfBytes(const PrintTables& tables, const QDateTime& printedAt) {
    return pdfBytes(tables.headers.value(0).Title, [&](QPdfWriter& writer) {
        UseReportPage(writer);
        return PaintReport(writer, tables, printedAt);
    });
}

bool ExportReportPdf(const QString& path, const PrintTables& tables, const QDateTime& printedAt,
                     QString* error) {
    return writePdf(path, ReportPdfBytes(tables, printedAt), error);
}

QByteArray ChannelSheetPdfBytes(const ChannelSheet& sheet, const QDateTime& printedAt) {
    return pdfBytes(sheet.title, [&](QPdfWriter& writer) {
        UseChannelSheetPage(writer);
        return PaintChannelSheet(writer, sheet, printedAt);
    });
}

bool ExportChannelSheetPdf(const QString& path, const ChannelSheet& sheet,
                           const QDateTime& printedAt, QString* error) {
    return writePdf(path, ChannelSheetPdfBytes(sheet, printedAt), error);
}
