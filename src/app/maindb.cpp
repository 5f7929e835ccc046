/*
 * Sets up the shared program state. Numbers are first switched to a plain decimal point, then the
 * core starts, the settings load from it, and the language's messages and locale are applied.
 * LanguageFile builds its path from the core's program directory and language name.
 */
#include "maindb.h"

#include "i18n/languagefile.h"

#include <QLocale>

TMaindb::TMaindb(const QString& programDir, const QString& userConfigDir, bool installed)
    : SysInfo(programDir, userConfigDir, installed) {
    ForceDecimalPoint();
    Core.StartUp(programDir);
    SysInfo.Load(Core.All);
    LoadMessages();
}

QString TMaindb::LanguageFile() const {
    return LanguageFilePath(Core.All.ProgramDir, Core.All.LanguageName);
}

void TMaindb::LoadMessages() {
    const QString file = LanguageFile();
    ::LoadMessages(Messages, file);
    toolkit_.Apply(LanguageLocale(file));
}

void TMaindb::ForceDecimalPoint() {
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}
