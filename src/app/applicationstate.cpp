/*
 * Builds the program's state at start-up in a fixed order and writes the configuration and recent
 * files at exit.
 */
#include "applicationstate.h"

#include <QLocale>

ApplicationState::ApplicationState(const QString& programDir, const QString& userConfigDir,
                                   bool installed)
    : sysInfo(programDir, userConfigDir, installed), language(programDir) {
    // Set before anything is loaded, so numbers read or written from here on use ".".
    forceDecimalPoint();
    AppSettings stored;
    stored.programDir = programDir;
    sysInfo.load(stored);
    settings.load(stored);
    // Connected before choose, so the first language chosen also reaches the toolkit's texts.
    QObject::connect(&language, &CurrentLanguage::changed, &language,
                     [this] { toolkit_.apply(language.locale()); });
    language.choose({stored.languageName, stored.languageIndex});
}

void ApplicationState::saveConfiguration() {
    sysInfo.save(settings.stored(language.choice()));
    sysInfo.saveRecentFiles(settings.recentFiles());
}

void ApplicationState::forceDecimalPoint() {
    QLocale numbers = QLocale::c();
    // Group separators are left out when formatting and refused when parsing.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}
