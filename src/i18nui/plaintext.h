#pragma once

#include <QString>

// The toolkit takes any text that looks like markup for rich text: a file or port name
// holding "<h1>" or "<a href=...>" would change size and colour or become a link, and an
// "<img src=...>" in a language file would load a picture from the disk. Labels and
// message boxes that show such texts are set to plain text; tool tips have no such
// setting, so theirs are given in a form that shows them as written.

// A tool tip that shows `text` as written, line breaks kept. A text the toolkit would not
// take for markup is returned as it is; no text gives no tool tip.
QString plainToolTip(const QString& text);
