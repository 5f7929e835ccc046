#pragma once

#include "appsettings.h"

#include <QString>

// The help file of the current language: program directory + help prefix + "_" +
// language name, as a compiled help file (".chm") where one is supplied, else as the HTML
// user guide that ships beside the program, else the English guide. Empty when none is
// there.
QString helpFile(const AppSettings& settings);
// The user guide helpFile() looks for first in HTML, to name in the message when none is there.
QString wantedHelpFile(const AppSettings& settings);
