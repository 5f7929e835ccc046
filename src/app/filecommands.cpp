/*
 * Carries out New, Open, Save and Save As on the application state's document, asking the user
 * through the Desktop's dialogs and showing failures in message boxes. Every command that replaces
 * the document runs offerSave first and stops when it returns false. Save and saveAs both end in
 * saveTo, which writes with the desktop clock's time and reports a failure with the file's path.
 */
#include "filecommands.h"
#include "suggestedname.h"

#include "applicationstate.h"
#include "desktop.h"
#include "filemessage.h"

#include "i18nui/msgbox.h"
#include "model/datafile.h"

#include <QDir>
#include <QFileInfo>

FileCommands::FileCommands(ApplicationState& state, Desktop& desktop, QWidget* dialogParent)
    : state_(state), desktop_(desktop), dialogParent_(dialogParent) {}

QString FileCommands::filter() {
    return QStringLiteral("Data File(*.dat)");
}

QString FileCommands::withDataExtension(const QString& path) {
    // Example: "a" gives "a.dat", and "a." gives "a.dat" rather than "a..dat"; "a.txt" and the
    // empty string come back unchanged.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path.endsWith(u'.') ? path + QStringLiteral("dat") : path + QStringLiteral(".dat");
}

const QString& FileCommands::fileName() const {
    return state_.document.fileName();
}

bool FileCommands::offerSave() {
    if (!state_.document.isModified()) return true;
    // Yes goes on only when the save wrote the file, and No goes on without saving; Cancel, or any
    // other answer, stops.
    switch (showMessage(state_.language.messages(), state_.language.messages().saveChanges,
                        BoxKind::QuestionCancel)) {
    case Answer::Yes:
        return save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::showFailure(const QString& path, const DataFileResult& result, bool saving) {
    const FileAction action = saving ? FileAction::Save : FileAction::Open;
    showMessage(state_.language.messages(),
                dataFileMessage(state_.language.messages(), action, path, result), BoxKind::Error);
}

bool FileCommands::newDocument() {
    if (!offerSave()) return false;
    state_.document.newImage(desktop_.now());
    return true;
}

bool FileCommands::newDocument(const QString& modelCode, quint8 bandCode) {
    if (!offerSave()) return false;
    state_.document.newImage(desktop_.now(), modelCode, bandCode);
    return true;
}

void FileCommands::open() {
    if (!offerSave()) return;
    const QString path = desktop_.openFileName(dialogParent_, filter());
    // A cancelled dialog gives an empty path, so nothing is loaded, although the save offer may
    // already have written the file.
    if (!path.isEmpty()) load(path);
}

bool FileCommands::openFile(const QString& path) {
    // && stops at a refused offer, so nothing is loaded.
    return offerSave() && load(path);
}

bool FileCommands::load(const QString& path) {
    const DataFileResult result = state_.document.open(path);
    if (!result.ok()) showFailure(path, result, false);
    return result.ok();
}

bool FileCommands::saveTo(const QString& target) {
    // An empty target comes from a cancelled save dialog and returns false without a message.
    if (target.isEmpty()) return false;
    const DataFileResult result = state_.document.save(target, desktop_.now());
    if (!result.ok()) showFailure(target, result, true);
    return result.ok();
}

bool FileCommands::save() {
    const QString& current = fileName();
    if (!current.isEmpty()) return saveTo(current);
    return saveAs();
}

bool FileCommands::saveAs() {
    // the document keeps its file until the new one is written
    const QString suggested =
        suggestedFileName(state_.document, desktop_.now(), QStringLiteral(".dat"));
    // withDataExtension leaves an empty name empty, so a cancelled dialog reaches saveTo as a
    // silent false.
    return saveTo(withDataExtension(desktop_.saveFileName(dialogParent_, filter(), suggested)));
}
