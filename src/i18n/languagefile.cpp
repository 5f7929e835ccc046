/*
 * Locates a language's file in the program directory and reads its Language section into the
 * message members, falling back to English key by key. The locale can also be read on its own.
 */
#include "languagefile.h"

#include "inifile.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("Language");
const QString kLocale = QStringLiteral("Locale");
} // namespace

QString languageFilePath(const QString& programDir, const QString& languageName) {
    const QString wanted = languageName + QStringLiteral(".Ini");
    const QString exact = programDir + wanted;
    if (QFileInfo::exists(exact)) return exact;
    const QDir dir(programDir);
    const QStringList names = dir.entryList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return programDir + name;
    // When nothing matches, the exact path is still returned, so the read fails and the problem
    // names that path.
    return exact;
}

FileResult loadMessages(Language& messages, const QString& languageFile, QString* locale) {
    IniFile file;
    const FileResult read = file.load(languageFile);
    // A fresh Language holds every English text, which is the default for each missing key.
    const Language english;
    for (const Language::Entry& entry : Language::entries) {
        const QString key = QString::fromLatin1(entry.key);
        // Through the member pointer, each entry's member of `messages` gets the file's value, or
        // the English text when the key is absent.
        messages.*entry.text = file.readString(kSection, key, english.*entry.text);
    }
    if (locale) *locale = file.readString(kSection, kLocale, {});
    return read;
}

QString languageLocale(const QString& languageFile) {
    return IniFile(languageFile).readString(kSection, kLocale, {});
}
