#pragma once

#include <QString>

class QWidget;
struct DataFileResult;
enum class FileAction;
class Desktop;
class EditorHost;

// The File menu's commands around the document that neither replace nor save it: channel
// lists in and out, comparing with a data file, and the folder of read backups.
class FileTools {
public:
    FileTools(EditorHost& host, Desktop& desktop, QWidget* dialogParent);

    // Writes the channels in use to a CSV channel list the user names.
    void exportChannels();
    // Reads a CSV channel list, shows what it would do and, on Import, changes the
    // channels as one undo step.
    void importChannels();
    // Lists what differs between the document and a data file the user picks.
    void compareWith();
    // Opens the folder where every read is kept, making it when there is none yet.
    void openBackupFolder();

private:
    void showFailure(FileAction action, const QString& path, const DataFileResult& result);

    EditorHost& host_;
    Desktop& desktop_;
    QWidget* dialogParent_;
};
