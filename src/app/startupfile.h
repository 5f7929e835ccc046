#pragma once

#include <QString>
#include <QStringList>

// The data file named on the command line, "k904 repeater.dat", as an absolute path, so
// that the caption and the recent files name it wherever the program was started from.
// Empty when none is named; options the toolkit did not take are passed over.
QString StartupFileOf(const QStringList& arguments);
