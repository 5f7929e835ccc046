#include "filecommands.h"

#include "applicationstate.h"
#include "desktop.h"
#include "filemessage.h"

#include "i18nui/msgbox.h"
#include "model/datafile.h"

#include <QDir>
#include <QFileInfo>

TFileCommands::TFileCommands(TApplicationState& state, TDesktop& desktop, QWidget* dialogParent)
    : state_(state), desktop_(desktop), dialogParent_(dialogParent) {}

QString TFileCommands::Filter() {
    return QStringLiteral("Data File(*.dat)");
}

QString TFileCommands::WithDataExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path.endsWith(u'.') ? path + QStringLiteral("dat") : path + QStringLiteral(".dat");
}

const QString& TFileCommands::FileName() const {
    return state_.Document.FileName();
}

bool TFileCommands::OfferSave() {
    if (!state_.Document.IsModified()) return true;
    switch (ShowMessage(state_.Messages.Confirmation, state_.Messages.SaveProgram,
                        msgbox::QuestionCancel)) {
    case msgbox::Yes:
        return Save();
    case msgbox::No:
        return true;
    default:
        return false;
    }
}

void TFileCommands::ShowFailure(const QString& path, const DataFileResult& result, bool saving) {
    const TFileAction action = saving ? TFileAction::Save : TFileAction::Open;
    ShowMessage(state_.Messages.Confirmation,
                DataFileMessage(state_.Messages, action, path, result), msgbox::Information);
}

bool TFileCommands::New() {
    if (!OfferSave()) return false;
    state_.Document.NewImage(desktop_.Now());
    return true;
}

bool TFileCommands::New(const QString& modelCode, quint8 bandCode) {
    if (!OfferSave()) return false;
    state_.Document.NewImage(desktop_.Now(), modelCode, bandCode);
    return true;
}

void TFileCommands::Open() {
    if (!OfferSave()) return;
    const QString path = desktop_.OpenFileName(dialogParent_, Filter());
    if (!path.isEmpty()) Load(path);
}

bool TFileCommands::OpenFile(const QString& path) {
    return OfferSave() && Load(path);
}

bool TFileCommands::Load(const QString& path) {
    const DataFileResult result = state_.Document.Open(path);
    if (!result.ok()) ShowFailure(path, result, false);
    return result.ok();
}

bool TFileCommands::SaveTo(const QString& target) {
    if (target.isEmpty()) return false;
    const DataFileResult result = state_.Document.Save(target, desktop_.Now());
    if (!result.ok()) ShowFailure(target, result, true);
    return result.ok();
}

bool TFileCommands::Save() {
    const QString& current = FileName();
    if (!current.isEmpty()) return SaveTo(current);
    return SaveAs();
}

bool TFileCommands::SaveAs() {
    // the document keeps its file until the new one is written
    return SaveTo(WithDataExtension(desktop_.SaveFileName(dialogParent_, Filter())));
}
