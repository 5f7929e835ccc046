#include "plaintext.h"

#include <QTextDocument>

QString plainToolTip(const QString& text) {
    // a text the toolkit shows as written anyway stays as it is
    if (!Qt::mightBeRichText(text)) return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
