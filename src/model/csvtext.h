#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets and other radio programs write it: a field that
// starts with a double quote may hold commas, line breaks and doubled quotes up to its
// closing quote; a quote anywhere else in a field is just a character of it (5" whip).
// Lines end in LF, CR LF or a lone CR (older Mac programs), in any mix; a UTF-8
// byte-order mark is ignored, and so are empty lines.
struct CsvRecord {
    int line = 0; // where the record starts in the file, from 1
    QStringList fields;
};

// Hands out the records of a text one at a time, so that a long list is never held whole
// as fields: only the record being read is.
class CsvReader {
public:
    explicit CsvReader(const QByteArray& bytes);

    // The next record; false at the end of the text.
    bool next(CsvRecord& record);

    // Once Next has returned false: the line of a quote that was opened and never closed
    // (it took the rest of the text into its field), 0 when every quote closed.
    int openQuoteLine() const { return openQuoteLine_; }

private:
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Takes the line end at the current position (LF, CR LF or CR), if there is one.
    bool takeLineEnd(QByteArray* into = nullptr);
    void readQuoted(QByteArray& field);

    QByteArray bytes_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int openQuoteLine_ = 0;
};

// Every record of a text at once, for texts known to be short. `openQuoteLine` (when
// given) receives CsvReader::openQuoteLine.
QList<CsvRecord> parseCsv(const QByteArray& bytes, int* openQuoteLine = nullptr);

// One record with a line end; a field with a comma, quote or line break is quoted.
QString csvLine(const QStringList& fields);
