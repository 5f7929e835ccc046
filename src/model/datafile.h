#pragma once

#include "radiodata.h"
#include "wholefile.h"

#include <QDateTime>
#include <QString>
#include <array>

// A data file is 464 bytes: a 16-byte header naming model, band and time of saving, the
// 432-byte image, then the spare block.
namespace datafile {
constexpr int HeaderSize = 16;
constexpr int FileSize = HeaderSize + addr::ImageSize + 16;
constexpr int BlockCount = (addr::ImageSize + 16) / addr::BlockSize; // 28
} // namespace datafile

using DataFileHeader = std::array<quint8, datafile::HeaderSize>;

struct DataFileResult {
    enum Kind {
        Ok,
        SystemError,   // the file could not be opened, read or written: `file` says why
                       // (or `detail`, in words already made)
        WrongSize,     // not 464 bytes: `detail` holds its size
        UnknownModel,  // the header's model code is not in the catalogue
        BadBandDigits, // the band digits are not decimal
    };
    Kind kind = Ok;
    QString detail;
    FileResult file = {};
    bool ok() const { return kind == Ok; }
    static DataFileResult of(const FileResult& failure) { return {SystemError, {}, failure}; }
};

// The header's band digits are the band's limits in whole MHz, three digits each.
DataFileHeader buildDataFileHeader(const QString& modelCode, const BandLimits& band,
                                   const QDateTime& savedAt);

// Writes header, image and spare block to a temporary file beside `path` and renames it
// over `path`, so a failure never destroys the previous file (see writeWholeFile).
DataFileResult writeDataFile(const RadioData& data, const QString& path, const QDateTime& savedAt);
// The 464 bytes writeDataFile writes.
QByteArray dataFileBytes(const RadioData& data, const QDateTime& savedAt);
// Any file the program writes: see writeWholeFile.
DataFileResult writeFileAtomically(const QString& path, const QByteArray& bytes);

// Reads a data file into `data`: image, spare block, password, and the model and band it
// names; the image is normalised. Only a regular file of exactly 464 bytes is read. On any
// failure `data` is left as it was.
DataFileResult openDataFile(RadioData& data, const QString& path);
// The same from the bytes of a file already read; they must be 464.
DataFileResult loadDataFile(RadioData& data, const QByteArray& bytes);
