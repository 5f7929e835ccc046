#include "translate.h"
#include "accelerators.h"
#include "plaintext.h"

#include "i18n/inifile.h"
#include "i18n/tag.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The texts a form showed before its first translation, by key, kept on the form: every
// later translation starts from them, so that a key the next language's file lacks shows
// the built-in text again, not the previous language's.
constexpr auto kDesignTexts = "k904DesignTexts";

class WindowTranslator {
public:
    WindowTranslator(const QString& section, TextSource& source, bool withItemLists,
                     QVariantHash& designTexts)
        : section_(section), source_(source), withItemLists_(withItemLists),
          designTexts_(designTexts) {}

    QString text(const QString& key, const QString& current) {
        auto design = designTexts_.find(key);
        if (design == designTexts_.end()) design = designTexts_.insert(key, current);
        return source_.text(section_, key, design->toString());
    }

    void component(QObject* object) {
        const QString name = object->objectName();
        // unnamed objects and the toolkit's own parts ("qt_...") are not components
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) return;
        if (auto* label = qobject_cast<QLabel*>(object)) {
            // a label that holds a picture is an image, and images have no text; a caption
            // is shown as the language file writes it, markup and all
            if (label->pixmap().isNull()) {
                label->setTextFormat(Qt::PlainText);
                label->setText(caption(name, label->text()));
            }
        } else if (auto* menu = qobject_cast<QMenu*>(object)) {
            menu->setTitle(caption(name, menu->title()));
            menu->menuAction()->setStatusTip(hint(name, menu->menuAction()->statusTip()));
        } else if (auto* action = qobject_cast<QAction*>(object)) {
            if (action->isSeparator()) return;
            action->setText(caption(name, action->text()));
            action->setStatusTip(hint(name, action->statusTip()));
        } else if (auto* tool = qobject_cast<QToolButton*>(object)) {
            tool->setText(caption(name, tool->text()));
            // a tool tip already made to show as written is not made so again
            const QString tip = hint(name, tool->toolTip());
            if (tip != tool->toolTip()) tool->setToolTip(plainToolTip(tip));
        } else if (auto* table = qobject_cast<QTableWidget*>(object)) {
            if (tagOf(table) != tag::NotTranslated) headings(name, table);
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            if (withItemLists_ && tagOf(combo) != tag::NotTranslated) entries(name, combo);
        } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
            if (tagOf(group) != tag::NotTranslated) group->setTitle(caption(name, group->title()));
        } else if (auto* list = qobject_cast<QListWidget*>(object)) {
            if (tagOf(list) == tag::NotTranslated) return;
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setText(entry(name, i, list->item(i)->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            // push buttons, check boxes and radio buttons alike
            button->setText(caption(name, button->text()));
        } else if (auto* page = qobject_cast<QWidget*>(object)) {
            tabPage(name, page);
        }
    }

private:
    QString caption(const QString& name, const QString& current) {
        return text(name + QStringLiteral(".Caption"), current);
    }
    QString hint(const QString& name, const QString& current) {
        return text(name + QStringLiteral(".Hint"), current);
    }
    QString entry(const QString& name, int i, const QString& current) {
        return text(name + u'.' + QString::number(i), current);
    }

    // A grid's heading of its n-th data column is entry n, counted from 1: the row
    // numbers take the place of column 0.
    void headings(const QString& name, QTableWidget* table) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem* item = table->horizontalHeaderItem(c);
            if (!item) {
                item =
                    new QTableWidgetItem(table->model()->headerData(c, Qt::Horizontal).toString());
                table->setHorizontalHeaderItem(c, item);
            }
            item->setText(entry(name, c + 1, item->text()));
        }
    }

    void entries(const QString& name, QComboBox* combo) {
        const int selected = combo->currentIndex();
        const int last =
            tagOf(combo) == tag::FirstEntryOnly ? qMin(1, combo->count()) : combo->count();
        for (int i = 0; i < last; ++i)
            combo->setItemText(i, entry(name, i, combo->itemText(i)));
        combo->setCurrentIndex(selected);
    }

    void tabPage(const QString& name, QWidget* page) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs) return;
        const int i = tabs->indexOf(page);
        if (i >= 0) tabs->setTabText(i, caption(name, tabs->tabText(i)));
    }

    QString section_;
    TextSource& source_;
    bool withItemLists_;
    QVariantHash& designTexts_;
};

// Child windows (editor windows in the document area) and dialogs are forms of their
// own; drop-down menus are windows too but belong to the form that owns them.
bool isOwnForm(QObject* object) {
    if (qobject_cast<QMdiSubWindow*>(object)) return true;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() && !qobject_cast<QMenu*>(widget);
}

void walk(QObject* parent, WindowTranslator& translator) {
    for (QObject* child : parent->children()) {
        if (isOwnForm(child)) continue;
        translator.component(child);
        walk(child, translator);
    }
}

} // namespace

void translateForm(QWidget* form, TextSource& source, bool withItemLists) {
    const QString section = form->objectName();
    QVariantHash designTexts = form->property(kDesignTexts).toHash();
    WindowTranslator translator(section, source, withItemLists, designTexts);
    form->setWindowTitle(
        translator.text(section + QStringLiteral(".Caption"), form->windowTitle()));
    walk(form, translator);
    form->setProperty(kDesignTexts, designTexts);
    giveAccelerators(form);
}

void translateForm(QWidget* form, const WindowTexts& texts, bool withItemLists) {
    WindowTextSource source(texts);
    translateForm(form, source, withItemLists);
}

QString translatedCaption(TextSource& source, const QString& section, const QString& name,
                          const QString& current) {
    return source.text(section, name + QStringLiteral(".Caption"), current);
}

QStringList translatedEntries(TextSource& source, const QString& section, const QString& name,
                              QStringList entries) {
    for (int i = 0; i < entries.size(); ++i)
        entries[i] = source.text(section, name + u'.' + QString::number(i), entries[i]);
    return entries;
}

LanguageFileSource::LanguageFileSource(const QString& languageFile) : file_(languageFile) {}

QString LanguageFileSource::text(const QString& section, const QString& key,
                                 const QString& current) {
    return file_.readString(section, key, current);
}

void translateForm(QWidget* form, const QString& languageFile, bool withItemLists) {
    LanguageFileSource source(languageFile);
    translateForm(form, source, withItemLists);
}
