#include "startupfile.h"

#include <QFileInfo>

QString StartupFileOf(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(u'-')) continue;
        return QFileInfo(argument).absoluteFilePath();
    }
    return {};
}
