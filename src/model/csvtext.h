#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets and other radio programs write it: a field that
// starts with a double quote may hold separators, line breaks and doubled quotes up to its
// closing quote; a quote anywhere else in a field is just a character of it (5" whip).
// Lines end in LF, CR LF or a lone CR (older Mac programs), in any mix; a UTF-8
// byte-order mark is ignored, and so are empty lines. The separator is a comma unless the
// reader is given another (a spreadsheet saves a semicolon in a comma-decimal locale, and
// tabs on the clipboard).
struct CsvRecord {
    int line = 0; // where the record starts in the file, from 1
    QStringList fields;
};

// A text a spreadsheet saved, as UTF-8 without a byte-order mark: UTF-8 with or without the
// mark, or UTF-16 (little or big endian) with it, as "Unicode text" saves it.
QByteArray csvUtf8(const QByteArray& bytes);

// The separator a list uses, judged from its first line that is not blank (the header):
// whichever of comma, semicolon and tab it holds most of outside quotes; a comma when it
// holds none. `utf8` as csvUtf8 gives it.
char sniffCsvSeparator(const QByteArray& utf8);

// Hands out the records of a text one at a time, so that a long list is never held whole
// as fields: only the record being read is.
class CsvReader {
public:
    explicit CsvReader(const QByteArray& bytes, char separator = ',');

    // The next record; false at the end of the text.
    bool next(CsvRecord& record);

    // Once next has returned false: the line of the first quote that was not closed where a
    // field ends, 0 when every quote closed. Such a quote either took the rest of the text
    // into its field, or ran over line ends to a quote that opened another field (that
    // closing line is `strayQuoteEndLine`, 0 for the rest of the text): either way the
    // records after it are pieces of others.
    int openQuoteLine() const { return openQuoteLine_; }
    int strayQuoteEndLine() const { return strayQuoteEndLine_; }

private:
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Takes the line end at the current position (LF, CR LF or CR), if there is one.
    bool takeLineEnd(QByteArray* into = nullptr);
    void readQuoted(QByteArray& field);

    QByteArray bytes_;
    char separator_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int openQuoteLine_ = 0;
    int strayQuoteEndLine_ = 0;
};

// Every record of a text at once, for texts known to be short. `openQuoteLine` (when
// given) receives CsvReader::openQuoteLine.
QList<CsvRecord> parseCsv(const QByteArray& bytes, int* openQuoteLine = nullptr,
                          char separator = ',');

// One record with a line end; a field with the separator, a quote or a line break is quoted.
QString csvLine(const QStringList& fields, QChar separator = u',');
