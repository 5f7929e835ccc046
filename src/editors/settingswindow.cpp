#include "settingswindow.h"

#include "editorhost.h"

#include "i18n/currentlanguage.h"
#include "i18n/tag.h"
#include "i18nui/translate.h"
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
    auto* label = new QLabel(QLatin1String(text), this);
    label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* SettingsWindow::AddSelector(const char* name, const char* setting, QLabel* label,
                                       int tag) {
    const Setting* s = FindSetting(QLatin1String(setting));
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->addItems(s->items);
    if (tag != 0) SetTag(box, tag);
    if (label) label->setBuddy(box);
    Bind({s, box, nullptr, label});
    return box;
}

QCheckBox* SettingsWindow::AddCheckBox(const char* name, const char* text, const char* setting) {
    auto* box = new QCheckBox(QLatin1String(text), this);
    box->setObjectName(QLatin1String(name));
    Bind({FindSetting(QLatin1String(setting)), nullptr, box, nullptr});
    return box;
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
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

void SettingsWindow::Watch(int address, int size) {
    watched_.push_back({address, size});
}

void SettingsWindow::Load() {
    loading_ = true;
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
    TranslateTexts(source);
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
