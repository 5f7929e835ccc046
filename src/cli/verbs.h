#pragma once

#include <QStringList>

// Exit codes of every verb.
namespace exitcode {
constexpr int Ok = 0;
constexpr int Failure = 1;
constexpr int Usage = 2;
} // namespace exitcode

// Each verb gets its arguments with the program name and the verb as the first two.
int runNew(const QStringList& args);
int runInfo(const QStringList& args);
int runRead(const QStringList& args);
int runWrite(const QStringList& args);
int runFleet(const QStringList& args);
int runSet(const QStringList& args);
int runMove(const QStringList& args);
int runSort(const QStringList& args);
int runExportCsv(const QStringList& args);
int runImportCsv(const QStringList& args);
int runDiff(const QStringList& args);
int runPrint(const QStringList& args);
int runCheck(const QStringList& args);
