#include "recentfiles.h"

#include "i18n/language.h"
#include "i18nui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentFiles::RecentFiles(QMenu* fileMenu, QAction* before, const QStringList& files, int limit,
                         const Language& messages, QObject* parent)
    : QObject(parent), files_(files.mid(0, limit)), limit_(limit), messages_(messages) {
    // owned by the window, so that the language files translate it as "nRecent"
    menu_ = new QMenu(QStringLiteral("Recent &Files"), fileMenu->parentWidget());
    menu_->setObjectName(QStringLiteral("nRecent"));
    fileMenu->insertMenu(before, menu_);
    Rebuild();
}

void RecentFiles::Add(const QString& path) {
    if (path.isEmpty() || (!files_.isEmpty() && files_.first() == path)) return;
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > limit_)
        files_.removeLast();
    Rebuild();
}

void RecentFiles::Choose(const QString& path) {
    if (QFileInfo(path).isFile()) {
        Q_EMIT openRequested(path);
        return;
    }
    files_.removeAll(path);
    Rebuild();
    ShowMessage(messages_.confirmationTitle,
                QString(messages_.recentFileGone).arg(QDir::toNativeSeparators(path)),
                BoxKind::Warning);
}

void RecentFiles::Rebuild() {
    menu_->clear();
    for (int i = 0; i < files_.size(); ++i) {
        const QString path = files_[i];
        // "&" would underline the next letter; "&&" shows one
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(action, &QAction::triggered, this, [this, path] { Choose(path); });
    }
    menu_->menuAction()->setEnabled(!files_.isEmpty());
}
