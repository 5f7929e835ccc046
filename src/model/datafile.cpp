/*
 * Builds and reads the 464-byte data file. On writing, buildDataFileHeader lays out the 16-byte
 * header and dataFileBytes appends the image and the spare block after it. On reading,
 * openDataFile reads at most FileSize bytes, and loadDataFile checks the size, the model code and
 * the band digits before it copies anything. The copying goes into a copy of the caller's data,
 * which is assigned back only at the end.
 */
#include "datafile.h"

#include "imagedefaults.h"

#include "catalogue.h"

namespace {

// Header layout: byte 0 'P', bytes 1-4 the model code, 5-7 the band digits, 8-9 the year (low byte
// first), 10-13 month, day, hour and minute, 14-15 0xFF.
constexpr int kModelCodeOffset = 1;
constexpr int kBandDigitsOffset = 5;
constexpr int kSavedAtOffset = 8;

// Packs two digit characters into one BCD byte, the first in the high nibble: "40" gives 0x40.
// Both characters must be ASCII digits.
quint8 bcdPair(const QString& digits, int at) {
    return quint8(((digits[at].unicode() - '0') << 4) | (digits[at + 1].unicode() - '0'));
}

// Only the ends are trimmed; a byte of 0x20 or less inside the code stays in it.
QString trimmedModelCode(const QByteArray& raw) {
    // spaces and control characters around the code are padding
    qsizetype begin = 0, end = raw.size();
    while (begin < end && quint8(raw[begin]) <= 0x20)
        ++begin;
    while (end > begin && quint8(raw[end - 1]) <= 0x20)
        --end;
    return QString::fromLatin1(raw.mid(begin, end - begin));
}

} // namespace

DataFileHeader buildDataFileHeader(const QString& modelCode, const BandLimits& band,
                                   const QDateTime& savedAt) {
    DataFileHeader header{};
    header[0] = 'P';
    // Cut or space-padded to exactly four bytes, so a two-letter code fills the last two places
    // with spaces.
    const QByteArray code = modelCode.toLatin1().leftJustified(4, ' ', true);
    for (int i = 0; i < 4; ++i)
        header[kModelCodeOffset + i] = quint8(code[i]);

    // Rounds to the nearest whole MHz and keeps only the last three digits, so a limit of 519.996
    // MHz is written as "520".
    const auto three = [](qint64 tenHz) {
        const qint64 mhz = (tenHz + kTenHzPerMHz / 2) / kTenHzPerMHz;
        return QStringLiteral("%1").arg(mhz, 3, 10, QLatin1Char('0')).right(3);
    };
    // Six digits fill bytes 5-7, two per byte: limits of 400 and 520 give "400520", stored as 0x40
    // 0x05 0x20.
    const QString digits = three(band.lower) + three(band.upper);
    for (int i = 0; i < 3; ++i)
        header[kBandDigitsOffset + i] = bcdPair(digits, 2 * i);

    const QDate date = savedAt.date();
    const QTime time = savedAt.time();
    // Seconds are not stored; the time is only exact to the minute.
    header[kSavedAtOffset] = quint8(date.year() & 0xFF);
    header[kSavedAtOffset + 1] = quint8((date.year() >> 8) & 0xFF);
    header[10] = quint8(date.month());
    header[11] = quint8(date.day());
    header[12] = quint8(time.hour());
    header[13] = quint8(time.minute());
    header[14] = 0xFF;
    header[15] = 0xFF;
    return header;
}

QByteArray dataFileBytes(const RadioData& data, const QDateTime& savedAt) {
    const DataFileHeader header = buildDataFileHeader(data.model.code, data.model.band, savedAt);
    QByteArray bytes;
    bytes.reserve(datafile::FileSize);
    bytes.append(reinterpret_cast<const char*>(header.data()), header.size());
    bytes.append(reinterpret_cast<const char*>(data.image.data()), data.image.size());
    bytes.append(reinterpret_cast<const char*>(data.spare.data()), data.spare.size());
    return bytes;
}

DataFileResult writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const FileResult written = writeWholeFile(path, bytes);
    // A failed write becomes a SystemError that carries the FileResult; on success a default Ok
    // result is returned.
    if (!written.ok()) return DataFileResult::of(written);
    return {};
}

DataFileResult writeDataFile(const RadioData& data, const QString& path, const QDateTime& savedAt) {
    return writeFileAtomically(path, dataFileBytes(data, savedAt));
}

DataFileResult openDataFile(RadioData& data, const QString& path) {
    QByteArray bytes;
    const FileResult read = readWholeFile(path, datafile::FileSize, bytes);
    // a larger file is no data file either, and is named by its size unread
    if (read.kind == FileResult::TooLarge)
        return {DataFileResult::WrongSize, QString::number(read.size)};
    if (!read.ok()) return DataFileResult::of(read);
    return loadDataFile(data, bytes);
}

DataFileResult loadDataFile(RadioData& data, const QByteArray& bytes) {
    // The size is checked first, so every fixed offset used below lies within the bytes.
    if (bytes.size() != datafile::FileSize)
        return {DataFileResult::WrongSize, QString::number(bytes.size())};

    const QString code = trimmedModelCode(bytes.mid(kModelCodeOffset, 4));
    const Catalogue& catalogue = Catalogue::builtIn();
    if (!catalogue.knowsModelCode(code)) return {DataFileResult::UnknownModel, code};

    // toHex gives two characters per byte, and a letter means a nibble above 9: 0x40 0x05 0x20
    // reads "400520" and passes, while 0x4A fails.
    const QString bandDigits =
        QString::fromLatin1(bytes.mid(kBandDigitsOffset, 3).toHex().toUpper());
    for (QChar c : bandDigits)
        if (!c.isDigit()) return {DataFileResult::BadBandDigits, bandDigits};

    // Everything is known to be good from here on: take the file.
    RadioData taken = data;
    // The image follows the 16-byte header directly, and the spare block follows the image.
    std::copy_n(bytes.constData() + datafile::HeaderSize, addr::ImageSize, taken.image.begin());
    std::copy_n(bytes.constData() + datafile::HeaderSize + addr::ImageSize, taken.spare.size(),
                taken.spare.begin());
    std::copy_n(bytes.constData(), taken.passwords.password.size(),
                taken.passwords.password.begin());
    // the header's band digits are checked but the band code in the image decides the limits
    taken.model = catalogue.withModel(taken.model, code, taken.image[addr::BandCode]);
    // The image is normalised before anything is handed back, so the caller only ever sees the
    // normalised form.
    normaliseImage(taken);
    // The only place where data is assigned. Every failure returns before this line, which keeps
    // the rule that a failed load leaves data as it was.
    data = taken;
    return {};
}
