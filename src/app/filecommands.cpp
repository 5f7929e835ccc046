#include "filecommands.h"

#include "applicationstate.h"
#include "desktop.h"
#include "filemessage.h"

#include "i18nui/msgbox.h"
#include "model/datafile.h"

#include <QDir>
#include <QFileInfo>

FileCommands::FileCommands(ApplicationState& state, Desktop& desktop, QWidget* dialogParent)
    : state_(state), desktop_(desktop), dialogParent_(dialogParent) {}

QString FileCommands::Filter() {
    return QStringLiteral("Data File(*.dat)");
}

QString FileCommands::WithDataExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path.endsWith(u'.') ? path + QStringLiteral("dat") : path + QStringLiteral(".dat");
}

const QString& FileCommands::FileName() const {
    return state_.document.FileName();
}

bool FileCommands::OfferSave() {
    if (!state_.document.IsModified()) return true;
    switch (ShowMessage(state_.language.messages().confirmationTitle,
                        state_.language.messages().saveChanges, BoxKind::QuestionCancel)) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::ShowFailure(const QString& path, const DataFileResult& result, bool saving) {
    const FileAction action = saving ? FileAction::Save : FileAction::Open;
    ShowMessage(state_.language.messages().confirmationTitle,
                DataFileMessage(state_.language.messages(), action, path, result), BoxKind::Error);
}

bool FileCommands::New() {
    if (!OfferSave()) return false;
    state_.document.NewImage(desktop_.Now());
    return true;
}

bool FileCommands::New(const QString& modelCode, quint8 bandCode) {
    if (!OfferSave()) return false;
    state_.document.NewImage(desktop_.Now(), modelCode, bandCode);
    return true;
}

void FileCommands::Open() {
    if (!OfferSave()) return;
    const QString path = desktop_.OpenFileName(dialogParent_, Filter());
    if (!path.isEmpty()) Load(path);
}

bool FileCommands::OpenFile(const QString& path) {
    return OfferSave() && Load(path);
}

bool FileCommands::Load(const QString& path) {
    const DataFileResult result = state_.document.Open(path);
    if (!result.ok()) ShowFailure(path, result, false);
    return result.ok();
}

bool FileCommands::SaveTo(const QString& target) {
    if (target.isEmpty()) return false;
    const DataFileResult result = state_.document.Save(target, desktop_.Now());
    if (!result.ok()) ShowFailure(target, result, true);
    return result.ok();
}

bool FileCommands::Save() {
    const QString& current = FileName();
    if (!current.isEmpty()) return SaveTo(current);
    return SaveAs();
}

bool FileCommands::SaveAs() {
    // the document keeps its file until the new one is written
    return SaveTo(WithDataExtension(desktop_.SaveFileName(dialogParent_, Filter())));
}
