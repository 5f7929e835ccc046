#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Every file the program reads or writes goes through these two routines, so that none of
// them can hang on a pipe, fill the memory with a file of the wrong kind, report a failed
// save as done, or replace something that is not a file of ours.
struct FileResult {
    enum Kind {
        Ok,
        SystemError, // the system refused: `detail` holds its words
        Folder,      // the path names a folder
        NotAFile,    // a device, a pipe or a socket where a file was expected
        TooLarge,    // larger than `limit` bytes: it holds `size`
        NoReader,    // a pipe that no program reads from
    };
    Kind kind = Ok;
    QString detail;
    qint64 size = 0;
    qint64 limit = 0;

    bool ok() const { return kind == Ok; }
    static FileResult system(const QString& words) { return {SystemError, words, 0, 0}; }
};

// Reads the whole of a regular file of at most `limit` bytes. Anything else (a folder, a
// pipe, a device) is refused before it is opened, and a larger file is refused before a
// byte of it is read.
FileResult readWholeFile(const QString& path, qint64 limit, QByteArray& bytes);

// Makes `bytes` the whole content of `path`. A regular file (or a new one) is written
// beside it, flushed to the disk and then renamed over it, so on any failure the previous
// file stays as it was. A character device or a pipe that already exists is written to
// directly, as a shell redirection would (`/dev/null`, `/dev/stdout`, a process reading
// a pipe), and never replaced; a folder, a block device or a socket is refused.
FileResult writeWholeFile(const QString& path, const QByteArray& bytes);

// Flushes an open file and asks the system to put it on the disk before returning, for a
// record that must survive a power cut (a backup, a fleet log row); false when either fails.
bool syncToDisk(QFile& file);
