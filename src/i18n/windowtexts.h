#pragma once

#include "inifile.h"

#include <QString>

// The texts a window puts together while it runs (a count, a reason, a column of words),
// read from the window's own section of the language file under keys of their own. The
// design language, a missing file and a missing key all give the English text.
class TWindowTexts {
public:
    // `translate` is false in the design language (language index 0).
    TWindowTexts(const QString& languageFile, bool translate, const QString& section);

    QString Text(const QString& key, const QString& english) const;

private:
    TIniFile file_;
    bool translate_;
    QString section_;
};
