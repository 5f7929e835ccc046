#include "linkresult.h"

QString LinkResultText(const TLanguage& language, const TLinkResult& result) {
    if (!result.message) return {};
    QString text = language.*result.message;
    if (result.kind != TLinkResult::PortFailed) return text;
    QString port = result.port;
    if (!result.location.isEmpty() && result.location != result.port)
        port += QStringLiteral(" (") + result.location + u')';
    if (!port.isEmpty() || !result.detail.isEmpty())
        text += u'\n' + QString(language.PortReason).arg(port, result.detail);
    if (!result.accessGroup.isEmpty())
        text += u'\n' + QString(language.PortAccess).arg(result.location, result.accessGroup);
    return text;
}
