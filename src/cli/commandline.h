#pragma once

#include <QString>
#include <QStringList>

// The whole of the tool once its application object exists: picks the verb named by
// `args` (program name first, as QCoreApplication::arguments() gives them), runs it and
// returns the exit code. Language files are looked for in `programDir`, which ends with a
// separator. What the verb says goes to the standard output and error of the process.
int runCommandLine(const QStringList& args, const QString& programDir);
