/*
 * Holds the machinery shared by the settings windows: controls built from table rows, bindings
 * that store each selector or check box change as one named document edit, and reloads. Three
 * flags order the traffic. loading_ silences the control signals while load fills them. storing_
 * stops bytesChanged from reloading during the window's own edit. shown_ defers translation to the
 * first showEvent. A reload follows each show, each document replacement, each language change
 * after the first showing, and any byte change that overlaps a watched range.
 */
#include "settingswindow.h"

#include "editorhost.h"

#include "i18n/accelerator.h"
#include "i18n/currentlanguage.h"
#include "i18n/tag.h"
#include "i18nui/translate.h"
#include "model/catalogue.h"
#include "model/document.h"
#include "model/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

SettingsWindow::SettingsWindow(EditorHost& host, const char* section)
    : SettingsWindow(host, section, findSettingsWindow(QLatin1String(section))->caption) {}

SettingsWindow::SettingsWindow(EditorHost& host, const char* objectName, const char* caption)
    : EditorWindow(host) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QLatin1String(caption));
    connect(&host_.document(), &Document::bytesChanged, this, &SettingsWindow::bytesChanged);
    // New, Open, a read and another model keep the window open: it shows the new image
    connect(&host_.document(), &Document::replaced, this, &SettingsWindow::load);
    connect(&host_.language(), &CurrentLanguage::changed, this, [this] {
        if (!shown_) return; // the first showing translates
        // Translates before reloading, so selectors are refilled with translated entries before
        // load sets their indexes.
        retranslate();
        load();
    });
}

QLabel* SettingsWindow::addLabel(const char* name, const char* text) {
    return addLabel(QLatin1String(name), QString::fromUtf8(text));
}

QLabel* SettingsWindow::addLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

std::vector<SettingsWindow::SettingRow> SettingsWindow::addSettings(const char* group) {
    std::vector<SettingRow> rows;
    for (const Setting* s : settingsShownIn(qPrintable(objectName()), group)) {
        SettingRow row{s, nullptr, nullptr};
        // A check box carries its own text, so its row has no label; every other kind gets a label
        // that is the buddy of its control.
        if (s->shown.kind == SettingControl::CheckBox) {
            row.control = addCheckBox(*s);
        } else {
            row.label = addLabel(settingLabelName(*s), QString::fromUtf8(s->shown.labelText));
            row.control = s->shown.kind == SettingControl::Selector ? addSelector(*s, row.label)
                                                                    : addOwnControl(*s, row.label);
            row.label->setBuddy(row.control);
        }
        // Such a row is kept both in the returned rows and in optionalRows_, so showOptionalRows
        // can show or hide it again on every load.
        if (s->shown.whenReceiveInhibitShown) optionalRows_.push_back(row);
        rows.push_back(row);
    }
    // hidden before the window takes its size, so that no empty row is left
    showOptionalRows();
    return rows;
}

const SettingsWindow::SettingRow& SettingsWindow::rowOf(const std::vector<SettingRow>& rows,
                                                        const char* setting) {
    // The result is dereferenced unchecked, so the setting's name must be among the rows.
    return *std::find_if(rows.begin(), rows.end(), [&](const SettingRow& row) {
        return row.setting->name == QLatin1String(setting);
    });
}

QWidget* SettingsWindow::addOwnControl(const Setting& s, QLabel* label) {
    Q_UNUSED(label);
    // Reached for a setting that is neither a selector nor a check box in a window that does not
    // override this; qFatal ends the program.
    qFatal("%s: no control for setting %s", qPrintable(objectName()), qPrintable(s.name));
    return nullptr;
}

QComboBox* SettingsWindow::addSelector(const Setting& s, QLabel* label) {
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(s.shown.control));
    box->addItems(s.items);
    // how the translation step treats the entries: numbers stay, "Off" alone is a word, and
    // a list of the window's own (the keys' functions) is translated here
    const bool ownList = s.shown.words && qstrcmp(s.shown.words, s.shown.control) != 0;
    if (s.shown.itemWords == ItemWords::None || ownList)
        setTag(box, tag::NotTranslated);
    else if (s.shown.itemWords == ItemWords::FirstOnly)
        setTag(box, tag::FirstEntryOnly);
    // The binding keeps the label so that each stored change names its undo step after it.
    bind({&s, box, nullptr, label});
    return box;
}

QCheckBox* SettingsWindow::addCheckBox(const Setting& s) {
    auto* box = new QCheckBox(QString::fromUtf8(s.shown.labelText), this);
    box->setObjectName(QLatin1String(s.shown.control));
    bind({&s, nullptr, box, nullptr});
    return box;
}

void SettingsWindow::showOptionalRows() {
    // Read from the catalogue each time, so the rows follow its current answer on every load.
    const bool shown = host_.catalogue().receiveInhibitShown();
    for (const SettingRow& row : optionalRows_) {
        if (row.label) row.label->setVisible(shown);
        row.control->setVisible(shown);
    }
}

