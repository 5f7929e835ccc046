#pragma once

#include <QStringList>

// Exit codes of every verb.
namespace exitcode {
constexpr int Ok = 0;
constexpr int Failure = 1;
constexpr int Usage = 2;
} // namespace exitcode

// Each verb gets its arguments with the program name and the verb as the first two.
int RunNew(const QStringList& args);
int RunInfo(const QStringList& args);
int RunRead(const QStringList& args);
int RunWrite(const QStringList& args);
int RunFleet(const QStringList& args);
int RunSet(const QStringList& args);
int RunExportCsv(const QStringList& args);
int RunImportCsv(const QStringList& args);
int RunDiff(const QStringList& args);
int RunPrint(const QStringList& args);
int RunCheck(const QStringList& args);
