#include "windowtexts.h"

#include <QFile>

WindowTexts::WindowTexts(const QString& languageFile) {
    if (!languageFile.isEmpty()) file_.Load(languageFile);
}

QString BuiltInEnglishFile() {
    return QStringLiteral(":/k904/English.Ini");
}

const WindowTexts& WindowTexts::English() {
    static const WindowTexts english = [] {
        WindowTexts texts;
        QFile file(BuiltInEnglishFile());
        if (file.open(QIODevice::ReadOnly)) texts.file_.Parse(file.readAll());
        return texts;
    }();
    return english;
}

QString WindowTexts::Text(const QString& window, const QString& key, const QString& english) const {
    return file_.ReadString(window, key, english);
}

QString WindowTexts::WindowCaption(const QString& window, const QString& english) const {
    return Caption(window, window, english);
}

QString WindowTexts::Caption(const QString& window, const QString& control,
                             const QString& english) const {
    return Text(window, control + QStringLiteral(".Caption"), english);
}

QString WindowTexts::Entry(const QString& window, const QString& control, int index,
                           const QString& english) const {
    return Text(window, control + u'.' + QString::number(index), english);
}
