/*
 * Runs the File menu's side commands. Each one starts from a file dialog of the Desktop and stops
 * without a word when the user cancels, which gives an empty path. Reading, writing and parsing
 * failures all go through showFailure, which turns a DataFileResult into the language's error box.
 * Import first probes the CSV with the suggested placement and with removal off. Only a list that
 * parses reaches the preview dialog, and the edit it accepts is applied to the document under the
 * dialog's title.
 */
#include "filetools.h"
#include "suggestedname.h"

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

void FileTools::showFailure(FileAction action, const QString& path, const DataFileResult& result) {
    showMessage(host_.messages(), dataFileMessage(host_.messages(), action, path, result),
                BoxKind::Error);
}

void FileTools::exportChannels() {
    // The proposed name is built from the document and the desktop's current time, with a .csv
    // ending.
    const QString path = desktop_.saveFileName(
        dialogParent_, kCsvFilter,
        suggestedFileName(host_.document(), desktop_.now(), QStringLiteral(".csv")));
    if (path.isEmpty()) return;
    const Document& document = host_.document();
    // The CSV text is encoded as UTF-8 before it is written, and a failed write is reported as a
    // Save failure naming the chosen path.
    const DataFileResult written = writeFileAtomically(
        path, exportChannelCsv(document.image(), document.model().channelCount).toUtf8());
    if (!written.ok()) showFailure(FileAction::Save, path, written);
}

void FileTools::importChannels() {
    const QString path = desktop_.openFileName(dialogParent_, kCsvFilter);
    if (path.isEmpty()) return;
    QByteArray csv;
    // The FileResult is wrapped by DataFileResult::of, so the same message builder reports a file
    // that cannot be read.
    if (const FileResult read = readChannelCsvFile(path, csv); !read.ok()) {
        showFailure(FileAction::Open, path, DataFileResult::of(read));
        return;
    }
    Document& document = host_.document();
    const ModelIdentity& model = document.model();
    const BandLimits& band = model.band;
    // The probe runs with removal off and with the placement the list suggests, so a list that
    // cannot be taken is refused before any dialog opens; its error text becomes the reason.
    const CsvImport probe = importChannelCsv(document.image(), csv, band, model.channelCount, false,
                                             suggestedCsvPlacement(csv));
    if (!probe.ok()) {
        // not a channel list: why, in the words of the import
        showFailure(FileAction::Open, path, {DataFileResult::SystemError, probe.error});
        return;
    }
    ImportPreviewDialog preview(document.image(), band, model.channelCount, csv,
                                host_.language().texts(), dialogParent_);
    if (desktop_.runDialog(preview) != QDialog::Accepted) return;
    // The edit applied is the one the dialog computed last, so the boxes the user left set decide
    // what changes.
    document.apply(preview.import().edit, preview.windowTitle());
}

void FileTools::compareWith() {
    const QString path = desktop_.openFileName(dialogParent_, FileCommands::filter());
    if (path.isEmpty()) return;
    RadioData other;
    // The record starts from the catalogue's first model before openDataFile reads the chosen file
    // into it.
    other.model = Catalogue::builtIn().firstModel();
    const DataFileResult opened = openDataFile(other, path);
    if (!opened.ok()) {
        showFailure(FileAction::Open, path, opened);
        return;
    }
    CompareWindow window(diffImages(host_.document().data(), other), path, host_.language().texts(),
                         dialogParent_);
    // The compare window is only shown; its result is not used.
    desktop_.runDialog(window);
}

void FileTools::openBackupFolder() {
    const QString folder = backupFolder();
    // The folder is made before it is opened, so it exists even before any backup has been
    // written.
    QDir().mkpath(folder);
    // without a file manager the user still learns where the backups are; the answer may
    // come after this object has gone, so the message takes copies
    const QString text = host_.messages().noFileManager.arg(QDir::toNativeSeparators(folder));
    const QString title = boxTitle(host_.messages(), BoxKind::Warning);
    const auto noFileManager = [title, text] { showMessage(title, text, BoxKind::Warning); };
    // noFileManager is passed to openUrl, and it is also called straight away when openUrl returns
    // false.
    if (!desktop_.openUrl(QUrl::fromLocalFile(folder), noFileManager)) noFileManager();
}
