#include "filetexts.h"

QString DescribeFileResult(const TFileResult& result, const TLanguage& texts) {
    switch (result.kind) {
    case TFileResult::Ok:
        return {};
    case TFileResult::SystemError:
        return result.detail;
    case TFileResult::Folder:
        return texts.FileIsFolder;
    case TFileResult::NotAFile:
        return texts.FileNotRegular;
    case TFileResult::TooLarge:
        return QString(texts.FileTooLarge).arg(result.size).arg(result.limit);
    case TFileResult::NoReader:
        return texts.FileNoReader;
    }
    return {};
}

QString DescribeDataFileResult(const DataFileResult& result, const TLanguage& texts) {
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
