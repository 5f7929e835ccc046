#include "applicationstate.h"

#include "i18n/filetexts.h"
#include "i18n/languagefile.h"

#include <QDir>
#include <QLocale>

TApplicationState::TApplicationState(const QString& programDir, const QString& userConfigDir,
                                     bool installed)
    : SysInfo(programDir, userConfigDir, installed) {
    ForceDecimalPoint();
    Settings.ProgramDir = programDir;
    SysInfo.Load(Settings);
    LoadMessages();
}

void TApplicationState::SaveConfiguration(const QStringList& recentFiles) {
    Settings.RecentFiles = recentFiles;
    SysInfo.Save(Settings);
    SysInfo.SaveRecentFiles(recentFiles);
}

QString TApplicationState::LanguageFile() const {
    return LanguageFilePath(Settings.ProgramDir, Settings.LanguageName);
}

void TApplicationState::LoadMessages() {
    const QString file = LanguageFile();
    QString locale;
    const TFileResult read = ::LoadMessages(Messages, file, &locale);
    toolkit_.Apply(locale);
    languageProblem_.clear();
    if (!read.ok() && !Settings.LanguageName.isEmpty())
        languageProblem_ = Messages.LanguageUnreadable.arg(QDir::toNativeSeparators(file),
                                                           DescribeFileResult(read, Messages));
}

void TApplicationState::ForceDecimalPoint() {
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}
