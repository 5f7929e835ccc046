/*
 * Produces the printout and the channel sheet as PDF bytes by painting into an in-memory buffer,
 * and saves those bytes as one whole file. pdfBytes takes a callback that sets the page layout and
 * draws. An empty result means the drawing failed, and writePdf turns that into an error text
 * before any file is touched.
 */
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
        // A failed paint gives an empty array, which writePdf reports as undrawn pages.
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
    const FileResult written = writeWholeFile(path, pdf);
    if (!written.ok()) {
        // The reason comes from describeFileResult with a default-constructed Language.
        if (error) *error = describeFileResult(written, Language());
        return false;
    }
    return true;
}

} // namespace

QByteArray reportPdfBytes(const PrintTables& tables, const QDateTime& printedAt) {
    // The PDF title is the first header's title, or empty when the tables have no header.
    return pdfBytes(tables.headers.value(0).title, [&](QPdfWriter& writer) {
        useReportPage(writer);
        return paintReport(writer, tables, printedAt);
    });
}

bool exportReportPdf(const QString& path, const PrintTables& tables, const QDateTime& printedAt,
                     QString* error) {
    return writePdf(path, reportPdfBytes(tables, printedAt), error);
}

QByteArray channelSheetPdfBytes(const ChannelSheet& sheet, const QDateTime& printedAt) {
    return pdfBytes(sheet.title, [&](QPdfWriter& writer) {
        useChannelSheetPage(writer);
        return paintChannelSheet(writer, sheet, printedAt);
    });
}

bool exportChannelSheetPdf(const QString& path, const ChannelSheet& sheet,
                           const QDateTime& printedAt, QString* error) {
    return writePdf(path, channelSheetPdfBytes(sheet, printedAt), error);
}
