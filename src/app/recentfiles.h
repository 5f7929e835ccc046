#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class ApplicationSettings;
class CurrentLanguage;

// File > Recent Files: a view of the settings' recent files, rebuilt whenever they change.
// Choosing one that has gone since (moved, deleted, on a drive no longer there) says so and
// takes it off the list instead of failing in the Open command.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    // Puts the submenu "nRecent" into `fileMenu` before `before`.
    RecentFiles(QMenu* fileMenu, QAction* before, ApplicationSettings& settings,
                const CurrentLanguage& language, QObject* parent = nullptr);

    const QStringList& files() const;
    QMenu* menu() const { return menu_; }

Q_SIGNALS:
    // A listed file that is still there was chosen.
    void openRequested(const QString& path);

private:
    void choose(const QString& path);
    void rebuild();

    QMenu* menu_;
    ApplicationSettings& settings_;
    const CurrentLanguage& language_;
};
