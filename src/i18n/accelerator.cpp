/*
 * Reads, strips and adds keyboard accelerator marks in captions. markAt finds the marking '&' and
 * skips "&&" pairs; acceleratorOf and withoutAccelerator build on it, and withoutAccelerator also
 * drops a bracketed "(&X)" group. withAccelerator picks a free Latin letter. It marks the letter
 * in place for Latin captions, or appends a bracketed one to captions with Chinese characters,
 * ahead of any trailing dots or colon that tailStart finds.
 */
#include "accelerator.h"

namespace {

bool isLatinLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// CJK punctuation, kana and ideographs, and the full-width forms Chinese texts use.
bool isChinese(QChar c) {
    return c.unicode() >= 0x2E80;
}

// Where the '&' of the caption sits, or -1; "&&" is an ampersand.
int markAt(const QString& caption) {
    // The loop stops one character before the end, so a lone trailing '&' marks nothing. In
    // "a&&&b" the pair at 1–2 is skipped and the mark is at 3.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// A caption's tail that stays after its bracketed accelerator: "...", ":" or "：".
qsizetype tailStart(const QString& caption) {
    // Trailing dots, ellipses, colons and spaces are walked back over. For "打开..." the tail starts
    // at the first dot, giving "打开(&O)...".
    qsizetype end = caption.size();
    while (end > 0 && (caption[end - 1] == u'.' || caption[end - 1] == u':' ||
                       caption[end - 1] == QChar(0xFF1A) || caption[end - 1] == QChar(0x2026) ||
                       caption[end - 1] == u' '))
        --end;
    return end;
}

} // namespace

QChar acceleratorOf(const QString& caption) {
    const int at = markAt(caption);
    return at < 0 ? QChar() : caption[at + 1].toUpper();
}

QString withoutAccelerator(const QString& caption) {
    QString text = caption;
    const int at = markAt(text);
    if (at >= 0) {
        // "打开(&O)": the brackets go with the mark
        if (at > 0 && at + 2 < text.size() &&
            (text[at - 1] == u'(' || text[at - 1] == QChar(0xFF08)) &&
            (text[at + 2] == u')' || text[at + 2] == QChar(0xFF09)))
            text.remove(at - 1, 4);
        else
            text.remove(at, 1);
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

QString withAccelerator(const QString& caption, const QSet<QChar>& taken) {
    if (caption.isEmpty() || markAt(caption) >= 0) return caption;
    if (!std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); }))
        return caption;
    // Only ASCII letters qualify, and they are compared upper-cased, so `taken` must hold
    // upper-case letters.
    const auto free = [&](QChar c) { return isLatinLetter(c) && !taken.contains(c.toUpper()); };
    const bool chinese = std::any_of(caption.begin(), caption.end(), isChinese);
    int wordStart = -1, anyLetter = -1;
    // The first free letter that starts a word wins; otherwise the first free letter anywhere is
    // used. For "Save As" with S taken, 'a' and 'v' follow a letter, so "As" gives "Save &As".
    for (int i = 0; i < caption.size(); ++i) {
        if (!free(caption[i])) continue;
        if (anyLetter < 0) anyLetter = i;
        if (i == 0 || !caption[i - 1].isLetterOrNumber()) {
            wordStart = i;
            break;
        }
    }
    const int at = wordStart >= 0 ? wordStart : anyLetter;
    // A Latin caption with no free letter falls through to the bracketed form. For example, "Go"
    // with G and O taken gives "Go(&A)" when A is free.
    if (at >= 0 && !chinese) return caption.left(at) + u'&' + caption.mid(at);
    QChar letter = at >= 0 ? caption[at].toUpper() : QChar();
    for (char16_t c = u'A'; letter.isNull() && c <= u'Z'; ++c)
        if (!taken.contains(QChar(c))) letter = QChar(c);
    // With all 26 letters taken the caption comes back unmarked.
    if (letter.isNull()) return caption;
    const qsizetype tail = tailStart(caption);
    return caption.left(tail) + QStringLiteral("(&") + letter + u')' + caption.mid(tail);
}
