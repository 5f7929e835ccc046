/*
 * Reads window texts from one language file through IniFile, building each key from the control
 * name and a suffix for the kind of text.
 */
#include "windowtexts.h"

#include <QFile>

WindowTexts::WindowTexts(const QString& languageFile) {
    if (!languageFile.isEmpty()) file_.load(languageFile);
}

QString builtInEnglishFile() {
    return QStringLiteral(":/k904/English.Ini");
}

const WindowTexts& WindowTexts::english() {
    // Built once, on the first call; if the resource cannot be opened, the texts stay empty.
    static const WindowTexts english = [] {
        WindowTexts texts;
        QFile file(builtInEnglishFile());
        if (file.open(QIODevice::ReadOnly)) texts.file_.parse(file.readAll());
        return texts;
    }();
    return english;
}

QString WindowTexts::text(const QString& window, const QString& key, const QString& english) const {
    return file_.readString(window, key, english);
}

QString WindowTexts::windowCaption(const QString& window, const QString& english) const {
    // The window's own name serves as the control, so section fKeyFun is read under key
    // fKeyFun.Caption.
    return caption(window, window, english);
}

QString WindowTexts::caption(const QString& window, const QString& control,
                             const QString& english) const {
    return text(window, control + QStringLiteral(".Caption"), english);
}

QString WindowTexts::entry(const QString& window, const QString& control, int index,
                           const QString& english) const {
    // Entry 2 of cbLanguage is read under the key cbLanguage.2.
    return text(window, control + u'.' + QString::number(index), english);
}

QString WindowTexts::identityCaption(const langkey::IdentityLabel& label) const {
    return caption(QLatin1String(langkey::RadioInformation), QLatin1String(label.key),
                   QLatin1String(label.english));
}
