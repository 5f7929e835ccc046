#include "csvtext.h"

#include <QStringDecoder>

QByteArray csvUtf8(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
    // Windows spreadsheets save "Unicode text" as UTF-16 with its mark
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (!littleEndian && !bytes.startsWith("\xFE\xFF")) return bytes;
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decoder(bytes.mid(2));
    return text.toUtf8();
}

char sniffCsvSeparator(const QByteArray& utf8) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const char c : utf8) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (commas + semicolons + tabs > 0) break;
        } else if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
            tabs += c == '\t';
        }
    }
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

CsvReader::CsvReader(const QByteArray& bytes, char separator)
    : bytes_(bytes), separator_(separator) {
    if (bytes_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

bool CsvReader::takeLineEnd(QByteArray* into) {
    if (atEnd()) return false;
    const char c = bytes_[pos_];
    if (c != '\n' && c != '\r') return false;
    const qsizetype length =
        c == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n' ? 2 : 1;
    if (into) into->append(bytes_.constData() + pos_, length);
    pos_ += length;
    ++line_;
    return true;
}

// From just after the opening quote to just after the closing one, or to the end of the
// text when there is none.
void CsvReader::readQuoted(QByteArray& field) {
    const int quoteLine = line_;
    while (!atEnd()) {
        if (takeLineEnd(&field)) continue;
        const char c = bytes_[pos_++];
        if (c != '"') {
            field += c;
        } else if (!atEnd() && bytes_[pos_] == '"') {
            field += '"';
            ++pos_;
        } else {
            // A quote that ran over a line end and closes with more text after it was closed
            // by the quote that opens a field further down: the one opened here never was.
            const bool fieldEnds = atEnd() || bytes_[pos_] == separator_ || bytes_[pos_] == '\n' ||
                                   bytes_[pos_] == '\r';
            if (line_ > quoteLine && !fieldEnds && openQuoteLine_ == 0) {
                openQuoteLine_ = quoteLine;
                strayQuoteEndLine_ = line_;
            }
            return;
        }
    }
    if (openQuoteLine_ == 0) openQuoteLine_ = quoteLine;
}

bool CsvReader::next(CsvRecord& record) {
    // an empty line is no record: skip line ends before the first field
    while (takeLineEnd()) {
    }
    if (atEnd()) return false;
    record.line = line_;
    record.fields.clear();
    // separators, quotes and line ends are single bytes that never occur inside a UTF-8
    // sequence, so the bytes can be split before they are decoded
    QByteArray field;
    bool cellStart = true;
    while (!atEnd() && !takeLineEnd()) {
        const char c = bytes_[pos_++];
        if (c == separator_) {
            record.fields << QString::fromUtf8(field);
            field.clear();
            cellStart = true;
            continue;
        }
        // a quote opens a quoted field only as the cell's first character
        if (c == '"' && cellStart)
            readQuoted(field);
        else
            field += c;
        cellStart = false;
    }
    record.fields << QString::fromUtf8(field);
    return true;
}

QList<CsvRecord> parseCsv(const QByteArray& bytes, int* openQuoteLine, char separator) {
    CsvReader reader(bytes, separator);
    QList<CsvRecord> records;
    CsvRecord record;
    while (reader.next(record))
        records << record;
    if (openQuoteLine) *openQuoteLine = reader.openQuoteLine();
    return records;
}

QString csvLine(const QStringList& fields, QChar separator) {
    QStringList out;
    for (const QString& f : fields) {
        if (f.contains(separator) || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')) {
            QString q = f;
            q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            out << u'"' + q + u'"';
        } else {
            out << f;
        }
    }
    return out.join(separator) + u'\n';
}
