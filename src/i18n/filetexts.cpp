/*
 * Turns file and data file results into the message the user sees in the current language, filling
 * each message's placeholders from the result.
 */
#include "filetexts.h"

QString describeFileResult(const FileResult& result, const Language& texts) {
    switch (result.kind) {
    case FileResult::Ok:
        return {};
    case FileResult::SystemError:
        return result.detail;
    case FileResult::Folder:
        return texts.fileIsFolder;
    case FileResult::NotAFile:
        return texts.fileNotRegular;
    case FileResult::TooLarge:
        // %1 is the file's size and %2 the limit it exceeded.
        return QString(texts.fileTooLarge).arg(result.size).arg(result.limit);
    case FileResult::NoReader:
        return texts.pipeWithoutReader;
    }
    return {};
}

QString describeDataFileResult(const DataFileResult& result, const Language& texts) {
    switch (result.kind) {
    case DataFileResult::Ok:
        return {};
    case DataFileResult::SystemError:
        // A result whose file was read carries its own detail; otherwise the underlying file
        // result explains the failure.
        return result.file.ok() ? result.detail : describeFileResult(result.file, texts);
    case DataFileResult::WrongSize:
        // %1 is the result's detail and %2 the size a data file must have.
        return QString(texts.notDataFileSize).arg(result.detail).arg(datafile::FileSize);
    case DataFileResult::UnknownModel:
        return texts.wrongModel;
    case DataFileResult::BadBandDigits:
        return QString(texts.badBandDigits).arg(result.detail);
    }
    return {};
}
