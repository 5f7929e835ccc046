/*
 * Switches the program's language: choose() stores the choice, reloads the messages into the
 * existing Language object and the window texts from the same file, records why a read failed, and
 * then emits changed().
 */
#include "currentlanguage.h"

#include "filetexts.h"
#include "languagefile.h"

#include <QDir>

CurrentLanguage::CurrentLanguage(const QString& programDir, QObject* parent)
    : QObject(parent), programDir_(programDir) {}

QString CurrentLanguage::filePath() const {
    return isChosen() ? languageFilePath(programDir_, choice_.name) : QString();
}

void CurrentLanguage::choose(const LanguageChoice& choice) {
    choice_ = choice;
    const QString file = filePath();
    // the messages keep their place: windows hold on to them
    const FileResult read = loadMessages(messages_, file, &locale_);
    texts_ = WindowTexts(file);
    problem_.clear();
    // With no language chosen, the path is empty and its failed read is ignored, because the
    // built-in texts are meant then.
    if (!read.ok() && isChosen())
        problem_ = messages_.languageUnreadable.arg(QDir::toNativeSeparators(file),
                                                    describeFileResult(read, messages_));
    Q_EMIT changed();
}
