#pragma once

#include <QString>

// The main window's caption: the program's title, the data file in brackets when the
// document has one, and a "*" while it holds edits that are not saved, as desktop
// programs mark them: "K-904 [/home/me/repeater.dat]*".
QString windowCaption(const QString& appTitle, const QString& fileName, bool modified);
