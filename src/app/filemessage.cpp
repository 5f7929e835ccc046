/*
 * Builds the failure text for a data file: the open or save heading with the path in native
 * separators, then a newline and the described result.
 */
#include "filemessage.h"

#include "i18n/filetexts.h"

#include <QDir>

QString dataFileMessage(const Language& texts, FileAction action, const QString& path,
                        const DataFileResult& result) {
    const QString& first = action == FileAction::Open ? texts.fileCannotOpen : texts.fileCannotSave;
    return QString(first).arg(QDir::toNativeSeparators(path)) + u'\n' +
           describeDataFileResult(result, texts);
}
