#include "filetexts.h"

QString DescribeFileResult(const FileResult& result, const Language& texts) {
    switch (result.kind) {
    case FileResult::Ok:
        return {};
    case FileResult::SystemError:
        return result.detail;
    case FileResult::Folder:
        return texts.FileIsFolder;
    case FileResult::NotAFile:
        return texts.FileNotRegular;
    case FileResult::TooLarge:
        return QString(texts.FileTooLarge).arg(result.size).arg(result.limit);
    case FileResult::NoReader:
        return texts.FileNoReader;
    }
    return {};
}

QString DescribeDataFileResult(const DataFileResult& result, const Language& texts) {
    switch (result.kind) {
    case DataFileResult::Ok:
        return {};
    case DataFileResult::SystemError:
        return result.file.ok() ? result.detail : DescribeFileResult(result.file, texts);
    case DataFileResult::WrongSize:
        return QString(texts.NotDataFile).arg(result.detail).arg(datafile::FileSize);
    case DataFileResult::UnknownModel:
        return texts.ModError;
    case DataFileResult::BadBandDigits:
        return QString(texts.BadBandDigits).arg(result.detail);
    }
    return {};
}
