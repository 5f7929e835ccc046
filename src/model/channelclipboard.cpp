#include "channelclipboard.h"

#include "csvtext.h"

#include <QHash>

namespace {

// A field as a tab-separated line may hold it: one with a tab, a quote or a line break is
// quoted, as spreadsheets quote them.
QString tabField(const QString& field) {
    if (!field.contains(u'\t') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString line(const QStringList& fields, QChar separator) {
    if (separator == u',') return csvLine(fields);
    QStringList out;
    for (const QString& field : fields)
        out << tabField(field);
    return out.join(separator) + u'\n';
}

// The fields of tab-separated text, with a spreadsheet's quoting: a field that starts with
// a quote runs to its closing quote, tabs and line breaks included.
QList<QStringList> tabRecords(const QString& text) {
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool atFieldStart = true;
    const auto endField = [&] {
        fields << field;
        field.clear();
        atFieldStart = true;
    };
    const auto endRecord = [&] {
        endField();
        records << fields;
        fields.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"' && atFieldStart) {
            quoted = true;
            atFieldStart = false;
        } else if (c == u'\t') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            endRecord();
        } else {
            field += c;
            atFieldStart = false;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty()) endRecord();
    return records;
}

} // namespace

QString copiedChannels(const Image& image, const QList<int>& channels, QChar separator) {
    const QStringList header = channelCsvHeader();
    // the export writes each channel in use, located by its number
    QHash<int, QStringList> exported;
    const QList<CsvRecord> records = parseCsv(exportChannelCsv(image, addr::MaxChannels).toUtf8());
    for (qsizetype i = 1; i < records.size(); ++i)
        exported.insert(records[i].fields.value(0).toInt(), records[i].fields);
    QString text = line(header, separator);
    for (int n : channels) {
        QStringList row = exported.value(n);
        if (row.isEmpty()) {
            row = QStringList(header.size(), QString());
            row[0] = QString::number(n);
        }
        text += line(row, separator);
    }
    return text;
}

QByteArray channelListOfText(const QString& text) {
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    if (!text.left(firstLineEnd).contains(u'\t')) return text.toUtf8();
    QString csv;
    for (const QStringList& fields : tabRecords(text))
        csv += csvLine(fields);
    return csv.toUtf8();
}

CsvImport pasteChannels(const Image& image, const QByteArray& list, const BandLimits& band,
                        int channelCount, int first) {
    return importChannelCsv(image, list, band, channelCount, false, CsvPlacement{true, first});
}

bool pasteNeedsPreview(const CsvImport& import) {
    if (import.count(CsvRow::Skipped) > 0) return true;
    return std::any_of(import.rows.begin(), import.rows.end(),
                       [](const CsvRow& row) { return !row.notes.isEmpty(); });
}

QList<int> pastedChannels(const CsvImport& import) {
    QList<int> channels;
    for (const CsvRow& row : import.rows)
        if (row.kind != CsvRow::Skipped && row.location > 0 && !channels.contains(row.location))
            channels << row.location;
    std::sort(channels.begin(), channels.end());
    return channels;
}
