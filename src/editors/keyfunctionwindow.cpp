#include "keyfunctionwindow.h"

#include "i18n/languagekeys.h"
#include "i18n/tag.h"
#include "i18nui/translate.h"
#include "model/settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The key lists' entries in the language file, under the names of the lists that once
// carried them: the function names as the selectors offer them, for a short and for a
// long press.
constexpr char kLongPressList[] = "List_Long";

void fillFrom(QComboBox* box, const QStringList& names) {
    box->clear();
    box->addItems(names);
}

} // namespace

KeyFunctionWindow::KeyFunctionWindow(EditorHost& host)
    : SettingsWindow(host, langkey::KeyFunctions, "Key Function"),
      shortPressFunctions_(FindSetting(setting::Key1)->items),
      longPressFunctions_(FindSetting(setting::Key1)->items) {
    QLabel* lKey1 = AddLabel(langkey::Key1Label, "KEY-1");
    key1Box_ = AddSelector("cxKey1_S", setting::Key1, lKey1, tag::NotTranslated);
    QLabel* lKey2 = AddLabel("LKey2", "KEY-2");
    key2Box_ = AddSelector("cxKey2_S", setting::Key2, lKey2, tag::NotTranslated);
    QLabel* lLongTime = AddLabel(langkey::LongPressTimeLabel, "Long Press Time[s]");
    longPressTimeBox_ =
        AddSelector("cxLongTime", setting::LongPressTime, lLongTime, tag::NotTranslated);

    QGridLayout* grid = NewGrid();
    AddRow(grid, lKey1, key1Box_);
    AddRow(grid, lKey2, key2Box_);
    AddRow(grid, lLongTime, longPressTimeBox_);
    LayOut(grid);
}

void KeyFunctionWindow::LoadFields() {
    // the selectors are refilled with the translated function names
    fillFrom(key1Box_, shortPressFunctions_);
    fillFrom(key2Box_, longPressFunctions_);
}

void KeyFunctionWindow::TranslateTexts(TextSource& source) {
    // from the built-in names each time: the language may change while the window is open
    const QStringList& names = FindSetting(setting::Key1)->items;
    shortPressFunctions_ =
        TranslatedEntries(source, objectName(), QLatin1String(langkey::ShortPressList), names);
    longPressFunctions_ =
        TranslatedEntries(source, objectName(), QLatin1String(kLongPressList), names);
}
