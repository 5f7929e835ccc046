/*
 * Gives a setting's labels and values in the current language by looking each up in WindowTexts
 * under the setting's window section, with the built-in English text as the fallback. Values map
 * by index between the built-in item list and the translated one.
 */
#include "settingwords.h"

#include "model/settings.h"

QString SettingWords::shownText(const Setting& s, const char* key, const char* builtIn) const {
    // A setting without a label key keeps its own name, untranslated.
    if (!key) return s.name;
    const QString text =
        texts_.text(QLatin1String(s.shown.window), QLatin1String(key), QString::fromUtf8(builtIn));
    // Every '&' is removed, so no accelerator mark from the language file reaches the label.
    return QString(text).remove(u'&').trimmed();
}

QString SettingWords::label(const Setting& s) const {
    return shownText(s, s.shown.label, s.shown.labelText);
}

QString SettingWords::rowLabel(const Setting& s) const {
    return s.shown.rowLabel ? shownText(s, s.shown.rowLabel, s.shown.rowLabelText) : label(s);
}

QString SettingWords::windowCaption(const QString& section) const {
    const SettingsWindowPlace* window = findSettingsWindow(section);
    return texts_.windowCaption(section, window ? QLatin1String(window->caption) : section);
}

QStringList SettingWords::items(const Setting& s) const {
    QStringList items = s.items;
    // With FirstOnly, a list such as None followed by tone numbers has only entry 0 looked up;
    // with neither mark, no entry is.
    const qsizetype count = s.shown.itemWords == ItemWords::All         ? items.size()
                            : s.shown.itemWords == ItemWords::FirstOnly ? qMin(1, items.size())
                                                                        : 0;
    for (int i = 0; i < count; ++i)
        items[i] =
            texts_.entry(QLatin1String(s.shown.window), QLatin1String(s.shown.words), i, items[i]);
    return items;
}

QString SettingWords::text(const RadioData& data, const Setting& s) const {
    return translate(s, settingText(data, s));
}

QString SettingWords::translate(const Setting& s, const QString& builtInText) const {
    const qsizetype index = s.items.indexOf(builtInText);
    // A value that is not among the built-in items, such as a number, comes back unchanged.
    return index < 0 ? builtInText : items(s).value(index);
}

std::optional<int> SettingWords::findItem(const Setting& s, const QString& word) const {
    const QString wanted = word.trimmed();
    // This language's words are tried before the built-in ones, so a word that appears in both
    // lists resolves to its translated index.
    for (const QStringList& words : {items(s), s.items})
        for (int i = 0; i < words.size(); ++i)
            if (words[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return std::nullopt;
}
