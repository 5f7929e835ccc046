/*
 * Builds the main window's caption from the title, an optional bracketed file name and an edit
 * mark.
 */
#include "caption.h"

QString windowCaption(const QString& appTitle, const QString& fileName, bool modified) {
    QString caption = appTitle;
    if (!fileName.isEmpty()) caption += QStringLiteral(" [") + fileName + u']';
    if (modified) caption += u'*';
    return caption;
}
