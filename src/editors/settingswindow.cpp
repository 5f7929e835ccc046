#include "settingswindow.h"

#include "editorhost.h"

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
    : SettingsWindow(host, section, FindSettingsWindow(QLatin1String(section))->caption) {}

SettingsWindow::SettingsWindow(EditorHost& host, const char* objectName, const char* caption)
    : EditorWindow(host) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QLatin1String(caption));
    connect(&host_.document(), &Document::bytesChanged, this, &SettingsWindow::BytesChanged);
    // New, Open, a read and another model keep the window open: it shows the new image
    connect(&host_.document(), &Document::replaced, this, &SettingsWindow::Load);
    connect(&host_.language(), &CurrentLanguage::changed, this, [this] {
        if (!shown_) return; // the first showing translates
        Retranslate();
        Load();
    });
}

QLabel* SettingsWindow::AddLabel(const char* name, const char* text) {
    return AddLabel(QLatin1String(name), QString::fromUtf8(text));
}

QLabel* SettingsWindow::AddLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

std::vector<SettingsWindow::SettingRow> SettingsWindow::AddSettings(const char* group) {
    std::vector<SettingRow> rows;
    for (const Setting* s : SettingsShownIn(qPrintable(objectName()), group)) {
        SettingRow row{s, nullptr, nullptr};
        if (s->shown.kind == SettingControl::CheckBox) {
            row.control = AddCheckBox(*s);
        } else {
            row.label = AddLabel(SettingLabelName(*s), QString::fromUtf8(s->shown.labelText));
            row.control = s->shown.kind == SettingControl::Selector ? AddSelector(*s, row.label)
                                                                     : AddOwnControl(*s, row.label);
            row.label->setBuddy(row.control);
        }
        if (s->shown.whenReceiveInhibitShown) optionalRows_.push_back(row);
        rows.push_back(row);
    }
    // hidden before the window takes its size, so that no empty row is left
    ShowOptionalRows();
    return rows;
}

const SettingsWindow::SettingRow& SettingsWindow::RowOf(const std::vector<SettingRow>& rows,
                                                        const char* setting) {
    return *std::find_if(rows.begin(), rows.end(), [&](const SettingRow& row) {
        return row.setting->name == QLatin1String(setting);
    });
}

QWidget* SettingsWindow::AddOwnControl(const Setting& s, QLabel* label) {
    Q_UNUSED(label);
    qFatal("%s: no control for setting %s", qPrintable(objectName()), qPrintable(s.name));
    return nullptr;
}

QComboBox* SettingsWindow::AddSelector(const Setting& s, QLabel* label) {
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(s.shown.control));
    box->addItems(s.items);
    // how the translation step treats the entries: numbers stay, "Off" alone is a word, and
    // a list of the window's own (the keys' functions) is translated here
    const bool ownList = s.shown.words && qstrcmp(s.shown.words, s.shown.control) != 0;
    if (s.shown.itemWords == ItemWords::None || ownList)
        SetTag(box, tag::NotTranslated);
    else if (s.shown.itemWords == ItemWords::FirstOnly)
        SetTag(box, tag::FirstEntryOnly);
    Bind({&s, box, nullptr, label});
    return box;
}

QCheckBox* SettingsWindow::AddCheckBox(const Setting& s) {
    auto* box = new QCheckBox(QString::fromUtf8(s.shown.labelText), this);
    box->setObjectName(QLatin1String(s.shown.control));
    Bind({&s, nullptr, box, nullptr});
    return box;
}

void SettingsWindow::ShowOptionalRows() {
    const bool shown = host_.catalogue().ReceiveInhibitShown();
    for (const SettingRow& row : optionalRows_) {
        if (row.label) row.label->setVisible(shown);
        row.control->setVisible(shown);
    }
}

void SettingsWindow::Bind(const Bound& b) {
    bound_.push_back(b);
    Watch(b.setting->address, 1);
    if (b.selector) {
        connect(b.selector, &QComboBox::currentIndexChanged, this, [this, b](int index) {
            if (!loading_) StoreBound(b, index);
        });
    } else {
        connect(b.check, &QCheckBox::toggled, this, [this, b](bool on) {
            if (!loading_) StoreBound(b, on ? 1 : 0);
        });
    }
}

void SettingsWindow::LayOut(QLayout* controls) {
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
    layout->addStretch(1);
    layout->addLayout(buttons);
}

QGridLayout* SettingsWindow::NewGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnStretch(1, 1);
    return grid;
}

void SettingsWindow::AddRow(QGridLayout* grid, QLabel* label, QWidget* control) {
    const int row = grid->rowCount();
    if (label) grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

void SettingsWindow::AddRows(QGridLayout* grid, const std::vector<SettingRow>& rows) {
    for (const SettingRow& row : rows)
        AddRow(grid, row.label, row.control);
}

void SettingsWindow::Watch(int address, int size) {
    watched_.push_back({address, size});
}

void SettingsWindow::Load() {
    loading_ = true;
    ShowOptionalRows();
    LoadFields();
    const RadioData& data = host_.document().Data();
    for (const Bound& b : bound_) {
        const int index = SettingIndex(data, *b.setting);
        if (b.selector)
            b.selector->setCurrentIndex(index);
        else
            b.check->setChecked(index == 1);
    }
    Loaded();
    loading_ = false;
}

void SettingsWindow::StoreBound(const Bound& b, int index) {
    const QString what = b.label ? b.label->text() : b.check->text();
    Store(StoreSettingIndex(host_.document().Data(), *b.setting, index), what);
}

void SettingsWindow::Store(const ImageEdit& edit, const QString& what) {
    // the controls already show what is being stored; reloading them now would move the
    // cursor of a field being typed in
    storing_ = true;
    host_.document().Apply(edit, QString(what).remove(u'&'));
    storing_ = false;
}

void SettingsWindow::BytesChanged(int address, int size) {
    if (storing_) return;
    for (const Range& r : watched_) {
        if (address < r.address + r.size && r.address < address + size) {
            Load();
            return;
        }
    }
}

void SettingsWindow::Translate(TextSource& source) {
    TranslateForm(this, source, true);
    TranslateOwnLists(source);
    TranslateTexts(source);
}

void SettingsWindow::TranslateOwnLists(TextSource& source) {
    const bool wasLoading = loading_;
    loading_ = true; // refilling a selector is no choice of the user's
    for (const Bound& b : bound_) {
        const Setting& s = *b.setting;
        if (!b.selector || !s.shown.words || qstrcmp(s.shown.words, s.shown.control) == 0)
            continue;
        const int index = b.selector->currentIndex();
        b.selector->clear();
        b.selector->addItems(
            TranslatedEntries(source, objectName(), QLatin1String(s.shown.words), s.items));
        b.selector->setCurrentIndex(index);
    }
    loading_ = wasLoading;
}

void SettingsWindow::Retranslate() {
    // the built-in texts stay untouched until a language is chosen
    const CurrentLanguage& language = host_.language();
    if (!language.isChosen() && !translated_) return;
    translated_ = true;
    WindowTextSource source(language.texts());
    Translate(source);
}

void SettingsWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        Retranslate();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->move(20, 20);
    }
    Load();
    EditorWindow::showEvent(event);
}
