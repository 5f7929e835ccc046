#pragma once

#include "language.h"
#include "windowtexts.h"

#include <QObject>
#include <QString>

// A language of the configuration's list: the language file's base name (without ".Ini")
// and its place in the list. An empty name means the built-in texts.
struct LanguageChoice {
    QString name;
    int index = 0;
};

// The language the program speaks: which one the user chose, and its texts, read from its
// file once per choice. The messages and the windows' texts are handed out from here, so
// that nothing opens the language file on its own; the windows listen to changed() and
// translate themselves again where they stand.
class CurrentLanguage : public QObject {
    Q_OBJECT
public:
    // Language files lie in `programDir` (which ends with a separator). Until a language is
    // chosen the texts are the built-in ones.
    explicit CurrentLanguage(const QString& programDir, QObject* parent = nullptr);

    // Reads the language's file and tells everyone who listens. A file that cannot be read
    // gives the built-in texts, and problem() says why.
    void choose(const LanguageChoice& choice);

    const LanguageChoice& choice() const { return choice_; }
    const QString& name() const { return choice_.name; }
    // Whether a language is named. English reads English.Ini as every other language reads
    // its file; the windows' built-in texts are only what shows where a file or a key is
    // missing.
    bool isChosen() const { return !choice_.name.isEmpty(); }
    // The file the texts come from; empty while no language is chosen.
    QString filePath() const;

    const Language& messages() const { return messages_; }
    // The windows' texts; without a chosen language every text is the window's own.
    const WindowTexts& texts() const { return texts_; }
    // The language file's "Locale" key: which translation of the toolkit's own texts goes
    // with it.
    const QString& locale() const { return locale_; }
    // Why the chosen language's file could not be read, as the user is told; empty when it
    // was read, or when no language is named (the texts are English then by design).
    const QString& problem() const { return problem_; }

Q_SIGNALS:
    void changed();

private:
    QString programDir_;
    LanguageChoice choice_;
    Language messages_;
    WindowTexts texts_;
    QString locale_;
    QString problem_;
};
