#pragma once

#include "i18n/inifile.h"
#include "i18n/windowtexts.h"

#include <QString>
#include <QStringList>

class QWidget;

// Where translated texts come from: normally a language file, where the section is the
// window's component name and the key the component's name plus ".Caption", ".Hint" or
// "." and an entry number. `current` is what the component shows now and is the answer
// when the source has no such key.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual QString text(const QString& section, const QString& key, const QString& current) = 0;
};

// The texts of a language file; a missing file leaves every text as it is.
class LanguageFileSource : public TextSource {
public:
    explicit LanguageFileSource(const QString& languageFile);
    QString text(const QString& section, const QString& key, const QString& current) override;

private:
    IniFile file_;
};

// The texts of the language the program speaks (CurrentLanguage::texts()).
class WindowTextSource : public TextSource {
public:
    explicit WindowTextSource(const WindowTexts& texts) : texts_(texts) {}
    QString text(const QString& section, const QString& key, const QString& current) override {
        return texts_.text(section, key, current);
    }

private:
    const WindowTexts& texts_;
};

// The translation step every window runs on itself: the window's caption, then each of
// its components by its objectName, in the order they were created. Labels, menus, menu
// items, buttons, tool buttons, check boxes, radio buttons, group boxes and tab pages take
// their captions; menu items also take their hints (kept as status tips) and tool buttons
// theirs (kept as tool tips). Grid headings and list box entries follow unless the
// control carries the tag -2; combo box entries only `withItemLists`, unless the tag is
// -2, and with tag -3 only entry 0. Edits, panels, trees and status bars keep what they
// show. Editor windows inside the window and dialogs it owns are windows of their own
// and are left to translate themselves. A form may be translated again into another
// language: each text starts from what the component showed before the first translation.
void translateForm(QWidget* form, TextSource& source, bool withItemLists);
void translateForm(QWidget* form, const WindowTexts& texts, bool withItemLists);

// The same from a language file; a missing file leaves everything as it is.
void translateForm(QWidget* form, const QString& languageFile, bool withItemLists);

// Texts a window keeps as values instead of controls, read under the keys a control of
// that name would have: "<name>.Caption" for a caption, "<name>.0", "<name>.1"... for the
// entries of a list. Each text is the answer when the source has no such key.
QString translatedCaption(TextSource& source, const QString& section, const QString& name,
                          const QString& current);
QStringList translatedEntries(TextSource& source, const QString& section, const QString& name,
                              QStringList entries);
