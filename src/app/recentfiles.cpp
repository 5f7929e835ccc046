/*
 * Keeps the Recent Files submenu in step with the settings' list. The constructor inserts the menu
 * and connects the settings' change signal to rebuild(), which recreates one numbered action per
 * path. Choosing an entry emits openRequested when the path is still a file. Otherwise the path is
 * removed from the settings, whose change signal rebuilds the menu, and a warning names the
 * missing file.
 */
#include "recentfiles.h"

#include "applicationsettings.h"

#include "i18n/currentlanguage.h"
#include "i18nui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentFiles::RecentFiles(QMenu* fileMenu, QAction* before, ApplicationSettings& settings,
                         const CurrentLanguage& language, QObject* parent)
    : QObject(parent), settings_(settings), language_(language) {
    // owned by the window, so that the language files translate it as "nRecent"
    menu_ = new QMenu(QStringLiteral("Recent &Files"), fileMenu->parentWidget());
    menu_->setObjectName(QStringLiteral("nRecent"));
    fileMenu->insertMenu(before, menu_);
    connect(&settings_, &ApplicationSettings::recentFilesChanged, this, &RecentFiles::rebuild);
    rebuild();
}

const QStringList& RecentFiles::files() const {
    return settings_.recentFiles();
}

void RecentFiles::choose(const QString& path) {
    if (QFileInfo(path).isFile()) {
        Q_EMIT openRequested(path);
        return;
    }
    settings_.removeRecentFile(path);
    const Language& messages = language_.messages();
    showMessage(messages, QString(messages.recentFileGone).arg(QDir::toNativeSeparators(path)),
                BoxKind::Warning);
}

void RecentFiles::rebuild() {
    menu_->clear();
    const QStringList& files = settings_.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // "&" would underline the next letter; "&&" shows one
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(u'&', QStringLiteral("&&"));
        // Entries are numbered from 1, and the digit is the entry's shortcut key: the third path
        // shows as "&3 C:\Data\a&&b.dat".
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    // An empty list leaves the submenu greyed out rather than open and empty.
    menu_->menuAction()->setEnabled(!files.isEmpty());
}
