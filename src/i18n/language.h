#pragma once

#include "messages.h"

#include <QString>
#include <QStringView>

// The message texts of the current language: one member for each message of
// K904_MESSAGES, read from its key of the language file's "Language" section and holding its
// English text until then.
class Language {
public:
#define K904_MESSAGE_MEMBER(name, key, kind, english) QString name = QStringLiteral(english);
    K904_MESSAGES(K904_MESSAGE_MEMBER)
#undef K904_MESSAGE_MEMBER

    // Each message's key, kind and member, for whatever walks every message.
    struct Entry {
        const char* key;
        MessageKind kind;
        QString Language::*text;
    };
#define K904_MESSAGE_ONE(name, key, kind, english) +1
    static constexpr int entryCount = 0 K904_MESSAGES(K904_MESSAGE_ONE);
#undef K904_MESSAGE_ONE
    static const Entry entries[entryCount];

    // The message of that language-file key, or nullptr; keys match as the file's do,
    // without regard to case.
    static const Entry* find(QStringView key);
};
