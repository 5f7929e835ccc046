#pragma once

#include "i18n/inifile.h"

#include <QString>

// The texts the program's windows show in the current language, read from the language
// file without creating a window: the section is the window's component name and the key
// the control's name plus ".Caption" or "." and an entry number, as the windows translate
// themselves. Without a language file every text is the window's own English one.
class TWindowTexts {
public:
    TWindowTexts() = default;
    // An empty path means the windows' own texts.
    explicit TWindowTexts(const QString& languageFile);

    // A window's caption ("fKeyFun" gives "Key Function" in English).
    QString WindowCaption(const QString& window, const QString& english) const;
    // A label's caption.
    QString Caption(const QString& window, const QString& control, const QString& english) const;
    // Entry `index` of a list or selector.
    QString Entry(const QString& window, const QString& control, int index,
                  const QString& english) const;

private:
    TIniFile file_;
};
