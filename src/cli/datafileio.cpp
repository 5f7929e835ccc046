#include "datafileio.h"

#include "cliparser.h"

#include "i18n/language.h"
#include "model/datafile.h"

bool OpenVerbDataFile(TCore& core, const QString& path) {
    StartUpCore(core);
    const DataFileResult opened = OpenDataFile(core, path);
    if (opened.ok()) return true;
    PrintError(QStringLiteral("%1: %2").arg(path, DescribeDataFileResult(opened, TLanguage())));
    return false;
}

bool SaveVerbDataFile(const TCore& core, const QString& path) {
    QByteArray bytes = DataFileBytes(core, QDateTime::currentDateTime());
    // the header's first eight bytes stay as the file had them
    std::copy(core.All.Password.begin(), core.All.Password.end(), bytes.begin());
    const DataFileResult written = WriteFileAtomically(path, bytes);
    if (written.ok()) return true;
    PrintError(QStringLiteral("%1: %2").arg(path, DescribeDataFileResult(written, TLanguage())));
    return false;
}
