/*
 * Looks texts up in a language file by window section and control key, with the given English text
 * as the fallback.
 */
#include "formtexts.h"

TFormTexts::TFormTexts(const QString& languageFile) {
    if (!languageFile.isEmpty()) file_.Load(languageFile);
}

QString TFormTexts::WindowCaption(const QString& window, const QString& english) const {
    // A window's own caption sits under the key "window.Caption" in the window's section.
    return Caption(window, window, english);
}

QString TFormTexts::Caption(const QString& window, const QString& control,
                            const QString& english) const {
    return file_.ReadString(window, control + QStringLiteral(".Caption"), english);
}

QString TFormTexts::Entry(const QString& window, const QString& control, int index,
                          const QString& english) const {
    // Entry 3 of control "cbBand" is read from the key "cbBand.3".
    return file_.ReadString(window, control + u'.' + QString::number(index), english);
}
