#include "backup.h"

#include "datafile.h"
#include "settings.h"
#include "valuecodecs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString fileSafe(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c;
        else if (c == u'-' || c == u'.')
            out += c;
    return out;
}

} // namespace

QString BackupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/K-904/backups");
}

QString BackupFileName(const FrqList& bands, const Image& received, const QString& modelCode,
                       const QDateTime& when) {
    QStringList parts{when.toString(QStringLiteral("yyyyMMdd-HHmmss")), fileSafe(modelCode),
                      fileSafe(bands.TextOf(received[addr::BandCode]))};
    const QString serial = fileSafe(SettingText(received, *FindSetting(setting::Serial)));
    if (!serial.isEmpty()) parts << serial;
    return parts.join(u'_') + QStringLiteral(".dat");
}

BackupResult KeepBackup(const FrqList& bands, const Image& received, const QString& modelCode,
                        const QDateTime& when, const QString& folder) {
    BackupResult result;
    if (!QDir().mkpath(folder)) {
        result.error =
            QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    const BandLimits band =
        ParseBandText(bands.TextOf(received[addr::BandCode])).value_or(BandLimits{});
    const DataFileHeader header = BuildDataFileHeader(modelCode, band.lower, band.upper, when);
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), header.size());
    bytes.append(reinterpret_cast<const char*>(received.data()), received.size());
    bytes.append(datafile::FileSize - bytes.size(), char(0xFF));

    const QString name = BackupFileName(bands, received, modelCode, when);
    const QString stem = name.chopped(4);
    for (int n = 1; n < 1000; ++n) {
        const QString path =
            QDir(folder).filePath(n == 1 ? name : QStringLiteral("%1-%2.dat").arg(stem).arg(n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) continue;
            result.error = file.errorString();
            return result;
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            result.error = file.errorString();
            file.remove();
            return result;
        }
        result.path = path;
        return result;
    }
    result.error = QStringLiteral("too many backups named %1").arg(name);
    return result;
}
