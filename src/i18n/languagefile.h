#pragma once

#include "language.h"

#include "model/wholefile.h"

#include <QString>

// A language file lies in the program directory and is named after the language:
// "English" reads English.Ini. The name is matched without regard to case when the exact
// spelling is absent, so a list naming "english" still finds English.Ini.
QString languageFilePath(const QString& programDir, const QString& languageName);

// Fills the message texts from the section "Language" of the file, read once. A text whose
// key is missing, like every text when the file cannot be read, takes its English default;
// the result says why the file could not be read. `locale`, when given, receives the
// file's "Locale" key (see languageLocale).
FileResult loadMessages(Language& messages, const QString& languageFile, QString* locale = nullptr);

// The optional key "Locale" of the section "Language" ("zh_CN"): it picks the translation
// of the toolkit's own texts (the Yes and No buttons, the file dialogs).
QString languageLocale(const QString& languageFile);
