#pragma once

#include "inifile.h"
#include "languagekeys.h"

#include <QString>

// The texts of the program's windows in the current language, read from the language file
// without creating a window. The section is the window's component name. A control's
// caption is under its name plus ".Caption", a list's entry under its name, "." and the
// entry number, as the windows translate themselves; texts a window puts together while it
// runs (a count, a reason, a column of words) are under keys of their own. Without a
// language file every text is the window's own English one.
// Where the English language file built into the program is found, for anything that reads
// a language file by its path.
QString builtInEnglishFile();

class WindowTexts {
public:
    WindowTexts() = default;
    // An empty path means the windows' own texts (the design language).
    explicit WindowTexts(const QString& languageFile);
    // The English language file built into the program: the words the command-line tool
    // shows and takes, whatever lies beside it.
    static const WindowTexts& english();

    // A text under a key of the window's own.
    QString text(const QString& window, const QString& key, const QString& english) const;
    // A window's caption ("fKeyFun" gives "Key Function" in English).
    QString windowCaption(const QString& window, const QString& english) const;
    // A label's caption.
    QString caption(const QString& window, const QString& control, const QString& english) const;
    // The radio information window's label of a field that is no setting.
    QString identityCaption(const langkey::IdentityLabel& label) const;
    // Entry `index` of a list or selector.
    QString entry(const QString& window, const QString& control, int index,
                  const QString& english) const;

private:
    IniFile file_;
};
