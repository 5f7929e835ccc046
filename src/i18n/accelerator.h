#pragma once

#include <QChar>
#include <QSet>
#include <QString>

// The keyboard accelerator of a caption: the character after a single '&' ("&Open",
// "E&xport"), or the one Chinese captions put in brackets at the end ("打开(&O)"). "&&"
// stands for an ampersand and marks nothing.

// The accelerator, upper-cased; a null character when the caption has none.
QChar acceleratorOf(const QString& caption);
// The caption as words: the bracketed accelerator of a Chinese caption and every marking
// '&' taken out, "&&" shown as "&".
QString withoutAccelerator(const QString& caption);
// The caption with an accelerator that none of `taken` is: the first letter of a word
// where one is free, else any free letter of it. A caption in Chinese gets one in brackets
// before its closing dots or colon, as Chinese programs write them, from its own Latin
// letters or else the first free letter of the alphabet. A caption that has one already,
// or holds no letter at all (a number, a tone), comes back as it is.
QString withAccelerator(const QString& caption, const QSet<QChar>& taken);
