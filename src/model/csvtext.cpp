#include "csvtext.h"

CsvReader::CsvReader(const QByteArray& bytes) : bytes_(bytes) {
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
            return;
        }
    }
    openQuoteLine_ = quoteLine;
}

bool CsvReader::next(CsvRecord& record) {
    // an empty line is no record: skip line ends before the first field
    while (takeLineEnd()) {
    }
    if (atEnd()) return false;
    record.line = line_;
    record.fields.clear();
    // commas, quotes and line ends are single bytes that never occur inside a UTF-8
    // sequence, so the bytes can be split before they are decoded
    QByteArray field;
    bool cellStart = true;
    while (!atEnd() && !takeLineEnd()) {
        const char c = bytes_[pos_++];
        if (c == ',') {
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

QList<CsvRecord> parseCsv(const QByteArray& bytes, int* openQuoteLine) {
    CsvReader reader(bytes);
    QList<CsvRecord> records;
    CsvRecord record;
    while (reader.next(record))
        records << record;
    if (openQuoteLine) *openQuoteLine = reader.openQuoteLine();
    return records;
}

QString csvLine(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields) {
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')) {
            QString q = f;
            q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            out << u'"' + q + u'"';
        } else {
            out << f;
        }
    }
    return out.join(u',') + u'\n';
}
