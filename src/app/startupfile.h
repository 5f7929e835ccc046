#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The data file named on the command line, "k904 repeater.dat", as an absolute path, so
// that the caption and the recent files name it wherever the program was started from.
// Empty when none is named; options the toolkit did not take are passed over.
QString startupFileOf(const QStringList& arguments);

// What "k904 --help" and "k904 --version" print; nothing when the program is to start.
// They are answered before the toolkit looks for a display, so that they work on a text
// console and at build time, where the manual page is written from them.
std::optional<QString> commandLineAnswer(const QStringList& arguments, const QString& version);
