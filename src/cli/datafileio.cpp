#include "datafileio.h"

#include "cliparser.h"

#include "i18n/filetexts.h"
#include "i18n/language.h"
#include "model/datafile.h"

#include <QDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

void reportFile(const QString& path, const QString& why) {
    printError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why));
}

// Why standard output first refused what was written to it (an errno), 0 while it has not.
int outputError = 0;
// The failure has been reported: said once, not again when the tool checks on its way out.
bool outputErrorReported = false;

} // namespace

bool openVerbDataFile(RadioData& data, const QString& path) {
    const DataFileResult opened = openDataFile(data, path);
    if (opened.ok()) return true;
    reportFile(path, describeDataFileResult(opened, Language()));
    return false;
}

bool saveVerbDataFile(const RadioData& data, const QString& path) {
    QByteArray bytes = dataFileBytes(data, QDateTime::currentDateTime());
    // the header's first eight bytes stay as the file had them
    std::copy(data.passwords.password.begin(), data.passwords.password.end(), bytes.begin());
    return writeVerbOutput(path, bytes);
}

bool isStandardOutput(const QString& path) {
    return path == QLatin1String("-");
}

bool writeVerbOutput(const QString& path, const QByteArray& bytes) {
    if (isStandardOutput(path)) {
        writeStandardOutput(bytes);
        return flushStandardOutput();
    }
    const FileResult written = writeWholeFile(path, bytes);
    if (written.ok()) return true;
    reportFile(path, describeFileResult(written, Language()));
    return false;
}

void writeStandardOutput(const QByteArray& bytes) {
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // a closed pipe or a full disk says so on the write that meets it, and only there
    if ((written != size_t(bytes.size()) || std::ferror(stdout)) && outputError == 0)
        outputError = errno;
}

void beginStandardOutput() {
    outputError = 0;
    outputErrorReported = false;
    std::clearerr(stdout);
}

bool flushStandardOutput() {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno != 0 ? errno : outputError;
    if (flushed && !std::ferror(stdout)) return true;
    if (std::exchange(outputErrorReported, true)) return false;
    printError(QStringLiteral("standard output: %1")
                   .arg(error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                   : QStringLiteral("the text could not be written")));
    return false;
}
