#include "applicationstate.h"

#include "i18n/filetexts.h"
#include "i18n/languagefile.h"

#include <QDir>
#include <QLocale>

ApplicationState::ApplicationState(const QString& programDir, const QString& userConfigDir,
                                   bool installed)
    : sysInfo(programDir, userConfigDir, installed) {
    ForceDecimalPoint();
    Settings.ProgramDir = programDir;
    sysInfo.Load(Settings);
    LoadMessages();
}

void ApplicationState::SaveConfiguration(const QStringList& recentFiles) {
    Settings.recentFiles = recentFiles;
    sysInfo.Save(Settings);
    sysInfo.SaveRecentFiles(recentFiles);
}

QString ApplicationState::LanguageFile() const {
    return LanguageFilePath(Settings.ProgramDir, Settings.LanguageName);
}

void ApplicationState::LoadMessages() {
    const QString file = LanguageFile();
    QString locale;
    const FileResult read = ::LoadMessages(Messages, file, &locale);
    toolkit_.Apply(locale);
    languageProblem_.clear();
    if (!read.ok() && !Settings.LanguageName.isEmpty())
        languageProblem_ = Messages.languageUnreadable.arg(QDir::toNativeSeparators(file),
                                                           DescribeFileResult(read, Messages));
}

void ApplicationState::ForceDecimalPoint() {
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}
