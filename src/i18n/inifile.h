#pragma once

#include "model/wholefile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A text file of [sections] and key=value lines, read and changed in place.
//
// Section and key names compare without regard to case and the first occurrence of a key
// wins, as the configuration and language files have always been read. Writing a key
// changes only its own line (or adds one), so every other key, comment, blank line and the
// order of the file survive. Each line is read as UTF-8, or as GB18030 (the code page older
// Chinese files were saved in) when it is not valid UTF-8. Lines the program changes or
// adds are written as UTF-8; every other line goes back byte for byte.
class IniFile {
public:
    IniFile() = default;
    // A settings or language file is a few kilobytes (the shipped language files about
    // 12 KB); one far larger is not one of ours.
    static constexpr qint64 MaxFileSize = 256 * 1024;

    // Reads the file; a missing or unreadable file gives an empty one.
    explicit IniFile(const QString& path) { load(path); }

    // Reads the file once; what is not a regular file of at most MaxFileSize bytes gives
    // an empty one, and the result says why.
    FileResult load(const QString& path);
    void parse(const QByteArray& bytes);

    // The value with surrounding blanks removed; a value written in double quotes keeps
    // the blanks inside them. `def` when the key is absent; an empty value stays empty.
    QString readString(const QString& section, const QString& key, const QString& def) const;
    bool hasKey(const QString& section, const QString& key) const;
    // The keys of a section in file order, each once, spelled as the file first has it.
    QStringList keys(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);

    QByteArray toBytes() const;
    // Writes through a temporary file, so a failed save leaves the old file whole.
    bool save(const QString& path) const;

private:
    struct KeyLine {
        QString key;
        QString value;
    };
    static bool parseSection(const QString& line, QString& name);
    static bool parseKey(const QString& line, KeyLine& out);
    static QString indexKey(const QString& section, const QString& key);
    void reindex();
    // One past the last non-blank line of the first section named `section`; -1 if absent.
    int sectionEnd(const QString& section) const;

    struct Line {
        Line() = default;
        // a line the program writes
        explicit Line(const QString& t) : text(t) {}
        QString text;
        QByteArray raw;                // the bytes read, without the line break
        bool kept = false;             // read from the file and not changed since
        bool lastWithoutBreak = false; // the file ended in this line
    };
    QList<Line> lines_;
    QByteArray eol_ = "\n";
    bool byteOrderMark_ = false;
    QHash<QString, int> index_; // section + key, lower case -> line of the first occurrence
};
