#pragma once

#include <QString>

class QWidget;
struct DataFileResult;
class Desktop;
class ApplicationState;

// New, Open, Save and Save As over the document. The views follow the document's own
// signals; these commands only talk to the user and the file system.
class FileCommands {
public:
    FileCommands(ApplicationState& state, Desktop& desktop, QWidget* dialogParent);

    // Offers to save unsaved edits, then starts a new image of the current model. False
    // when the user stopped it (Cancel, or chose to save and nothing was saved).
    bool newDocument();
    // The same for another model and band: nothing changes, the model included, unless
    // the unsaved edits were saved or given up.
    bool newDocument(const QString& modelCode, quint8 bandCode);
    // Offers to save unsaved edits, then reads a data file. A file that cannot be opened,
    // or is not a data file of a known model, changes nothing at all: image, model, band,
    // the file name and the modified state stay as they were.
    void open();
    // Open without the file dialog, for a file named on the command line, dropped on the
    // window or chosen from the recent files: the same save offer, checks and messages.
    // False when the file was not taken.
    bool openFile(const QString& path);
    // Writes the current file, or asks for a name first. The name becomes the document's
    // only once the file is written. False when nothing was written.
    bool save();
    // Saves under a name the user chooses. The document keeps its file name (and the title
    // its path) unless the file was written under the new name.
    bool saveAs();

    // Before the document is replaced or the program ends: when there are unsaved edits,
    // asks "SaveProgram" with Yes, No and Cancel. True when the caller may go on: the
    // edits were saved, or the user gave them up with No.
    bool offerSave();

    const QString& fileName() const;

    // The file dialogs' filter.
    static QString filter();
    // A name typed without extension gets ".dat".
    static QString withDataExtension(const QString& path);

private:
    bool saveTo(const QString& target);
    bool load(const QString& path);
    // The file's name and what went wrong: the system's own words for a file error.
    void showFailure(const QString& path, const DataFileResult& result, bool saving);

    ApplicationState& state_;
    Desktop& desktop_;
    QWidget* dialogParent_;
};
