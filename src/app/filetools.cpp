#include "filetools.h"

#include "comparewindow.h"
#include "desktop.h"
#include "filecommands.h"
#include "filemessage.h"
#include "importpreview.h"

#include "editors/editorhost.h"
#include "i18n/language.h"
#include "i18nui/msgbox.h"
#include "model/backup.h"
#include "model/channelcsv.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/imagediff.h"

#include <QDir>
#include <QUrl>

namespace {

const QString kCsvFilter = QStringLiteral("Channel List(*.csv)");

} // namespace

TFileTools::TFileTools(TEditorHost& host, TDesktop& desktop, QWidget* dialogParent)
    : host_(host), desktop_(desktop), dialogParent_(dialogParent) {}

bool TFileTools::translate() const {
    return host_.Core().All.LanguageIndex > 0;
}

void TFileTools::showFailure(TFileAction action, const QString& path,
                             const DataFileResult& result) {
    ShowMessage(host_.Messages().Confirmation,
                DataFileMessage(host_.Messages(), action, path, result), msgbox::Information);
}

void TFileTools::ExportChannels() {
    const QString path = desktop_.SaveFileName(dialogParent_, kCsvFilter);
    if (path.isEmpty()) return;
    const TALL& all = host_.Core().All;
    const DataFileResult written =
        WriteFileAtomically(path, ExportChannelCsv(all.image, all.ChannelCount).toUtf8());
    if (!written.ok()) showFailure(TFileAction::Save, path, written);
}

void TFileTools::ImportChannels() {
    const QString path = desktop_.OpenFileName(dialogParent_, kCsvFilter);
    if (path.isEmpty()) return;
    QByteArray csv;
    if (const TFileResult read = ReadChannelCsvFile(path, csv); !read.ok()) {
        showFailure(TFileAction::Open, path, DataFileResult::Of(read));
        return;
    }
    TDocument& document = host_.Document();
    const TALL& all = document.Core().All;
    const BandLimits band{all.BandLower, all.BandUpper};
    const TCsvImport probe = ImportChannelCsv(document.image(), csv, band, all.ChannelCount, false);
    if (!probe.ok()) {
        // not a channel list: why, in the words of the import
        showFailure(TFileAction::Open, path, {DataFileResult::SystemError, probe.error});
        return;
    }
    TfImportPreview preview(document.image(), band, all.ChannelCount, csv, host_.LanguageFile(),
                            translate(), dialogParent_);
    if (desktop_.RunDialog(preview) != QDialog::Accepted) return;
    document.Apply(preview.Import().edit, preview.windowTitle());
}

void TFileTools::CompareWith() {
    const QString path = desktop_.OpenFileName(dialogParent_, TFileCommands::Filter());
    if (path.isEmpty()) return;
    TCore other;
    other.StartUp(host_.Core().All.ProgramDir);
    other.ApplyFirstModel();
    const DataFileResult opened = OpenDataFile(other, path);
    if (!opened.ok()) {
        showFailure(TFileAction::Open, path, opened);
        return;
    }
    TfCompare window(DiffImages(host_.Core(), other), path, host_.LanguageFile(), translate(),
                     dialogParent_);
    desktop_.RunDialog(window);
}

void TFileTools::OpenBackupFolder() {
    const QString folder = BackupFolder();
    QDir().mkpath(folder);
    desktop_.OpenUrl(QUrl::fromLocalFile(folder));
}
