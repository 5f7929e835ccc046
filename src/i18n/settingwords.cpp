#include "settingwords.h"

#include "model/settings.h"

QString SettingWords::shownText(const Setting& s, const char* key, const char* builtIn) const {
    if (!key) return s.name;
    const QString text = texts_.Text(QLatin1String(s.shown.window), QLatin1String(key),
                                     QString::fromUtf8(builtIn));
    return QString(text).remove(u'&').trimmed();
}

QString SettingWords::Label(const Setting& s) const {
    return shownText(s, s.shown.label, s.shown.labelText);
}

QString SettingWords::RowLabel(const Setting& s) const {
    return s.shown.rowLabel ? shownText(s, s.shown.rowLabel, s.shown.rowLabelText) : Label(s);
}

QString SettingWords::WindowCaption(const QString& section) const {
    const SettingsWindowPlace* window = FindSettingsWindow(section);
    return texts_.WindowCaption(section, window ? QLatin1String(window->caption) : section);
}

QStringList SettingWords::Items(const Setting& s) const {
    QStringList items = s.items;
    const qsizetype count = s.shown.itemWords == ItemWords::All         ? items.size()
                            : s.shown.itemWords == ItemWords::FirstOnly ? qMin(1, items.size())
                                                                        : 0;
    for (int i = 0; i < count; ++i)
        items[i] = texts_.Entry(QLatin1String(s.shown.window), QLatin1String(s.shown.words), i,
                                items[i]);
    return items;
}

QString SettingWords::Text(const RadioData& data, const Setting& s) const {
    return Translate(s, SettingText(data, s));
}

QString SettingWords::Translate(const Setting& s, const QString& builtInText) const {
    const qsizetype index = s.items.indexOf(builtInText);
    return index < 0 ? builtInText : Items(s).value(index);
}

std::optional<int> SettingWords::FindItem(const Setting& s, const QString& word) const {
    const QString wanted = word.trimmed();
    for (const QStringList& words : {Items(s), s.items})
        for (int i = 0; i < words.size(); ++i)
            if (words[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return std::nullopt;
}
