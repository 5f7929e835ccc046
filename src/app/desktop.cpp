#include "desktop.h"

#include "link/portlist.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString runFileDialog(QWidget* parent, const QString& filter, QFileDialog::AcceptMode mode,
                      QString& lastDir, const QString& suggested = {}) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // a name typed without extension takes the filter's ("*.dat" gives .dat)
    const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    dialog.setDefaultSuffix(pattern.match(filter).captured(1));
    // data files belong with the user's documents, not in the program's directory
    dialog.setDirectory(lastDir.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : lastDir);
    if (!suggested.isEmpty()) dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastDir = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString Desktop::openFileName(QWidget* parent, const QString& filter) {
    return runFileDialog(parent, filter, QFileDialog::AcceptOpen, lastDir_);
}

QString Desktop::saveFileName(QWidget* parent, const QString& filter, const QString& suggested) {
    return runFileDialog(parent, filter, QFileDialog::AcceptSave, lastDir_, suggested);
}

int Desktop::runDialog(QDialog& dialog) {
    return dialog.exec();
}

bool Desktop::openUrl(const QUrl& url, const std::function<void()>& failedLater) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The toolkit hands the page to xdg-open and forgets it, so a desktop without a
    // browser would show nothing at all. Here xdg-open's exit code tells. It is not waited
    // for: with some browsers it returns only when the browser closes. Nor is it owned by
    // anything that would end it, and the browser with it, when the program exits.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto* process = new QProcess;
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process,
                         [process, failedLater](int code, QProcess::ExitStatus status) {
                             if ((status != QProcess::NormalExit || code != 0) && failedLater)
                                 failedLater();
                             process->deleteLater();
                         });
        process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
        if (process->waitForStarted()) return true;
        delete process;
        return false;
    }
#else
    // Windows hands the page to the browser registered for .html and says at once whether
    // one is there, so nothing can fail later
    Q_UNUSED(failedLater)
#endif
    return QDesktopServices::openUrl(url);
}

QStringList Desktop::presentPorts() {
    return listPresentPorts();
}

QList<PresentPort> Desktop::presentPortDetails() {
    return listPresentPortDetails();
}

bool Desktop::portExists(const QString& portName) {
    return portDeviceExists(portName);
}

QDateTime Desktop::now() {
    return QDateTime::currentDateTime();
}
