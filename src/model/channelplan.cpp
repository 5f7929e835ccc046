#include "channelplan.h"

#include "channelcsv.h"
#include "channelflags.h"
#include "csvtext.h"

namespace {

// A plan row may allow any frequency the channel field can hold: whether the radio's band
// takes it is the check's business, not the plan's.
constexpr BandLimits kAnyFrequency{0, 99999999};

Image emptyImage() {
    Image image;
    fillFF(image);
    return image;
}

} // namespace

ChannelPlan readChannelPlan(const QByteArray& bytes) {
    ChannelPlan plan;
    // the import's own reading finds a file that is no channel list at all
    const CsvImport whole = importChannelCsv(emptyImage(), bytes, kAnyFrequency, 1, false);
    if (!whole.ok()) {
        plan.error = whole.error;
        return plan;
    }
    const QByteArray utf8 = csvUtf8(bytes);
    QList<CsvRecord> records = parseCsv(utf8, nullptr, sniffCsvSeparator(utf8));
    while (!records.isEmpty() && records.first().fields.join(QString()).trimmed().isEmpty())
        records.removeFirst();
    const QStringList header = records.takeFirst().fields;
    int locationColumn = 0;
    for (int i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(QLatin1String(csvcol::Location), Qt::CaseInsensitive) ==
            0) {
            locationColumn = i;
            break;
        }
    // Each row is read as the import reads a row, as channel 1 of an empty radio: the plan's
    // locations number its rows, not the radio's channels.
    for (const CsvRecord& record : records) {
        if (record.fields.join(QString()).trimmed().isEmpty()) continue;
        QStringList fields = record.fields;
        while (fields.size() <= locationColumn)
            fields << QString();
        fields[locationColumn] = QStringLiteral("1");
        const QByteArray one = (csvLine(header) + csvLine(fields)).toUtf8();
        const CsvImport read = importChannelCsv(emptyImage(), one, kAnyFrequency, 1, false);
        const CsvRow row = read.rows.value(0);
        const QString where = QStringLiteral("line %1: ").arg(record.line);
        if (row.kind == CsvRow::Removed) {
            plan.skipped << where + QStringLiteral("no frequency");
            continue;
        }
        if (row.kind != CsvRow::Imported) {
            plan.skipped << where + row.skipText();
            continue;
        }
        const Channel& ch = row.channel;
        PlanRow allowed;
        allowed.line = record.line;
        allowed.rx = *ch.rxFrequency;
        allowed.tx = ch.txFrequency;
        allowed.rxTone = ch.rxTone;
        allowed.txTone = ch.txTone;
        allowed.narrow = channelFlagOf(ch, FieldNarrow);
        allowed.lowPower = !channelFlagOf(ch, FieldPower);
        plan.rows << allowed;
    }
    return plan;
}
