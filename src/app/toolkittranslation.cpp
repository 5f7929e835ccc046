/*
 * Installs Qt's own qtbase translation for a locale and keeps at most one installed: each apply
 * removes and deletes the previous translator first, and an empty locale or a failed load leaves
 * none installed.
 */
#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

ToolkitTranslation::~ToolkitTranslation() {
    if (translator_) QCoreApplication::removeTranslator(translator_);
    delete translator_;
}

void ToolkitTranslation::apply(const QString& locale) {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    if (locale.isEmpty()) return;
    auto* translator = new QTranslator;
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    translator_ = translator;
}
