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
    case TLinkResult::PortFailed:
        return result.detail;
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
    const QString line = cause(language, result);
    if (!line.isEmpty()) text += u'\n' + line;
    return text;
}
