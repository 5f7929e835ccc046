#pragma once

#include <QString>

// Where the program finds its own files (the language files, the user guides, the
// SysInfo.Ini that ships): beside the program in a build tree, as on Windows; in
// ../share/k904/ for a program installed under a prefix such as /usr.
struct ProgramFiles {
    QString dir; // ends with a separator
    // An installed program keeps the user's settings in the user's configuration folder,
    // whether or not its own folder could be written.
    bool installed = false;
};

ProgramFiles locateProgramFiles(const QString& applicationDir);
