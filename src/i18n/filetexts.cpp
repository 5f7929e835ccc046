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
