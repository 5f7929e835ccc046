#pragma once

#include "windowtexts.h"

#include "model/radiodata.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Setting;

// A setting's name and values in one language, from the keys its row of the settings
// table gives (model/settings.h). The windows, the command-line tool, the check, the
// comparison, the channel sheet and the printout all name settings and values this way.
class SettingWords {
public:
    explicit SettingWords(const WindowTexts& texts) : texts_(texts) {}
    // The words of the English file built into the program.
    static SettingWords english() { return SettingWords(WindowTexts::english()); }

    // The setting's own label ("Side Key 1"), without an accelerator mark.
    QString label(const Setting& s) const;
    // The label of the row its window shows it in: its own, or the one it shares (the FM
    // scan bounds share "FM Scan Range [MHz]").
    QString rowLabel(const Setting& s) const;
    // A settings window's caption, by its section.
    QString windowCaption(const QString& section) const;
    // The setting's values in this language, in index order (the built-in texts where the
    // language has no word, and for numbers).
    QStringList items(const Setting& s) const;
    // What the setting holds in this language's words; codes, bounds and the serial
    // number as the image holds them.
    QString text(const RadioData& data, const Setting& s) const;
    // A value shown in the built-in words ("Transient Monmome") in this language.
    QString translate(const Setting& s, const QString& builtInText) const;
    // The item a word names: this language's word or the built-in one, in any case.
    std::optional<int> findItem(const Setting& s, const QString& word) const;

private:
    QString shownText(const Setting& s, const char* key, const char* builtIn) const;

    const WindowTexts& texts_;
};
