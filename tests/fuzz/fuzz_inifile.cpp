// Any bytes read as a configuration or language file give keys that read back, and a key
// written into the file reads back as written while every other key keeps its value.
#include "i18n/inifile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    IniFile file;
    file.parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString section = QStringLiteral("Language");
    const QStringList keys = file.keys(section);
    QStringList before;
    for (const QString& key : keys) {
        if (!file.hasKey(section, key)) std::abort();
        before << file.readString(section, key, QStringLiteral("\x01"));
    }

    const QString added = QStringLiteral("FuzzKey");
    file.writeString(section, added, QStringLiteral("a value"));
    IniFile reread;
    reread.parse(file.toBytes());
    if (reread.readString(section, added, {}) != QStringLiteral("a value")) std::abort();
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i].compare(added, Qt::CaseInsensitive) != 0 &&
            reread.readString(section, keys[i], QStringLiteral("\x01")) != before[i])
            std::abort();
    return 0;
}
