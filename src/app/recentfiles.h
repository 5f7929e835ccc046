#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class Language;

// File > Recent Files: the data files last opened or saved, newest first, at most
// `limit`. Choosing one that has gone since (moved, deleted, on a drive no longer there)
// says so and takes it off the list instead of failing in the Open command.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    // Puts the submenu "nRecent" into `fileMenu` before `before`.
    RecentFiles(QMenu* fileMenu, QAction* before, const QStringList& files, int limit,
                const Language& messages, QObject* parent = nullptr);

    // Moves `path` to the top, adding it when new.
    void Add(const QString& path);
    const QStringList& Files() const { return files_; }
    QMenu* Menu() const { return menu_; }

Q_SIGNALS:
    // A listed file that is still there was chosen.
    void openRequested(const QString& path);

private:
    void Choose(const QString& path);
    void Rebuild();

    QMenu* menu_;
    QStringList files_;
    int limit_;
    const Language& messages_;
};
