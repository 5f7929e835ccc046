#include "keyfunctionwindow.h"

#include "i18n/tag.h"
#include "model/settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace {

QListWidget* hiddenList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(FindSetting(setting::Key1)->items);
    list->hide();
    return list;
}

void fillFrom(QComboBox* box, const QListWidget* list) {
    box->clear();
    for (int i = 0; i < list->count(); ++i)
        box->addItem(list->item(i)->text());
}

} // namespace

TKeyFunctionWindow::TKeyFunctionWindow(TEditorHost& host)
    : TSettingsWindow(host, "fKeyFun", "Key Function") {
    shortPressFunctions_ = hiddenList(this, "List_Short");
    longPressFunctions_ = hiddenList(this, "List_Long");
    QLabel* lKey1 = AddLabel("LKey1", "KEY-1");
    key1Box_ = AddSelector("cxKey1_S", setting::Key1, lKey1, tag::NotTranslated);
    QLabel* lKey2 = AddLabel("LKey2", "KEY-2");
    key2Box_ = AddSelector("cxKey2_S", setting::Key2, lKey2, tag::NotTranslated);
    QLabel* lLongTime = AddLabel("LLongTime", "Long Press Time[s]");
    longPressTimeBox_ = new QComboBox(this);
    longPressTimeBox_->setObjectName(QStringLiteral("cxLongTime"));
    SetTag(longPressTimeBox_, tag::NotTranslated);
    longPressTimeBox_->addItems({QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5"),
                           QStringLiteral("2.0"), QStringLiteral("2.5")});
    longPressTimeBox_->setCurrentIndex(3);
    lLongTime->setBuddy(longPressTimeBox_);

    QGridLayout* grid = NewGrid();
    AddRow(grid, lKey1, key1Box_);
    AddRow(grid, lKey2, key2Box_);
    AddRow(grid, lLongTime, longPressTimeBox_);
    LayOut(grid);
}

void TKeyFunctionWindow::LoadFields() {
    // the lists carry the translated function names; the selectors are refilled from them
    fillFrom(key1Box_, shortPressFunctions_);
    fillFrom(key2Box_, longPressFunctions_);
}