void SettingsWindow::bind(const Bound& b) {
    bound_.push_back(b);
    // A bound setting is watched one byte at its address, so an undo touching that byte reloads
    // the window.
    watch(b.setting->address, 1);
    if (b.selector) {
        // The lambda keeps its own copy of the binding, since bound_ may reallocate as more
        // settings are bound.
        connect(b.selector, &QComboBox::currentIndexChanged, this, [this, b](int index) {
            if (!loading_) storeBound(b, index);
        });
    } else {
        connect(b.check, &QCheckBox::toggled, this, [this, b](bool on) {
            if (!loading_) storeBound(b, on ? 1 : 0);
        });
    }
}

void SettingsWindow::layOut(QLayout* controls) {
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, [this] {
        // the frame in the document area is the window the user sees
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            this->close();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(controls);
    // The stretch takes the spare height, so the Close button stays at the bottom of the window.
    layout->addStretch(1);
    layout->addLayout(buttons);
}

QGridLayout* SettingsWindow::newGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(1, 150);
    // Column 0 holds the labels and column 1 the controls, which take any spare width.
    grid->setColumnStretch(1, 1);
    return grid;
}

void SettingsWindow::addRow(QGridLayout* grid, QLabel* label, QWidget* control) {
    const int row = grid->rowCount();
    if (label) grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

void SettingsWindow::addRows(QGridLayout* grid, const std::vector<SettingRow>& rows) {
    for (const SettingRow& row : rows)
        addRow(grid, row.label, row.control);
}

void SettingsWindow::watch(int address, int size) {
    // Ranges may overlap or repeat; bytesChanged reloads once, on the first match.
    watched_.push_back({address, size});
}

void SettingsWindow::load() {
    // Set first so that every setText, setChecked and setCurrentIndex below counts as loading, not
    // as a change by the user.
    loading_ = true;
    showOptionalRows();
    loadFields();
    const RadioData& data = host_.document().data();
    for (const Bound& b : bound_) {
        // settingIndex gives the row's value as an index; for a check box only 1 means ticked, and
        // any other value clears it.
        const int index = settingIndex(data, *b.setting);
        if (b.selector)
            b.selector->setCurrentIndex(index);
        else
            b.check->setChecked(index == 1);
    }
    // loaded runs before the guard drops, so any control it changes stores nothing.
    loaded();
    loading_ = false;
}

void SettingsWindow::storeBound(const Bound& b, int index) {
    // The undo step is named after the label, or after the check box's own text when there is no
    // label.
    const QString what = b.label ? b.label->text() : b.check->text();
    store(storeSettingIndex(host_.document().data(), *b.setting, index), what);
}

void SettingsWindow::store(const ImageEdit& edit, const QString& what) {
    // the controls already show what is being stored; reloading them now would move the
    // cursor of a field being typed in
    storing_ = true;
    host_.document().apply(edit, withoutAccelerator(what));
    storing_ = false;
}

void SettingsWindow::bytesChanged(int address, int size) {
    if (storing_) return;
    for (const Range& r : watched_) {
        // A half-open overlap test: a change at 10 of size 2 covers bytes 10 and 11, so it hits a
        // range at 11 of size 1 but not one at 12.
        if (address < r.address + r.size && r.address < address + size) {
            load();
            return;
        }
    }
}

void SettingsWindow::translate(TextSource& source) {
    translateForm(this, source, true);
    translateOwnLists(source);
    translateTexts(source);
}

void SettingsWindow::translateOwnLists(TextSource& source) {
    // The guard's previous value is restored afterwards, so a call made while loading leaves the
    // guard set.
    const bool wasLoading = loading_;
    loading_ = true; // refilling a selector is no choice of the user's
    for (const Bound& b : bound_) {
        const Setting& s = *b.setting;
        // Skips check boxes, boxes without a word list, and boxes whose words are their control's
        // own name, which the form translation covers.
        if (!b.selector || !s.shown.words || qstrcmp(s.shown.words, s.shown.control) == 0) continue;
        // The index is kept across the refill because clear resets it, so the same choice stays
        // selected.
        const int index = b.selector->currentIndex();
        b.selector->clear();
        b.selector->addItems(
            translatedEntries(source, objectName(), QLatin1String(s.shown.words), s.items));
        b.selector->setCurrentIndex(index);
    }
    loading_ = wasLoading;
}

void SettingsWindow::retranslate() {
    // the built-in texts stay untouched until a language is chosen
    const CurrentLanguage& language = host_.language();
    // Once translated_ is set, every later call translates, whether or not a language is chosen.
    if (!language.isChosen() && !translated_) return;
    translated_ = true;
    WindowTextSource source(language.texts());
    translate(source);
}

void SettingsWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        // Only the first showing translates here; later language changes arrive through the
        // changed signal.
        shown_ = true;
        retranslate();
    }
    // Each showing reloads, so a window shown again displays the current image.
    load();
    EditorWindow::showEvent(event);
}
