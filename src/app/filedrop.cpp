/*
 * Lets a window take a single local .dat file dropped onto it. The constructor makes the window
 * accept drops and sends its events through eventFilter. The filter asks dataFileOf on each drag
 * enter, drag move and drop, and ignores any drag that carries something else. An accepted drop
 * reports its path through dropped, queued so that it runs after the event has been answered.
 */
#include "filedrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDrop::FileDrop(QWidget* window) : QObject(window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString FileDrop::dataFileOf(const QMimeData* data) {
    // Null mime data, no URLs or more than one URL all give an empty string, which the filter
    // reads as a refusal.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    // The suffix comparison ignores case, so "Radio.DAT" passes, while "radio.dat.bak" has the
    // suffix "bak" and is refused.
    if (QFileInfo(path).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) != 0) return {};
    return path;
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (dataFileOf(drag->mimeData()).isEmpty()) {
            drag->ignore();
        } else {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        // True is returned whether the drag is refused or accepted, so the window's own drag
        // handling never sees it.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = dataFileOf(drop->mimeData());
        // A drop that carries no data file is still consumed, but it is never accepted.
        if (path.isEmpty()) return true;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // opening may ask to save first; the file manager must not wait on that answer
        QMetaObject::invokeMethod(
            this, [this, path] { Q_EMIT dropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
