#include "sysinfo.h"

#include "i18n/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <climits>

namespace {

const QString kSection = QStringLiteral("SysInfo");
const QString kFileName = QStringLiteral("SysInfo.Ini");

const QString kCom = QStringLiteral("Com");
const QString kDefaultLanguage = QStringLiteral("DefaultLanguage");
const QString kHelp = QStringLiteral("Help");
const QString kPicId = QStringLiteral("PicID");
const QString kLanguage = QStringLiteral("Language");
const QString kVerifyAfterWrite = QStringLiteral("VerifyAfterWrite");
const QString kReadTwice = QStringLiteral("ReadTwice");
const QString kFleetLog = QStringLiteral("FleetLog");
const QString kRecentSection = QStringLiteral("RecentFiles");
const QString kRecentKey = QStringLiteral("File%1");
constexpr int kMaxRecentFiles = SysInfo::MaxRecentFiles;

// The program starts in English when nothing is configured; each display name is
// written in its own language so that the list reads right before any choice is made.
const QString kDefaultLanguages = QStringLiteral("English|Chinese");
const QString kDefaultDisplayNames = QStringLiteral("English|中文");

// A number within [lowest, highest]; anything else (not a number, out of range) is taken
// as `fallback`, as the program's own default.
int numberIn(const QString& text, int lowest, int highest, int fallback) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok && value >= lowest && value <= highest ? int(value) : fallback;
}

} // namespace

SysInfo::SysInfo(const QString& programDir, const QString& userDir, bool userFirst)
    : programFile_(programDir + kFileName), userDir_(userDir),
      userFile_(userDir.isEmpty() ? QString() : QDir(userDir).filePath(kFileName)),
      userFirst_(userFirst && !userFile_.isEmpty()) {}

// Both copies, each read once.
struct SysInfo::Sources {
    explicit Sources(const SysInfo& info)
        : user(info.userFile_.isEmpty() ? IniFile() : IniFile(info.userFile_)),
          program(info.programFile_) {}
    IniFile user;
    IniFile program;

    QString Read(const QString& key, const QString& def) const {
        if (user.HasKey(kSection, key)) return user.ReadString(kSection, key, def);
        return program.ReadString(kSection, key, def);
    }
};

QStringList SysInfo::SplitList(const QString& text) {
    // in one pass: a long list must not cost the square of its length
    QStringList items = text.split(u'|');
    if (items.last().isEmpty()) items.removeLast();
    return items;
}

QString SysInfo::ListElement(const QString& text, int index) {
    // an index past the last element, however large, reaches none
    const QStringList items = SplitList(text);
    return index >= 0 && index < items.size() ? items[index] : QString();
}

void SysInfo::Load(AppSettings& settings) const {
    const Sources files(*this);
    settings.PortName = files.Read(kCom, QStringLiteral("Com1"));
    const QString defaultLanguage = files.Read(kDefaultLanguage, QStringLiteral("0"));
    settings.HelpPrefix = files.Read(kHelp, QStringLiteral("K904"));
    // the index names an element of the language list, or it is the default's
    const QString languages = files.Read(kLanguage, kDefaultLanguages);
    const qsizetype languageCount = SplitList(languages).size();
    settings.LanguageIndex = numberIn(defaultLanguage, 0, int(languageCount) - 1, 0);
    // picture number = PicID + 1, kept within an int
    settings.PictureNumber =
        numberIn(files.Read(kPicId, QStringLiteral("0")), 0, INT_MAX - 1, 0) + 1;
    settings.LanguageName = ListElement(languages, settings.LanguageIndex);
    // any number but 0 ticks the box, as it always has; without the key, it is ticked.
    // (CheckBeforeWrite, which older versions kept, is no longer read: every write reads
    // the radio first.)
    settings.VerifyAfterWrite =
        numberIn(files.Read(kVerifyAfterWrite, QStringLiteral("1")), INT_MIN, INT_MAX, 1) != 0;
    settings.ReadTwice =
        numberIn(files.Read(kReadTwice, QStringLiteral("0")), INT_MIN, INT_MAX, 0) != 0;
    settings.FleetLogPath = files.Read(kFleetLog, {});
    settings.recentFiles = recentFiles();
}

bool SysInfo::Save(const AppSettings& settings) const {
    return Write([&](IniFile& file) {
        file.WriteString(kSection, kCom, settings.PortName);
        file.WriteString(kSection, kDefaultLanguage, QString::number(settings.LanguageIndex));
        file.WriteString(kSection, kPicId, QString::number(settings.PictureNumber - 1));
        // the verify box appears in the file once a user has turned it off
        if (!settings.VerifyAfterWrite || file.HasKey(kSection, kVerifyAfterWrite))
            file.WriteString(kSection, kVerifyAfterWrite,
                             QString::number(int(settings.VerifyAfterWrite)));
        // the read-twice box appears in the file once a user has ticked it
        if (settings.ReadTwice || file.HasKey(kSection, kReadTwice))
            file.WriteString(kSection, kReadTwice, QString::number(int(settings.ReadTwice)));
        if (!settings.FleetLogPath.isEmpty() || file.HasKey(kSection, kFleetLog))
            file.WriteString(kSection, kFleetLog, settings.FleetLogPath);
    });
}

QStringList SysInfo::recentFiles() const {
    // the list is the user's own: it comes from the copy that Save() writes to
    const bool userCopy = userFirst_ || (!userFile_.isEmpty() && QFileInfo::exists(userFile_));
    const IniFile file(userCopy ? userFile_ : programFile_);
    QStringList files;
    for (int n = 1; n <= kMaxRecentFiles; ++n) {
        const QString path = file.ReadString(kRecentSection, kRecentKey.arg(n), {});
        if (!path.isEmpty() && !files.contains(path)) files << path;
    }
    return files;
}

bool SysInfo::SaveRecentFiles(const QStringList& files) const {
    return Write([&](IniFile& file) {
        // a slot the list no longer fills is emptied, not left holding an old name
        for (int n = 1; n <= kMaxRecentFiles; ++n)
            if (n <= files.size() || file.HasKey(kRecentSection, kRecentKey.arg(n)))
                file.WriteString(kRecentSection, kRecentKey.arg(n), files.value(n - 1));
    });
}

bool SysInfo::Write(const std::function<void(IniFile&)>& change) const {
    const auto writeTo = [&](const QString& path) {
        IniFile file(path);
        change(file);
        return file.Save(path);
    };
    const bool haveUserCopy = userFirst_ || (!userFile_.isEmpty() && QFileInfo::exists(userFile_));
    if (!haveUserCopy && writeTo(programFile_)) return true;
    if (userFile_.isEmpty() || !QDir().mkpath(userDir_)) return false;
    return writeTo(userFile_);
}

void SysInfo::LanguageLists(const QString& languageName, QStringList& displayNames,
                            QStringList& languages) const {
    const Sources files(*this);
    languages << SplitList(files.Read(kLanguage, kDefaultLanguages));
    displayNames << SplitList(files.Read(languageName, kDefaultDisplayNames));
}
