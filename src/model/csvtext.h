#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets and other radio programs write it: fields in double
// quotes may hold commas, line breaks and doubled quotes; lines end in LF or CR LF; a
// UTF-8 byte-order mark is ignored.
struct CsvRecord {
    int line = 0; // where the record starts in the file, from 1
    QStringList fields;
};

// A quote opened and never closed would take the rest of the file into one field: then
// `openQuoteLine` (when given) receives the line of that quote, and is 0 otherwise.
QList<CsvRecord> ParseCsv(const QByteArray& bytes, int* openQuoteLine = nullptr);

// One record with a line end; a field with a comma, quote or line break is quoted.
QString CsvLine(const QStringList& fields);
