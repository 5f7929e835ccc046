/*
 * Builds the file name the save and export dialogs offer. It uses the opened file's base name with
 * the new extension, or else the model name, the non-blank serial setting and the date, joined by
 * underscores with refused characters replaced.
 */
#include "suggestedname.h"

#include "model/document.h"
#include "model/settings.h"

#include <QFileInfo>

namespace {

// What Windows refuses in a file name, and the path separators of both systems.
QString fileNameSafe(QString text) {
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : text)
        if (refused.contains(c) || c.unicode() < 0x20) c = u'_';
    return text.simplified().replace(u' ', u'_');
}

} // namespace

QString suggestedFileName(const Document& document, const QDateTime& now,
                          const QString& extension) {
    // completeBaseName drops only the last suffix: "site.a.dat" becomes "site.a.pdf".
    if (!document.fileName().isEmpty())
        return QFileInfo(document.fileName()).completeBaseName() + extension;
    QStringList parts{document.model().name};
    if (const Setting* serial = findSetting(setting::Serial)) {
        const QString number = settingText(document.image(), *serial).trimmed();
        if (!number.isEmpty()) parts << number;
    }
    parts << now.date().toString(QStringLiteral("yyyy-MM-dd"));
    parts.removeAll(QString());
    return fileNameSafe(parts.join(u'_')) + extension;
}
