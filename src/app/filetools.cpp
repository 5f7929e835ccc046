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

TFileTools::TFileTools(TEditorHost& host, TDesktop& desktop, QWidget* dialogParent)
    : host_(host), desktop_(desktop), dialogParent_(dialogParent) {}

bool TFileTools::translate() const {
    return host_.Translating();
}

void TFileTools::showFailure(TFileAction action, const QString& path,
                             const DataFileResult& result) {
    ShowMessage(host_.Messages().Confirmation,
                DataFileMessage(host_.Messages(), action, path, result), msgbox::Information);
}

void TFileTools::ExportChannels() {
    const QString path = desktop_.SaveFileName(dialogParent_, kCsvFilter);
    if (path.isEmpty()) return;
    const TDocument& document = host_.Document();
    const DataFileResult written = WriteFileAtomically(
        path, ExportChannelCsv(document.image(), document.Model().channelCount).toUtf8());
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
    const TModelIdentity& model = document.Model();
    const BandLimits band{model.bandLower, model.bandUpper};
    const TCsvImport probe =
        ImportChannelCsv(document.image(), csv, band, model.channelCount, false);
    if (!probe.ok()) {
        // not a channel list: why, in the words of the import
        showFailure(TFileAction::Open, path, {DataFileResult::SystemError, probe.error});
        return;
    }
    TImportPreviewDialog preview(document.image(), band, model.channelCount, csv, host_.LanguageFile(),
                            translate(), dialogParent_);
    if (desktop_.RunDialog(preview) != QDialog::Accepted) return;
    document.Apply(preview.Import().edit, preview.windowTitle());
}

void TFileTools::CompareWith() {
    const QString path = desktop_.OpenFileName(dialogParent_, TFileCommands::Filter());
    if (path.isEmpty()) return;
    TRadioData other;
    other.model = TCatalogue::BuiltIn().FirstModel();
    const DataFileResult opened = OpenDataFile(other, path);
    if (!opened.ok()) {
        showFailure(TFileAction::Open, path, opened);
        return;
    }
    TCompareWindow window(DiffImages(host_.Document().Data(), other), path, host_.LanguageFile(), translate(),
                     dialogParent_);
    desktop_.RunDialog(window);
}

void TFileTools::OpenBackupFolder() {
    const QString folder = BackupFolder();
    QDir().mkpath(folder);
    desktop_.OpenUrl(QUrl::fromLocalFile(folder));
}
