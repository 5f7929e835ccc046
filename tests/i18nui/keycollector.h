#pragma once

#include "i18nui/translate.h"

#include <QMap>

// Notes each key the translation step reads, with the text the window shows by design.
class KeyCollector : public TextSource {
public:
    QString text(const QString& section, const QString& key, const QString& current) override {
        keys.insert(section + u'/' + key, current);
        return current;
    }
    QMap<QString, QString> keys;
};
