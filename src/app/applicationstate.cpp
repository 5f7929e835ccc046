#include "applicationstate.h"

#include "i18n/filetexts.h"
#include "i18n/languagefile.h"

#include <QDir>
#include <QLocale>

TApplicationState::TApplicationState(const QString& programDir, const QString& userConfigDir,
                                     bool installed)
    : SysInfo(programDir, userConfigDir, installed) {
    ForceDecimalPoint();
    Core.StartUp(programDir);
    TAppSettings settings = Settings();
    SysInfo.Load(settings);
    UseSettings(settings);
    LoadMessages();
}

TAppSettings TApplicationState::Settings() const {
    const TALL& all = Core.All;
    TAppSettings settings;
    settings.ProgramDir = all.ProgramDir;
    settings.PortName = all.PortName;
    settings.BaudRate = all.BaudRate;
    settings.LanguageName = all.LanguageName;
    settings.LanguageIndex = all.LanguageIndex;
    settings.CheckBeforeWrite = all.CheckBeforeWrite;
    settings.VerifyAfterWrite = all.VerifyAfterWrite;
    settings.PictureNumber = all.PictureNumber;
    settings.HelpPrefix = all.HelpPrefix;
    settings.RecentFiles = recentFiles_;
    return settings;
}

void TApplicationState::UseSettings(const TAppSettings& settings) {
    TALL& all = Core.All;
    all.ProgramDir = settings.ProgramDir;
    all.PortName = settings.PortName;
    all.BaudRate = settings.BaudRate;
    all.LanguageName = settings.LanguageName;
    all.LanguageIndex = settings.LanguageIndex;
    all.CheckBeforeWrite = settings.CheckBeforeWrite;
    all.VerifyAfterWrite = settings.VerifyAfterWrite;
    all.PictureNumber = settings.PictureNumber;
    all.HelpPrefix = settings.HelpPrefix;
    recentFiles_ = settings.RecentFiles;
}

void TApplicationState::SaveConfiguration(const QStringList& recentFiles) {
    recentFiles_ = recentFiles;
    SysInfo.Save(Settings());
    SysInfo.SaveRecentFiles(recentFiles);
}

QString TApplicationState::LanguageFile() const {
    return LanguageFilePath(Core.All.ProgramDir, Core.All.LanguageName);
}

void TApplicationState::LoadMessages() {
    const QString file = LanguageFile();
    QString locale;
    const TFileResult read = ::LoadMessages(Messages, file, &locale);
    toolkit_.Apply(locale);
    languageProblem_.clear();
    if (!read.ok() && !Core.All.LanguageName.isEmpty())
        languageProblem_ = Messages.LanguageUnreadable.arg(QDir::toNativeSeparators(file),
                                                           DescribeFileResult(read, Messages));
}

void TApplicationState::ForceDecimalPoint() {
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}
