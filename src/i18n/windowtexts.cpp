#include "windowtexts.h"

TWindowTexts::TWindowTexts(const QString& languageFile, bool translate, const QString& section)
    : translate_(translate), section_(section) {
    if (translate_) file_.Load(languageFile);
}

QString TWindowTexts::Text(const QString& key, const QString& english) const {
    return translate_ ? file_.ReadString(section_, key, english) : english;
}
