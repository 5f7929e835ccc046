#include "inifile.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The Windows build's Qt has no converters beyond UTF and Latin-1 (it is built without
// ICU): Windows' own GB18030 code page reads the older files there. It too puts U+FFFD for
// a broken character, a lead byte before the line break included. Where the system lacks
// that code page (Wine has none), the line is taken as Latin-1, as without a decoder
// elsewhere.
QString decodeGb18030(const QByteArray& bytes) {
    constexpr UINT kGb18030 = 54936;
    const int size = ::MultiByteToWideChar(kGb18030, 0, bytes.constData(), int(bytes.size()),
                                           nullptr, 0);
    if (size <= 0) return QString::fromLatin1(bytes);
    QString text(size, Qt::Uninitialized);
    ::MultiByteToWideChar(kGb18030, 0, bytes.constData(), int(bytes.size()),
                          reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}
#endif

// A file saved by an older program may be in GB18030, and one edited by hand may mix that
// with UTF-8 (or hold one stray Latin-1 byte in a comment). Each line is taken on its own,
// so one odd byte cannot turn the Chinese names of every other line into nonsense.
QString decodeLine(const QByteArray& bytes) {
    // most lines are plain ASCII, the same in every encoding
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
#ifdef Q_OS_WIN
    QString legacyText = decodeGb18030(bytes + '\n');
    legacyText.chop(1);
    return legacyText;
#else
    QStringDecoder legacy("GB18030");
    if (!legacy.isValid()) return QString::fromLatin1(bytes);
    // A lead byte at the very end of the line would be held back, waiting for the rest
    // of its character, and vanish; the line break that ended the line in the file says
    // nothing more comes, so it turns into a replacement character as it would before any
    // other byte, and the text of a line never depends on what follows it.
    QString legacyText = legacy(bytes + '\n');
    legacyText.chop(1);
    return legacyText;
#endif
}

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

QString formatValue(QString value) {
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\n', u' ');
    value.replace(u'\r', u' ');
    const bool quoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    if (quoted || value != value.trimmed()) return u'"' + value + u'"';
    return value;
}

} // namespace

FileResult IniFile::load(const QString& path) {
    QByteArray bytes;
    // a file built into the program (":/..."), which no system call can open
    if (path.startsWith(u':')) {
        QFile builtIn(path);
        if (!builtIn.open(QIODevice::ReadOnly)) return FileResult::system(builtIn.errorString());
        parse(builtIn.readAll());
        return {};
    }
    const FileResult result = readWholeFile(path, MaxFileSize, bytes);
    parse(bytes);
    return result;
}

void IniFile::parse(const QByteArray& bytes) {
    lines_.clear();
    byteOrderMark_ = false;
    eol_ = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        Line line;
        line.raw = bytes.mid(start, end - start);
        QByteArray content = line.raw;
        if (content.endsWith('\r')) content.chop(1);
        if (start == 0 && content.startsWith(kByteOrderMark)) {
            content.remove(0, 3);
            line.raw.remove(0, 3);
            byteOrderMark_ = true;
        }
        line.lastWithoutBreak = end == bytes.size();
        line.text = decodeLine(content);
        line.kept = true;
        lines_ << line;
        start = end + 1;
    }
    reindex();
}

bool IniFile::parseSection(const QString& line, QString& name) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return false;
    name = t.mid(1, close - 1).trimmed();
    return true;
}

bool IniFile::parseKey(const QString& line, KeyLine& out) {
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t)) return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0) return false;
    out.key = t.left(eq).trimmed();
    if (out.key.isEmpty()) return false;
    QString value = t.mid(eq + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    out.value = value;
    return true;
}

QString IniFile::indexKey(const QString& section, const QString& key) {
    return section.toLower() + QChar(0) + key.toLower();
}

void IniFile::reindex() {
    index_.clear();
    QString section;
    bool inSection = false;
    for (int i = 0; i < lines_.size(); ++i) {
        QString name;
        if (parseSection(lines_[i].text, name)) {
            section = name;
            inSection = true;
            continue;
        }
        KeyLine kl;
        if (!inSection || !parseKey(lines_[i].text, kl)) continue;
        const QString k = indexKey(section, kl.key);
        if (!index_.contains(k)) index_.insert(k, i);
    }
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const auto it = index_.constFind(indexKey(section, key));
    if (it == index_.constEnd()) return def;
    KeyLine kl;
    parseKey(lines_[*it].text, kl);
    return kl.value;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    return index_.contains(indexKey(section, key));
}

QStringList IniFile::keys(const QString& section) const {
    QStringList keys;
    QStringList seen;
    bool in = false;
    for (const Line& l : lines_) {
        const QString& line = l.text;
        QString name;
        if (parseSection(line, name)) {
            in = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        KeyLine kl;
        if (!in || !parseKey(line, kl) || seen.contains(kl.key.toLower())) continue;
        seen << kl.key.toLower();
        keys << kl.key;
    }
    return keys;
}

int IniFile::sectionEnd(const QString& section) const {
    int header = -1;
    for (int i = 0; i < lines_.size(); ++i) {
        QString name;
        if (!parseSection(lines_[i].text, name)) continue;
        if (header >= 0) break;
        if (name.compare(section, Qt::CaseInsensitive) == 0) header = i;
    }
    if (header < 0) return -1;
    int end = header + 1;
    for (int i = header + 1; i < lines_.size(); ++i) {
        QString name;
        if (parseSection(lines_[i].text, name)) break;
        if (!lines_[i].text.trimmed().isEmpty()) end = i + 1;
    }
    return end;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QString formatted = formatValue(value);
    const auto it = index_.constFind(indexKey(section, key));
    if (it != index_.constEnd()) {
        // keep the key as the file spells it, and its indentation
        const QString line = lines_[*it].text;
        int lead = 0;
        while (lead < line.size() && line[lead].isSpace())
            ++lead;
        const qsizetype eq = line.indexOf(u'=');
        lines_[*it] =
            Line{line.left(lead) + line.mid(lead, eq - lead).trimmed() + u'=' + formatted};
        return;
    }
    const QString newLine = key + u'=' + formatted;
    const int end = sectionEnd(section);
    if (end >= 0) {
        lines_.insert(end, Line{newLine});
    } else {
        if (!lines_.isEmpty() && !lines_.last().text.trimmed().isEmpty()) lines_ << Line(QString());
        lines_ << Line{u'[' + section + u']'} << Line{newLine};
    }
    reindex();
}

QByteArray IniFile::toBytes() const {
    QByteArray bytes;
    if (byteOrderMark_ && !lines_.isEmpty()) bytes += kByteOrderMark;
    for (int i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // a line the program did not change goes back as it came, in whatever encoding
        if (!line.kept)
            bytes += line.text.toUtf8() + eol_;
        else if (!line.lastWithoutBreak)
            bytes += line.raw + '\n';
        else if (i + 1 == lines_.size())
            bytes += line.raw;
        // a last line ending in CR was read without it: LF alone makes that CR its line
        // break again, where the file's CR LF would leave it inside the line
        else
            bytes += line.raw.endsWith('\r') ? line.raw + '\n' : line.raw + eol_;
    }
    return bytes;
}

bool IniFile::save(const QString& path) const {
    return writeWholeFile(path, toBytes()).ok();
}
