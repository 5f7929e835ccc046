#include "helpfile.h"

#include <QFileInfo>

QString WantedHelpFile(const AppSettings& all) {
    return all.ProgramDir + all.HelpPrefix + u'_' + all.LanguageName + QStringLiteral(".html");
}

QString HelpFile(const AppSettings& all) {
    const QString base = all.ProgramDir + all.HelpPrefix + u'_';
    const QString candidates[] = {
        base + all.LanguageName + QStringLiteral(".chm"),
        base + all.LanguageName + QStringLiteral(".html"),
        base + QStringLiteral("English.html"),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return path;
    return {};
}
