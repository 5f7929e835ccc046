/*
 * Turns chosen channels of an image into clipboard text, and sends pasted text through the channel
 * list import. A copy exports every channel in use, parses that export back, and writes only the
 * requested rows with the caller's separator. A paste places its rows in file order from channel
 * `first`. The last two functions read the import's result: whether to preview it, and which
 * channels it reaches.
 */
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
    // Inner quotes are doubled: a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString line(const QStringList& fields, QChar separator) {
    // A comma copy reuses csvLine, so it quotes exactly as the export does.
    if (separator == u',') return csvLine(fields);
    QStringList out;
    for (const QString& field : fields)
        out << tabField(field);
    return out.join(separator) + u'\n';
}

} // namespace

QString copiedChannels(const Image& image, const QList<int>& channels, QChar separator) {
    const QStringList header = channelCsvHeader();
    // the export writes each channel in use, located by its number
    QHash<int, QStringList> exported;
    const QList<CsvRecord> records = parseCsv(exportChannelCsv(image, addr::MaxChannels).toUtf8());
    // Record 0 is the header line, so the loop starts at 1.
    for (qsizetype i = 1; i < records.size(); ++i)
        exported.insert(records[i].fields.value(0).toInt(), records[i].fields);
    QString text = line(header, separator);
    for (int n : channels) {
        QStringList row = exported.value(n);
        if (row.isEmpty()) {
            // A channel not in use has no exported row. Channel 7 gives "7" followed by empty
            // fields, as wide as the header.
            row = QStringList(header.size(), QString());
            row[0] = QString::number(n);
        }
        text += line(row, separator);
    }
    return text;
}

CsvImport pasteChannels(const Image& image, const QByteArray& list, const BandLimits& band,
                        int channelCount, int first) {
    return importChannelCsv(image, list, band, channelCount, false, CsvPlacement{true, first});
}

bool pasteNeedsPreview(const CsvImport& import) {
    // count(Skipped) also counts the unlisted rows, so a skip past the listed rows still asks for
    // a preview.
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
