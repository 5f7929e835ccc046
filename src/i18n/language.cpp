/*
 * Builds the table of every K904_MESSAGES entry, and finds an entry by its language-file key
 * through a linear, case-insensitive search.
 */
#include "language.h"

const Language::Entry Language::entries[entryCount] = {
#define K904_MESSAGE_ENTRY(name, key, kind, english) {key, MessageKind::kind, &Language::name},
    K904_MESSAGES(K904_MESSAGE_ENTRY)
#undef K904_MESSAGE_ENTRY
};

const Language::Entry* Language::find(QStringView key) {
    for (const Entry& entry : entries)
        if (key.compare(QLatin1StringView(entry.key), Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}
