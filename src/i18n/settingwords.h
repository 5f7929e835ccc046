#pragma once

#include "windowtexts.h"

#include "model/radiodata.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Setting;

// Where each general setting shows in its window: the window (the language file's
// section), the label that names it and the list whose entries name its values. The
// command-line tool and the comparison name settings and values from here, in the words
// the windows show.
struct SettingPlace {
    const char* setting;   // the settings table's name
    const char* window;    // the window's section
    const char* label;     // the key of the label (a caption) or of a text of its own
    const char* labelText; // the label's built-in text
    const char* list;      // the list of its value words; nullptr when they are no words
    // how many leading entries of the list are words: -1 all of them, 1 only "Off"/"None"
    int words;
};

// The place of a setting by its table name; nullptr for a name it does not know.
const SettingPlace* FindSettingPlace(const QString& setting);

// A setting's name and values in one language.
class SettingWords {
public:
    explicit SettingWords(const WindowTexts& texts) : texts_(texts) {}
    // The words of the English file built into the program.
    static SettingWords English() { return SettingWords(WindowTexts::English()); }

    // The label of the setting's window ("Side Key 1"), without an accelerator mark.
    QString Label(const Setting& s) const;
    // The setting's values in this language, in index order (the built-in texts where the
    // language has no word, and for numbers).
    QStringList Items(const Setting& s) const;
    // What the setting holds in this language's words; codes, bounds and the serial
    // number as the image holds them.
    QString Text(const RadioData& data, const Setting& s) const;
    // A value shown in the built-in words ("Transient Monmome") in this language.
    QString Translate(const Setting& s, const QString& builtInText) const;
    // The item a word names: this language's word or the built-in one, in any case.
    std::optional<int> FindItem(const Setting& s, const QString& word) const;

private:
    const WindowTexts& texts_;
};
