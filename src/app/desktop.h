#pragma once

#include "link/portlist.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QUrl;
class QWidget;

// The main window's way to the desktop: the file dialogs, modal dialogs, the browser,
// the serial ports present and the clock. Tests replace it with one that answers at once
// and never blocks.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The file to open or to save to; empty when the user cancels. A name typed without
    // extension comes back with the filter's (".dat", ".pdf"). The save dialog offers
    // `suggested` in the folder last used.
    virtual QString openFileName(QWidget* parent, const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& filter,
                                 const QString& suggested = {});
    // Shows a dialog modally and returns its result.
    virtual int runDialog(QDialog& dialog);
    // Opens a file or page with the program the desktop chooses. False when nothing could
    // be started; `failedLater` runs when the desktop's opener reports afterwards that it
    // found no program for it (xdg-open on a desktop without a browser).
    virtual bool openUrl(const QUrl& url, const std::function<void()>& failedLater = {});
    virtual QStringList presentPorts();
    // The same ports with what the system knows about them, for the port dialog.
    virtual QList<PresentPort> presentPortDetails();
    // Whether a port that is not listed is there all the same (a pseudo-terminal).
    virtual bool portExists(const QString& portName);
    virtual QDateTime now();

    // The folder the file dialogs start in: the one last used, or at start-up the folder
    // of the newest recent file.
    void setLastFolder(const QString& dir) { lastDir_ = dir; }
    const QString& lastFolder() const { return lastDir_; }

private:
    QString lastDir_;
};
