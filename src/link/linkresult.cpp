#include "linkresult.h"

namespace {

// What went wrong, for the line under "ComError".
QString cause(const TLanguage& language, const TLinkResult& result) {
    switch (result.kind) {
    case TLinkResult::NoAnswer:
        return result.identification ? language.ComNoIdent : language.ComNoAnswer;
    case TLinkResult::KeyMismatch:
        return language.ComWrongKey;
    case TLinkResult::TransferTimeout:
        return language.ComStopped.arg(result.block).arg(result.blocks);
    case TLinkResult::LineFailed:
        return language.ComLineError.arg(result.detail);
    case TLinkResult::DeviceGone:
        return language.ComGone.arg(result.block).arg(result.blocks);
    default:
        return {};
    }
}

} // namespace

QString LinkResultText(const TLanguage& language, const TLinkResult& result) {
    if (!result.message) return {};
    QString text = language.*result.message;
    if (result.kind == TLinkResult::VerifyFailed)
        return text.arg(QStringLiteral("0x") +
                        QString::number(result.address, 16).toUpper().rightJustified(3, u'0'));
    if (result.kind == TLinkResult::PortFailed) {
        QString port = result.port;
        if (!result.location.isEmpty() && result.location != result.port)
            port += QStringLiteral(" (") + result.location + u')';
        if (!port.isEmpty() || !result.detail.isEmpty())
            text += u'\n' + QString(language.PortReason).arg(port, result.detail);
        if (!result.accessGroup.isEmpty())
            text += u'\n' + QString(language.PortAccess).arg(result.location, result.accessGroup);
        return text;
    }
    const QString line = cause(language, result);
    if (!line.isEmpty()) text += u'\n' + line;
    return text;
}
