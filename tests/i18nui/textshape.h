#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What a translation must keep of a text: its placeholders ("%1", "%s") and how many
// accelerator marks it has ("&&" shows an ampersand and is none).
struct TextShape {
    QStringList placeholders;
    int accelerators = 0;
    bool operator==(const TextShape&) const = default;
};

inline TextShape shapeOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|[sd])"));
    TextShape shape;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        shape.placeholders << it.next().captured();
    shape.placeholders.sort();
    shape.placeholders.removeDuplicates();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (i + 1 < text.size() && text[i + 1] == u'&')
            ++i;
        else
            ++shape.accelerators;
    }
    return shape;
}

// Empty when `text` keeps the shape of `design`; else what differs, for the failure.
inline QString shapeMismatch(const QString& key, const QString& design, const QString& text) {
    const TextShape a = shapeOf(design);
    const TextShape b = shapeOf(text);
    if (a == b) return {};
    return QStringLiteral("%1: \"%2\" has %3 and %4 accelerators, \"%5\" has %6 and %7")
        .arg(key, design, a.placeholders.join(u' '))
        .arg(a.accelerators)
        .arg(text, b.placeholders.join(u' '))
        .arg(b.accelerators);
}
