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
    SysInfo.Load(Core.All);
    LoadMessages();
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
