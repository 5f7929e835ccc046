#include "sysinfo.h"

#include "i18n/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("SysInfo");
const QString kFileName = QStringLiteral("SysInfo.Ini");

const QString kCom = QStringLiteral("Com");
const QString kDefaultLanguage = QStringLiteral("DefaultLanguage");
const QString kHelp = QStringLiteral("Help");
const QString kPicId = QStringLiteral("PicID");
const QString kLanguage = QStringLiteral("Language");
const QString kRecentSection = QStringLiteral("RecentFiles");
const QString kRecentKey = QStringLiteral("File%1");
constexpr int kMaxRecentFiles = TSysInfo::MaxRecentFiles;

// The program starts in English when nothing is configured; each display name is
// written in its own language so that the list reads right before any choice is made.
const QString kDefaultLanguages = QStringLiteral("English|Chinese");
const QString kDefaultDisplayNames = QStringLiteral("English|中文");

int toInt(const QString& text, int fallback) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

TSysInfo::TSysInfo(const QString& programDir, const QString& userDir, bool userFirst)
    : programFile_(programDir + kFileName), userDir_(userDir),
      userFile_(userDir.isEmpty() ? QString() : QDir(userDir).filePath(kFileName)),
      userFirst_(userFirst && !userFile_.isEmpty()) {}

QString TSysInfo::Read(const QString& key, const QString& def) const {
    if (!userFile_.isEmpty()) {
        const TIniFile user(userFile_);
        if (user.HasKey(kSection, key)) return user.ReadString(kSection, key, def);
    }
    return TIniFile(programFile_).ReadString(kSection, key, def);
}

QStringList TSysInfo::SplitList(const QString& text) {
    QStringList items;
    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype bar = rest.indexOf(u'|');
        if (bar < 0) {
            items << rest;
            rest.clear();
        } else {
            items << rest.left(bar);
            rest.remove(0, bar + 1);
        }
    }
    return items;
}

QString TSysInfo::ListElement(const QString& text, int index) {
    QString candidate;
    QString rest = text;
    for (int i = 0; i <= index; ++i) {
        const qsizetype bar = rest.indexOf(u'|');
        if (bar < 0) {
            candidate = rest;
            rest.clear();
        } else {
            candidate = rest.left(bar);
            rest.remove(0, bar + 1);
        }
    }
    return candidate;
}

void TSysInfo::Load(TALL& all) const {
    all.PortName = Read(kCom, QStringLiteral("Com1"));
    const QString defaultLanguage = Read(kDefaultLanguage, QStringLiteral("0"));
    all.HelpPrefix = Read(kHelp, QStringLiteral("K904"));
    all.LanguageIndex = toInt(defaultLanguage, 0);
    all.PictureNumber = toInt(Read(kPicId, QStringLiteral("0")), 0) + 1;
    all.LanguageName = ListElement(Read(kLanguage, kDefaultLanguages), all.LanguageIndex);
}

bool TSysInfo::Save(const TALL& all) const {
    return Write([&](TIniFile& file) {
        file.WriteString(kSection, kCom, all.PortName);
        file.WriteString(kSection, kDefaultLanguage, QString::number(all.LanguageIndex));
        file.WriteString(kSection, kPicId, QString::number(all.PictureNumber - 1));
    });
}

QStringList TSysInfo::RecentFiles() const {
    // the list is the user's own: it comes from the copy that Save() writes to
    const bool userCopy = userFirst_ || (!userFile_.isEmpty() && QFileInfo::exists(userFile_));
    const TIniFile file(userCopy ? userFile_ : programFile_);
    QStringList files;
    for (int n = 1; n <= kMaxRecentFiles; ++n) {
        const QString path = file.ReadString(kRecentSection, kRecentKey.arg(n), {});
        if (!path.isEmpty() && !files.contains(path)) files << path;
    }
    return files;
}

bool TSysInfo::SaveRecentFiles(const QStringList& files) const {
    return Write([&](TIniFile& file) {
        // a slot the list no longer fills is emptied, not left holding an old name
        for (int n = 1; n <= kMaxRecentFiles; ++n)
            if (n <= files.size() || file.HasKey(kRecentSection, kRecentKey.arg(n)))
                file.WriteString(kRecentSection, kRecentKey.arg(n), files.value(n - 1));
    });
}

bool TSysInfo::Write(const std::function<void(TIniFile&)>& change) const {
    const auto writeTo = [&](const QString& path) {
        TIniFile file(path);
        change(file);
        return file.Save(path);
    };
    const bool haveUserCopy = userFirst_ || (!userFile_.isEmpty() && QFileInfo::exists(userFile_));
    if (!haveUserCopy && writeTo(programFile_)) return true;
    if (userFile_.isEmpty() || !QDir().mkpath(userDir_)) return false;
    return writeTo(userFile_);
}

void TSysInfo::LanguageLists(const QString& languageName, QStringList& displayNames,
                             QStringList& languages) const {
    languages << SplitList(Read(kLanguage, kDefaultLanguages));
    displayNames << SplitList(Read(languageName, kDefaultDisplayNames));
}
