#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>

// Parses a verb's arguments. Returns the exit code to stop with (help printed, or a
// usage error reported) or nothing when the verb should go on.
std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& args,
                                      const QString& verbSyntax);

// Prints a failure message on standard error.
void printError(const QString& message);

// Reports a usage error with the verb's syntax and returns the usage exit code.
int usageError(const QString& message, const QString& verbSyntax);

// The --port option of the verbs that talk to a radio.
QCommandLineOption makePortOption();
// The -o FILE option of the verbs that write a file.
QCommandLineOption
makeOutputOption(const QString& description = QStringLiteral("The data file to write."));

// A usage error when the option is missing or given an empty value (`--port ""`):
// `missing` says what is wanted.
std::optional<int> requireValue(const QCommandLineParser& parser, const QCommandLineOption& option,
                                const QString& missing, const QString& verbSyntax);

// A usage error for the first positional argument of a verb that takes none.
std::optional<int> rejectPositionalArguments(const QCommandLineParser& parser,
                                             const QString& verbSyntax);

// The folder the tool runs from, with a trailing separator: the language files are there.
QString programDir();
// Set by runCommandLine for the run: the tool's own folder, or the one a test names.
void setProgramDir(const QString& dir);
