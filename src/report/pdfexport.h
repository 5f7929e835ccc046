#pragma once

#include "channelsheet.h"
#include "printtables.h"

#include <QDateTime>
#include <QString>

// The printout as the bytes of a PDF file; empty when the pages could not be drawn.
QByteArray reportPdfBytes(const PrintTables& tables, const QDateTime& printedAt);

// Writes the printout to a PDF file on US Letter with the design margins. The file is
// replaced only when the whole document was written. On failure returns false with the
// system's reason in `error`.
bool exportReportPdf(const QString& path, const PrintTables& tables, const QDateTime& printedAt,
                     QString* error = nullptr);

// The same for the channel sheet, on US Letter in portrait.
QByteArray channelSheetPdfBytes(const ChannelSheet& sheet, const QDateTime& printedAt);
bool exportChannelSheetPdf(const QString& path, const ChannelSheet& sheet,
                           const QDateTime& printedAt, QString* error = nullptr);
