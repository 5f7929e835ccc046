#pragma once

#include "appsettings.h"

#include <QString>
#include <QStringList>
#include <functional>

class IniFile;

// The program's settings between runs: SysInfo.Ini, section "SysInfo", with the serial
// port, the language and the language lists, the help prefix, the picture number and the
// write window's two check boxes; section "WindowSizes", the sizes users gave windows.
//
// The file belongs in the program directory. An installed program cannot write there, so
// the settings written at exit then go to a copy in the user's configuration directory.
// Once that copy exists it is the one written, and each key is read from it first and
// from the program directory's file when the copy lacks it, so the language lists that
// ship beside the program still reach the user.
class SysInfo {
public:
    // `userFirst`: an installed program, whose settings always go to the user's copy.
    SysInfo(const QString& programDir, const QString& userDir, bool userFirst = false);

    static constexpr int MaxRecentFiles = 6;

    // Port name, language index, help prefix, picture number, language name, the read
    // window's read-twice box, the write window's verify box and the recent files; the other
    // settings stay as they are.
    void load(AppSettings& settings) const;
    // Writes Com, DefaultLanguage and PicID, VerifyAfterWrite once it is off or in the file
    // and ReadTwice once it is on or in the file; every other key stays. The recent files are
    // written apart (saveRecentFiles). False when no copy could be written.
    bool save(const AppSettings& settings) const;
    // The data files last opened or saved, newest first: section "RecentFiles", keys File1
    // to FileN. Written beside the other settings, at exit.
    QStringList recentFiles() const;
    bool saveRecentFiles(const QStringList& files) const;
    // The display names (the key named after the current language) and the language file
    // names, in the same order.
    void languageLists(const QString& languageName, QStringList& displayNames,
                       QStringList& languages) const;

    QString programFile() const { return programFile_; }
    QString userFile() const { return userFile_; }

    // The elements of a "|"-separated list: "a||b" has an empty second element, a bar at
    // the end adds none.
    static QStringList splitList(const QString& text);
    // Element `index` of such a list; empty when the index reaches no element.
    static QString listElement(const QString& text, int index);

private:
    struct Sources;
    // Section "WindowSizes": the sizes users gave previews and lists, by window.
    static QHash<QString, QSize> windowSizes(const IniFile& file);
    // Writes into the copy that save() writes to; every other line stays as it was.
    bool write(const std::function<void(IniFile&)>& change) const;

    QString programFile_;
    QString userDir_;
    QString userFile_;
    bool userFirst_;
};
