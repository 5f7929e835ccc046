#pragma once

#include <QByteArray>
#include <QString>

struct RadioData;

// Opening and saving the files a verb works on, with the failure reported on standard
// error, naming the file.

// Starts the data up and reads the file into it; false (reported) when it cannot be read.
bool openVerbDataFile(RadioData& data, const QString& path);
// Saves the data's image to `path`, keeping the first eight header bytes as the file had
// them. False (reported) when it cannot be written.
bool saveVerbDataFile(const RadioData& data, const QString& path);

// What -o takes for standard output.
bool isStandardOutput(const QString& path);
// Writes `bytes` as the whole of `path`, or to standard output for "-". False (reported)
// when it cannot be written.
bool writeVerbOutput(const QString& path, const QByteArray& bytes);
// Writes `bytes` to standard output. A failure is remembered for flushStandardOutput to
// report: by the time of the flush the system no longer says why.
void writeStandardOutput(const QByteArray& bytes);
// Forgets what an earlier run in the same process met on standard output: each run of
// the tool reports its own trouble.
void beginStandardOutput();
// Standard output taken in full: everything written to it so far has left the program.
// False (reported) when it has not: a full disk, a closed pipe, /dev/full.
bool flushStandardOutput();
