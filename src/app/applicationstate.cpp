#include "applicationstate.h"

#include <QLocale>

ApplicationState::ApplicationState(const QString& programDir, const QString& userConfigDir,
                                   bool installed)
    : sysInfo(programDir, userConfigDir, installed), language(programDir) {
    ForceDecimalPoint();
    AppSettings stored;
    stored.ProgramDir = programDir;
    sysInfo.Load(stored);
    settings.load(stored);
    QObject::connect(&language, &CurrentLanguage::changed, &language,
                     [this] { toolkit_.Apply(language.locale()); });
    language.choose({stored.LanguageName, stored.LanguageIndex});
}

void ApplicationState::SaveConfiguration() {
    sysInfo.Save(settings.stored(language.choice()));
    sysInfo.SaveRecentFiles(settings.recentFiles());
}

void ApplicationState::ForceDecimalPoint() {
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}
