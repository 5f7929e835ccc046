#include "filetools.h"

#include "comparewindow.h"
#include "desktop.h"
#include "filecommands.h"
#include "filemessage.h"
#include "importpreview.h"

#include "editors/editorhost.h"
#include "i18n/currentlanguage.h"
#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "model/backup.h"
#include "model/catalogue.h"
#include "model/channelcsv.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/imagediff.h"

#include <QDir>
#include <QUrl>

namespace {

const QString kCsvFilter = QStringLiteral("Channel List(*.csv)");

} // namespace

FileTools::FileTools(EditorHost& host, Desktop& desktop, QWidget* dialogParent)
    : host_(host), desktop_(desktop), dialogParent_(dialogParent) {}

bool FileTools::translate() const {
    return host_.language().isChosen();
}

void FileTools::showFailure(FileAction action, const QString& path, const DataFileResult& result) {
    ShowMessage(host_.Messages().confirmationTitle,
                DataFileMessage(host_.Messages(), action, path, result), BoxKind::Error);
}

void FileTools::ExportChannels() {
    const QString path = desktop_.SaveFileName(dialogParent_, kCsvFilter);
    if (path.isEmpty()) return;
    const Document& document = host_.document();
    const DataFileResult written = WriteFileAtomically(
        path, ExportChannelCsv(document.image(), document.Model().channelCount).toUtf8());
    if (!written.ok()) showFailure(FileAction::Save, path, written);
}

void FileTools::ImportChannels() {
    const QString path = desktop_.OpenFileName(dialogParent_, kCsvFilter);
    if (path.isEmpty()) return;
    QByteArray csv;
    if (const FileResult read = ReadChannelCsvFile(path, csv); !read.ok()) {
        showFailure(FileAction::Open, path, DataFileResult::Of(read));
        return;
    }
    Document& document = host_.document();
    const ModelIdentity& model = document.Model();
    const BandLimits& band = model.band;
    const CsvImport probe = ImportChannelCsv(document.image(), csv, band, model.channelCount, false,
                                             SuggestedCsvPlacement(csv));
    if (!probe.ok()) {
        // not a channel list: why, in the words of the import
        showFailure(FileAction::Open, path, {DataFileResult::SystemError, probe.error});
        return;
    }
    ImportPreviewDialog preview(document.image(), band, model.channelCount, csv,
                                host_.language().filePath(), translate(), dialogParent_);
    if (desktop_.RunDialog(preview) != QDialog::Accepted) return;
    document.Apply(preview.Import().edit, preview.windowTitle());
}

void FileTools::CompareWith() {
    const QString path = desktop_.OpenFileName(dialogParent_, FileCommands::Filter());
    if (path.isEmpty()) return;
    RadioData other;
    other.model = Catalogue::BuiltIn().FirstModel();
    const DataFileResult opened = OpenDataFile(other, path);
    if (!opened.ok()) {
        showFailure(FileAction::Open, path, opened);
        return;
    }
    CompareWindow window(DiffImages(host_.document().Data(), other), path,
                         host_.language().filePath(), translate(), dialogParent_);
    desktop_.RunDialog(window);
}

void FileTools::OpenBackupFolder() {
    const QString folder = BackupFolder();
    QDir().mkpath(folder);
    // without a file manager the user still learns where the backups are; the answer may
    // come after this object has gone, so the message takes copies
    const QString text = host_.Messages().noFileManager.arg(QDir::toNativeSeparators(folder));
    const QString title = host_.Messages().confirmationTitle;
    const auto noFileManager = [title, text] { ShowMessage(title, text, BoxKind::Warning); };
    if (!desktop_.OpenUrl(QUrl::fromLocalFile(folder), noFileManager)) noFileManager();
}
