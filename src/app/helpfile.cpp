/*
 * Finds the help file by trying, in order, the language's .chm, its .html and the English .html in
 * the program directory; wantedHelpFile names only the language's .html.
 */
#include "helpfile.h"

#include <QFileInfo>

QString wantedHelpFile(const AppSettings& all) {
    return all.programDir + all.helpPrefix + u'_' + all.languageName + QStringLiteral(".html");
}

QString helpFile(const AppSettings& all) {
    const QString base = all.programDir + all.helpPrefix + u'_';
    const QString candidates[] = {
        base + all.languageName + QStringLiteral(".chm"),
        base + all.languageName + QStringLiteral(".html"),
        base + QStringLiteral("English.html"),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return path;
    return {};
}
