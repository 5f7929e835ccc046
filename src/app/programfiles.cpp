#include "programfiles.h"

#include <QDir>
#include <QFileInfo>

ProgramFiles locateProgramFiles(const QString& applicationDir) {
    const QDir bin(applicationDir);
    // the English language file ships with every installation, so it marks the folder
    const QString marker = QStringLiteral("English.Ini");
    if (QFileInfo::exists(bin.filePath(marker))) return {bin.absolutePath() + u'/', false};
    const QString shared = QDir::cleanPath(bin.filePath(QStringLiteral("../share/k904")));
    if (QFileInfo::exists(shared + u'/' + marker)) return {shared + u'/', true};
    return {bin.absolutePath() + u'/', false};
}
