#include "sysinfo.h"

#include "i18n/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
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
const QString kSizesSection = QStringLiteral("WindowSizes");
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

    QString read(const QString& key, const QString& def) const {
        if (user.hasKey(kSection, key)) return user.readString(kSection, key, def);
        return program.readString(kSection, key, def);
    }
};

QStringList SysInfo::splitList(const QString& text) {
    // in one pass: a long list must not cost the square of its length
    QStringList items = text.split(u'|');
    if (items.last().isEmpty()) items.removeLast();
    return items;
}

QString SysInfo::listElement(const QString& text, int index) {
    // an index past the last element, however large, reaches none
    const QStringList items = splitList(text);
    return index >= 0 && index < items.size() ? items[index] : QString();
}

void SysInfo::load(AppSettings& settings) const {
    const Sources files(*this);
    settings.portName = files.read(kCom, QStringLiteral("Com1"));
    const QString defaultLanguage = files.read(kDefaultLanguage, QStringLiteral("0"));
    settings.helpPrefix = files.read(kHelp, QStringLiteral("K904"));
    // the index names an element of the language list, or it is the default's
    const QString languages = files.read(kLanguage, kDefaultLanguages);
    const qsizetype languageCount = splitList(languages).size();
    settings.languageIndex = numberIn(defaultLanguage, 0, int(languageCount) - 1, 0);
    // picture number = PicID + 1, kept within an int
    settings.pictureNumber =
        numberIn(files.read(kPicId, QStringLiteral("0")), 0, INT_MAX - 1, 0) + 1;
    settings.languageName = listElement(languages, settings.languageIndex);
    // any number but 0 ticks the box, as it always has; without the key, it is ticked.
    // (CheckBeforeWrite, which older versions kept, is no longer read: every write reads
    // the radio first.)
    settings.verifyAfterWrite =
        numberIn(files.read(kVerifyAfterWrite, QStringLiteral("1")), INT_MIN, INT_MAX, 1) != 0;
    settings.readTwice =
        numberIn(files.read(kReadTwice, QStringLiteral("0")), INT_MIN, INT_MAX, 0) != 0;
    settings.fleetLogPath = files.read(kFleetLog, {});
    settings.recentFiles = recentFiles();
    settings.windowSizes = windowSizes(files.user.keys(kSizesSection).isEmpty() ? files.program
                                                                                : files.user);
}

// "900x480" under the window's name; anything else is no size and is passed over.
QHash<QString, QSize> SysInfo::windowSizes(const IniFile& file) {
    QHash<QString, QSize> sizes;
    for (const QString& name : file.keys(kSizesSection)) {
        const QStringList parts = file.readString(kSizesSection, name, {}).split(u'x');
        if (parts.size() != 2) continue;
        const int width = numberIn(parts[0], 1, QWIDGETSIZE_MAX, 0);
        const int height = numberIn(parts[1], 1, QWIDGETSIZE_MAX, 0);
        if (width > 0 && height > 0) sizes.insert(name, QSize(width, height));
    }
    return sizes;
}

bool SysInfo::save(const AppSettings& settings) const {
    return write([&](IniFile& file) {
        file.writeString(kSection, kCom, settings.portName);
        file.writeString(kSection, kDefaultLanguage, QString::number(settings.languageIndex));
        file.writeString(kSection, kPicId, QString::number(settings.pictureNumber - 1));
        // the verify box appears in the file once a user has turned it off
        if (!settings.verifyAfterWrite || file.hasKey(kSection, kVerifyAfterWrite))
            file.writeString(kSection, kVerifyAfterWrite,
                             QString::number(int(settings.verifyAfterWrite)));
        // the read-twice box appears in the file once a user has ticked it
        if (settings.readTwice || file.hasKey(kSection, kReadTwice))
            file.writeString(kSection, kReadTwice, QString::number(int(settings.readTwice)));
        if (!settings.fleetLogPath.isEmpty() || file.hasKey(kSection, kFleetLog))
            file.writeString(kSection, kFleetLog, settings.fleetLogPath);
        // in name order, so that the file does not change when the sizes do not
        QStringList names = settings.windowSizes.keys();
        names.sort();
        for (const QString& name : names) {
            const QSize size = settings.windowSizes.value(name);
            file.writeString(kSizesSection, name,
                             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        }
    });
}

QStringList SysInfo::recentFiles() const {
    // the list is the user's own: it comes from the copy that save() writes to
    const bool userCopy = userFirst_ || (!userFile_.isEmpty() && QFileInfo::exists(userFile_));
    const IniFile file(userCopy ? userFile_ : programFile_);
    QStringList files;
    for (int n = 1; n <= kMaxRecentFiles; ++n) {
        const QString path = file.readString(kRecentSection, kRecentKey.arg(n), {});
        if (!path.isEmpty() && !files.contains(path)) files << path;
    }
    return files;
}

bool SysInfo::saveRecentFiles(const QStringList& files) const {
    return write([&](IniFile& file) {
        // a slot the list no longer fills is emptied, not left holding an old name
        for (int n = 1; n <= kMaxRecentFiles; ++n)
            if (n <= files.size() || file.hasKey(kRecentSection, kRecentKey.arg(n)))
                file.writeString(kRecentSection, kRecentKey.arg(n), files.value(n - 1));
    });
}

bool SysInfo::write(const std::function<void(IniFile&)>& change) const {
    const auto writeTo = [&](const QString& path) {
        IniFile file(path);
        change(file);
        return file.save(path);
    };
    const bool haveUserCopy = userFirst_ || (!userFile_.isEmpty() && QFileInfo::exists(userFile_));
    if (!haveUserCopy && writeTo(programFile_)) return true;
    if (userFile_.isEmpty() || !QDir().mkpath(userDir_)) return false;
    return writeTo(userFile_);
}

void SysInfo::languageLists(const QString& languageName, QStringList& displayNames,
                            QStringList& languages) const {
    const Sources files(*this);
    languages << splitList(files.read(kLanguage, kDefaultLanguages));
    displayNames << splitList(files.read(languageName, kDefaultDisplayNames));
}
