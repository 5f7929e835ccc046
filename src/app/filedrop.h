#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

// Lets the user drop a data file from the file manager onto a window. Only a single local
// file ending in ".dat" is taken; anything else is refused while it is dragged, so the
// pointer shows that it will not be taken.
class FileDrop : public QObject {
    Q_OBJECT
public:
    explicit FileDrop(QWidget* window);

    // The data file a drag carries; empty when it carries anything else.
    static QString dataFileOf(const QMimeData* data);

Q_SIGNALS:
    void dropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
