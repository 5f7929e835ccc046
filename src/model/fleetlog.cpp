#include "fleetlog.h"

#include "csvtext.h"
#include "wholefile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kUnitIdColumn = 5;
// A log of a hundred thousand radios is about 20 MB.
constexpr qint64 kLogLimit = 256LL << 20;

bool syncToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

QStringList FleetLogHeading() {
    return {QStringLiteral("Date-time"), QStringLiteral("Port"),   QStringLiteral("Model"),
            QStringLiteral("Band"),      QStringLiteral("Serial"), QStringLiteral("Unit ID"),
            QStringLiteral("Backup"),    QStringLiteral("Result"), QStringLiteral("Seconds"),
            QStringLiteral("Template")};
}

QStringList FleetLogFields(const FleetLogRow& row) {
    return {row.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            row.port,
            row.model,
            row.band,
            row.serial,
            row.unitId,
            row.backupFile,
            row.result,
            QString::number(row.seconds, 'f', 1),
            row.templateFile};
}

QString AppendFleetLog(const QString& path, const FleetLogRow& row) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return file.errorString();
    QString text;
    if (file.size() == 0) text = CsvLine(FleetLogHeading());
    text += CsvLine(FleetLogFields(row));
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !syncToDisk(file)) return file.errorString();
    return {};
}

QSet<QString> GivenUnitIds(const QString& path, QString* error) {
    QSet<QString> ids;
    if (!QFileInfo::exists(path)) return ids;
    QByteArray bytes;
    const FileResult read = ReadWholeFile(path, kLogLimit, bytes);
    if (!read.ok()) {
        if (error)
            *error = read.detail.isEmpty() ? QStringLiteral("%1 cannot be read").arg(path)
                                           : QStringLiteral("%1: %2").arg(path, read.detail);
        return ids;
    }
    const QList<CsvRecord> records = ParseCsv(bytes);
    for (const CsvRecord& record : records) {
        if (record.fields.size() <= kUnitIdColumn || record.fields == FleetLogHeading()) continue;
        const QString bot =
            record.fields[kUnitIdColumn].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!bot.isEmpty()) ids.insert(bot);
    }
    return ids;
}
