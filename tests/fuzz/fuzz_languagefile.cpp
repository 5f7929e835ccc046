// Any file offered as a language file loads: every message has a text (its own or the
// English one), and the toolkit locale is whatever the file names.
#include "i18n/language.h"
#include "i18n/languagefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("Fuzz.Ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Language messages;
    loadMessages(messages, path);
    const Language english;
    for (const Language::Entry& entry : Language::entries)
        if ((messages.*entry.text).isNull() && !(english.*entry.text).isNull()) std::abort();
    languageLocale(path);
    return 0;
}
