// Any bytes read as a configuration or language file give keys that read back, and a key
// written into the file reads back as written while every other key keeps its value.
#include "i18n/inifile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    IniFile file;
    file.Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString section = QStringLiteral("Language");
    const QStringList keys = file.Keys(section);
    QStringList before;
    for (const QString& key : keys) {
        if (!file.HasKey(section, key)) std::abort();
        before << file.ReadString(section, key, QStringLiteral("\x01"));
    }

    const QString added = QStringLiteral("FuzzKey");
    file.WriteString(section, added, QStringLiteral("a value"));
    IniFile reread;
    reread.Parse(file.ToBytes());
    if (reread.ReadString(section, added, {}) != QStringLiteral("a value")) std::abort();
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i].compare(added, Qt::CaseInsensitive) != 0 &&
            reread.ReadString(section, keys[i], QStringLiteral("\x01")) != before[i])
            std::abort();
    return 0;
}
