#include "filecommands.h"

#include "desktop.h"
#include "filemessage.h"
#include "maindb.h"

#include "i18nui/msgbox.h"
#include "model/datafile.h"

#include <QDir>
#include <QFileInfo>

TFileCommands::TFileCommands(TMaindb& db, TDesktop& desktop, QWidget* dialogParent)
    : db_(db), desktop_(desktop), dialogParent_(dialogParent) {}

QString TFileCommands::Filter() {
    return QStringLiteral("Data File(*.dat)");
}

QString TFileCommands::WithDataExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path.endsWith(u'.') ? path + QStringLiteral("dat") : path + QStringLiteral(".dat");
}

const QString& TFileCommands::FileName() const {
    return db_.Document.FileName();
}

bool TFileCommands::OfferSave() {
    if (!db_.Document.IsModified()) return true;
    switch (
        ShowMessage(db_.Messages.Confirmation, db_.Messages.SaveProgram, msgbox::QuestionCancel)) {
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
    ShowMessage(db_.Messages.Confirmation, DataFileMessage(db_.Messages, action, path, result),
                msgbox::Information);
}

bool TFileCommands::New() {
    if (!OfferSave()) return false;
    db_.Document.NewImage(desktop_.Now());
    return true;
}

bool TFileCommands::New(const QString& modelCode, quint8 bandCode) {
    if (!OfferSave()) return false;
    db_.Document.NewImage(desktop_.Now(), modelCode, bandCode);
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
    const DataFileResult result = db_.Document.Open(path);
    if (!result.ok()) ShowFailure(path, result, false);
    return result.ok();
}

bool TFileCommands::SaveTo(const QString& target) {
    if (target.isEmpty()) return false;
    const DataFileResult result = db_.Document.Save(target, desktop_.Now());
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
