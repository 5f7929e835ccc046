#include "fleetlog.h"

#include "csvtext.h"
#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

constexpr int kUnitIdColumn = 5;

} // namespace

QStringList fleetLogHeading() {
    return {QStringLiteral("Date-time"), QStringLiteral("Port"),   QStringLiteral("Model"),
            QStringLiteral("Band"),      QStringLiteral("Serial"), QStringLiteral("Unit ID"),
            QStringLiteral("Backup"),    QStringLiteral("Result"), QStringLiteral("Seconds"),
            QStringLiteral("Template")};
}

QStringList fleetLogFields(const FleetLogRow& row) {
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

QString appendFleetLog(const QString& path, const FleetLogRow& row) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return file.errorString();
    QString text;
    if (file.size() == 0) text = csvLine(fleetLogHeading());
    text += csvLine(fleetLogFields(row));
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !syncToDisk(file)) return file.errorString();
    return {};
}

namespace {

// Longer than any row the program writes: a file with such lines is no fleet log, or a
// quote left open swallows the rest of it.
constexpr qint64 kLongestRow = 64 << 10;

// Why `path` cannot be read as a file, or empty.
QString unreadable(const QString& path, QFile& file) {
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("%1: a folder, not a file").arg(path);
    if (!info.isFile()) return QStringLiteral("%1: not a regular file").arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

// Calls `take` with each record of the CSV file at `path`, reading it a line at a time.
// Empty on success, else why the file could not be read to its end.
QString forEachRecord(const QString& path, const std::function<void(const QStringList&)>& take) {
    QFile file(path);
    if (const QString why = unreadable(path, file); !why.isEmpty()) return why;
    QByteArray record;
    // one buffer for every line: a line of its own each would cost an allocation the size
    // of the longest row
    QByteArray buffer(kLongestRow + 2, Qt::Uninitialized);
    int line = 0, recordLine = 1;
    qsizetype quotes = 0;
    while (!file.atEnd()) {
        const qint64 read = file.readLine(buffer.data(), buffer.size());
        if (read < 0) return QStringLiteral("%1: %2").arg(path, file.errorString());
        const QByteArrayView piece(buffer.constData(), read);
        if (record.isEmpty()) recordLine = line + 1;
        if (piece.endsWith('\n')) ++line;
        record.append(piece);
        quotes += piece.count('"');
        if (record.size() > kLongestRow)
            return QStringLiteral("%1: line %2 is longer than any row of a fleet log")
                .arg(path)
                .arg(recordLine);
        // a line break inside quotes belongs to the field: the record goes on
        if (quotes % 2 != 0 && !file.atEnd()) continue;
        for (const CsvRecord& parsed : parseCsv(record))
            take(parsed.fields);
        record.resize(0); // keeps its room for the next
        quotes = 0;
    }
    return {};
}

QString botOf(const QString& idText) {
    return idText.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

} // namespace

QSet<QString> givenUnitIds(const QString& path, QString* error, const QSet<QString>* among) {
    QSet<QString> ids;
    if (!QFileInfo::exists(path)) return ids;
    const QStringList heading = fleetLogHeading();
    const QString why = forEachRecord(path, [&](const QStringList& fields) {
        if (fields.size() <= kUnitIdColumn || fields == heading) return;
        const QString bot = botOf(fields[kUnitIdColumn]);
        if (!bot.isEmpty() && (!among || among->contains(bot))) ids.insert(bot);
    });
    if (!why.isEmpty() && error) *error = why;
    return ids;
}

QString takenIdsPath(const QString& logPath) {
    return logPath + QStringLiteral(".taken");
}

QString takeUnitId(const QString& logPath, const QString& id) {
    QFile file(takenIdsPath(logPath));
    const auto failed = [&] {
        return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    };
    // unbuffered: what the disk did not take is known at once, and can be cut away
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return failed();
    const qint64 before = file.size();
    QByteArray bytes = id.toUtf8() + '\n';
    // each ID on a line of its own, whatever an earlier failure left at the end
    char last = '\n';
    if (before > 0 && (!file.seek(before - 1) || !file.getChar(&last))) return failed();
    if (last != '\n') bytes.prepend('\n');
    if (!file.seek(before) || file.write(bytes) != bytes.size() || !syncToDisk(file)) {
        const QString why = failed();
        // a line cut short would read as another ID: take it away again
        file.resize(before);
        return why;
    }
    return {};
}

QStringList takenUnitIds(const QString& logPath, QString* error, const QSet<QString>* among) {
    const QString path = takenIdsPath(logPath);
    QStringList taken;
    if (!QFileInfo::exists(path)) return taken;
    QFile file(path);
    if (const QString why = unreadable(path, file); !why.isEmpty()) {
        if (error) *error = why;
        return taken;
    }
    QSet<QString> seen;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(kLongestRow);
        // a line the disk cut short (no line end) was never taken: its radio was not written
        if (!line.endsWith('\n')) break;
        const QString id = QString::fromUtf8(line).trimmed();
        const QString bot = botOf(id);
        if (bot.isEmpty() || seen.contains(bot) || (among && !among->contains(bot))) continue;
        seen.insert(bot);
        taken << id;
    }
    if (file.error() != QFileDevice::NoError && error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return taken;
}
