#include "backup.h"

#include "datafile.h"
#include "settings.h"
#include "valuecodecs.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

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

QString backupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/K-904/backups");
}

QString backupFileName(const BandList& bands, const Image& received, const QString& modelCode,
                       const QDateTime& when) {
    QStringList parts{when.toString(QStringLiteral("yyyyMMdd-HHmmss")), fileSafe(modelCode),
                      fileSafe(bands.textOf(received[addr::BandCode]))};
    const QString serial = fileSafe(settingText(received, *findSetting(setting::Serial)));
    if (!serial.isEmpty()) parts << serial;
    return parts.join(u'_') + QStringLiteral(".dat");
}

BackupResult keepBackup(const BandList& bands, const Image& received, const QString& modelCode,
                        const QDateTime& when, const QString& folder) {
    BackupResult result;
    result.folder = folder;
    // the folder comes first in every reason: what the user has to free or make writable
    const auto failure = [&](const QString& reason) {
        result.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), reason);
        return result;
    };
    if (!QDir().mkpath(folder)) return failure(QStringLiteral("the folder cannot be made"));
    const DataFileHeader header =
        buildDataFileHeader(modelCode, bands.limitsOf(received[addr::BandCode]), when);
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), header.size());
    bytes.append(reinterpret_cast<const char*>(received.data()), received.size());
    bytes.append(datafile::FileSize - bytes.size(), char(0xFF));

    const QString name = backupFileName(bands, received, modelCode, when);
    const QString stem = name.chopped(4);
    // Written whole under a hidden name and synced first, then given its own name: a full
    // disk, a quota or a pulled plug never leaves a backup cut short among the others.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".backup-XXXXXX.part")));
    if (!file.open()) return failure(file.errorString());
    const QString unfinished = file.fileName();
    const auto dropUnfinished = [&](const QString& reason) {
        file.close();
        QFile::remove(unfinished);
        return failure(reason);
    };
    if (file.write(bytes) != bytes.size() || !syncToDisk(file))
        return dropUnfinished(file.errorString());
    for (int n = 1; n < 1000; ++n) {
        const QString path =
            QDir(folder).filePath(n == 1 ? name : QStringLiteral("%1-%2.dat").arg(stem).arg(n));
        if (QFileInfo::exists(path)) continue;
        // a rename never replaces a file that exists, should another program or a second
        // read take the name meanwhile
        if (file.rename(path)) {
            file.setAutoRemove(false);
            result.path = path;
            return result;
        }
        if (!QFileInfo::exists(path)) return dropUnfinished(file.errorString());
    }
    return dropUnfinished(QStringLiteral("too many backups named %1").arg(name));
}
