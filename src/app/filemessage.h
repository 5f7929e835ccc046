#pragma once

#include "i18n/language.h"
#include "model/datafile.h"

#include <QString>

enum class FileAction { Open, Save };

// What the user reads when a data file could not be opened or saved: a line naming the
// file ("OpenFileError" or "SaveFileError"), then why, in the system's words for a file
// error or the language's for a file that is not a data file.
QString dataFileMessage(const Language& texts, FileAction action, const QString& path,
                        const DataFileResult& result);
