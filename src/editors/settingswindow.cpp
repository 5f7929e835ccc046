#include "settingswindow.h"

#include "editorhost.h"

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

TSettingsWindow::TSettingsWindow(TEditorHost& host, const char* objectName, const char* caption)
    : TEditorWindow(host) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QLatin1String(caption));
    connect(&host_.Document(), &TDocument::bytesChanged, this, &TSettingsWindow::BytesChanged);
    // New, Open, a read and another model keep the window open: it shows the new image
    connect(&host_.Document(), &TDocument::replaced, this, &TSettingsWindow::Load);
}

QLabel* TSettingsWindow::AddLabel(const char* name, const char* text) {
    auto* label = new QLabel(QLatin1String(text), this);
    label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* TSettingsWindow::AddSelector(const char* name, const char* setting, QLabel* label,
                                        int tag) {
    const TSetting* s = FindSetting(QLatin1String(setting));
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->addItems(s->items);
    if (tag != 0) SetTag(box, tag);
    if (label) label->setBuddy(box);
    Bind({s, box, nullptr, label});
    return box;
}

QCheckBox* TSettingsWindow::AddCheckBox(const char* name, const char* text, const char* setting) {
    auto* box = new QCheckBox(QLatin1String(text), this);
    box->setObjectName(QLatin1String(name));
    Bind({FindSetting(QLatin1String(setting)), nullptr, box, nullptr});
    return box;
}

void TSettingsWindow::Bind(const Bound& b) {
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

void TSettingsWindow::LayOut(QLayout* controls, QPushButton* ok) {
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
    if (ok) buttons->addWidget(ok);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(controls);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

QGridLayout* TSettingsWindow::NewGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnStretch(1, 1);
    return grid;
}

void TSettingsWindow::AddRow(QGridLayout* grid, QLabel* label, QWidget* control) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

void TSettingsWindow::Watch(int address, int size) {
    watched_.push_back({address, size});
}

void TSettingsWindow::Load() {
    loading_ = true;
    LoadFields();
    const Image& image = host_.Document().image();
    for (const Bound& b : bound_) {
        const int index = SettingIndex(image, *b.setting);
        if (b.selector)
            b.selector->setCurrentIndex(index);
        else
            b.check->setChecked(index == 1);
    }
    Loaded();
    loading_ = false;
}

void TSettingsWindow::StoreBound(const Bound& b, int index) {
    const QString what = b.label ? b.label->text() : b.check->text();
    Store(StoreSettingIndex(host_.Document().image(), *b.setting, index), what);
}

void TSettingsWindow::Store(const TImageEdit& edit, const QString& what) {
    // the controls already show what is being stored; reloading them now would move the
    // cursor of a field being typed in
    storing_ = true;
    host_.Document().Apply(edit, QString(what).remove(u'&'));
    storing_ = false;
}

void TSettingsWindow::BytesChanged(int address, int size) {
    if (storing_) return;
    for (const Range& r : watched_) {
        if (address < r.address + r.size && r.address < address + size) {
            Load();
            return;
        }
    }
}

void TSettingsWindow::Translate(TTextSource& source) {
    TranslateForm(this, source, true);
    TranslateTexts(source);
}

void TSettingsWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        if (host_.Translating()) {
            TLanguageFileSource source(host_.LanguageFile());
            Translate(source);
        }
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->move(20, 20);
    }
    Load();
    TEditorWindow::showEvent(event);
}
