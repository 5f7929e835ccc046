/*
 * Turns a range such as "101-199", or a text or file of one ID per line, into a UnitIdList whose
 * error says why there are no IDs. loadUnitIds picks between the two, reads a file with the size
 * and kind checks of readWholeFile, and passes its text to unitIdsFromText. Each parser stops at
 * the first problem and returns no IDs along with it.
 */
#include "unitids.h"

#include "settings.h"
#include "wholefile.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// Also used by loadUnitIds to tell whether a name that is no file is meant as a range; blanks
// around the numbers and the dash are allowed.
const QRegularExpression& rangePattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d+)\s*-\s*(\d+)\s*$)"));
    return pattern;
}

const QRegularExpression& commentPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^#\s)"));
    return pattern;
}

// Empty when `code` is a DTMF code the radio can keep, else what is wrong with it.
QString codeProblem(const QString& code) {
    // A code of exactly MaxDigits characters passes; an empty code never gets here, since a line's
    // codes come from splitting non-empty text.
    if (code.size() > unitids::MaxDigits)
        return QStringLiteral("\"%1\" has more than %2 digits").arg(code).arg(unitids::MaxDigits);
    for (QChar c : code)
        if (!isDtmfCharacter(c))
            return QStringLiteral(
                       "\"%1\" holds \"%2\", which is no DTMF character (0-9, A-D, #, *)")
                .arg(code, c);
    return {};
}

} // namespace

UnitIdList unitIdRange(const QString& text) {
    UnitIdList list;
    const QRegularExpressionMatch m = rangePattern().match(text);
    if (!m.hasMatch()) {
        list.error = QStringLiteral("\"%1\" is no range such as 101-199").arg(text);
        return list;
    }
    const QString first = m.captured(1), last = m.captured(2);
    // The width comes from the first number only: "001-099" gives 001 to 099, while "99-101" gives
    // 99, 100, 101, since rightJustified pads and never cuts.
    const int width = int(first.size());
    if (width > unitids::MaxDigits || last.size() > unitids::MaxDigits) {
        list.error = QStringLiteral("the range %1 has codes of more than %2 digits")
                         .arg(text.trimmed())
                         .arg(unitids::MaxDigits);
        return list;
    }
    // With at most 16 digits each, both numbers fit in a qulonglong.
    const qulonglong from = first.toULongLong(), to = last.toULongLong();
    if (to < from) {
        list.error = QStringLiteral("the range %1 ends below its start").arg(text.trimmed());
        return list;
    }
    // The count is to - from + 1, so exactly MaxCount IDs pass: 1-100000 gives 99999 here and is
    // accepted, while 1-100001 is refused.
    if (to - from >= qulonglong(unitids::MaxCount)) {
        list.error = QStringLiteral("the range %1 holds more than %2 IDs")
                         .arg(text.trimmed())
                         .arg(unitids::MaxCount);
        return list;
    }
    for (qulonglong n = from; n <= to; ++n)
        list.ids.append({QString::number(n).rightJustified(width, u'0'), {}});
    return list;
}

UnitIdList unitIdsFromText(const QString& text) {
    UnitIdList list;
    QHash<QString, int> lineOf;
    // Every line-ending style is split alike, so line numbers stay right; a line's number is i +
    // 1, with blank and comment lines counted too.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // "#" is a DTMF character too: a comment is a "#" with a blank after it
        if (line.isEmpty() || line == u'#' || commentPattern().match(line).hasMatch()) continue;
        const int number = i + 1;
        // Upper-casing turns a-d into A-D before the check, so "1a" and "1A" are the same BOT code
        // for the duplicate test.
        const QStringList codes =
            line.toUpper().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (codes.size() > 2) {
            return {{},
                    QStringLiteral("line %1: \"%2\" holds more than a BOT and an EOT code")
                        .arg(number)
                        .arg(line)};
        }
        for (const QString& code : codes)
            if (const QString problem = codeProblem(code); !problem.isEmpty())
                return {{}, QStringLiteral("line %1: %2").arg(number).arg(problem)};
        const UnitId id{codes[0], codes.size() > 1 ? codes[1] : QString()};
        // Only the BOT code must be unique; two lines may share an EOT code.
        if (const auto seen = lineOf.constFind(id.bot); seen != lineOf.constEnd())
            return {{},
                    QStringLiteral("line %1: the ID %2 is given on line %3 already")
                        .arg(number)
                        .arg(id.bot)
                        .arg(*seen)};
        // Checked before the append, so the list holds at most MaxCount IDs and the next one is
        // the error.
        if (list.ids.size() >= unitids::MaxCount)
            return {{}, QStringLiteral("more than %1 IDs").arg(unitids::MaxCount)};
        lineOf.insert(id.bot, number);
        list.ids.append(id);
    }
    // A text of only blanks and comments counts as a failure.
    if (list.ids.isEmpty()) list.error = QStringLiteral("no IDs in the list");
    return list;
}

UnitIdList loadUnitIds(const QString& fileOrRange) {
    // An existing file wins: a file actually named "101-199" is read, not expanded.
    if (!QFileInfo::exists(fileOrRange) && rangePattern().match(fileOrRange).hasMatch())
        return unitIdRange(fileOrRange);
    QByteArray bytes;
    const FileResult read = readWholeFile(fileOrRange, unitids::MaxFileSize, bytes);
    UnitIdList list;
    if (!read.ok()) {
        switch (read.kind) {
        case FileResult::TooLarge:
            list.error =
                QStringLiteral("%1: larger than %2 bytes").arg(fileOrRange).arg(read.limit);
            break;
        case FileResult::Folder:
            list.error = QStringLiteral("%1: a folder, not a list of IDs").arg(fileOrRange);
            break;
        case FileResult::NotAFile:
            list.error = QStringLiteral("%1: not a regular file").arg(fileOrRange);
            break;
        default:
            list.error = QStringLiteral("%1: %2").arg(fileOrRange, read.detail);
        }
        return list;
    }
    list = unitIdsFromText(QString::fromUtf8(bytes));
    if (!list.ok()) list.error = fileOrRange + QStringLiteral(", ") + list.error;
    return list;
}
