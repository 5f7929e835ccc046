/*
 * Turns a LinkResult into the text the user sees. The message named by the result is filled in,
 * then a line is added for each of three things when it applies: what went wrong (cause), the port
 * and the system's reason together with advice for a port failure (portAdvice), and whether a
 * failed write changed the radio.
 */
#include "linkresult.h"

#include "protocol.h"

namespace {

// What went wrong, for the line under "ComError".
QString cause(const Language& language, const LinkResult& result) {
    // Kinds not listed here get no second line. Their message already says all there is to say.
    switch (result.kind) {
    case LinkResult::NoAnswer:
        return result.identification ? language.noIdentification : language.noAnswerToOpening;
    case LinkResult::KeyMismatch:
        return language.wrongIdentificationKey;
    case LinkResult::TransferTimeout:
        return language.radioStoppedAnswering.arg(result.block).arg(result.blocks);
    case LinkResult::LineFailed:
        return language.lineError.arg(result.detail);
    case LinkResult::DeviceGone:
        return language.radioGone.arg(result.block).arg(result.blocks);
    default:
        return {};
    }
}

// What the user can do about a port the system refused.
QString portAdvice(const Language& language, const QString& location, const PortTrouble& trouble) {
    // Stays empty for Locked and Unknown, and for NoAccess when no group is known (for example
    // when the device group is root). No advice line is added then.
    QString text;
    switch (trouble.kind) {
    case PortTrouble::NoAccess:
        if (!trouble.group.isEmpty())
            text = QString(language.portJoinGroup).arg(location, trouble.group);
        break;
    case PortTrouble::Held:
    case PortTrouble::MaybeHeld:
        text = QString(trouble.kind == PortTrouble::Held ? language.portHeldBy
                                                         : language.portMaybeHeldBy)
                   .arg(location, trouble.holder, QString::number(trouble.holderPid));
        if (!trouble.service.isEmpty())
            text += u'\n' + QString(language.stopService).arg(trouble.service);
        break;
    case PortTrouble::Busy:
        text = QString(language.portBusy).arg(location);
        break;
    case PortTrouble::Locked: // said in place of the system's reason
    case PortTrouble::Unknown:
        break;
    }
    return text;
}

} // namespace

QString linkResultText(const Language& language, const LinkResult& result) {
    // A cancelled run has no message and shows nothing.
    if (!result.message) return {};
    // `message` points to a member of Language, so the text is always taken in the current
    // language.
    QString text = language.*result.message;
    if (result.kind == LinkResult::VerifyFailed || result.kind == LinkResult::ReadsDiffer)
        return text.arg(wire::addressText(result.address));
    if (result.kind == LinkResult::PortFailed) {
        QString port = result.port;
        // For example, port "COM3" standing for location "/dev/ttyUSB0" reads "COM3
        // (/dev/ttyUSB0)". When the two are equal, the name is not repeated.
        if (!result.location.isEmpty() && result.location != result.port)
            port += QStringLiteral(" (") + result.location + u')';
        // Qt calls a port another process has locked a "permission error"; the user is
        // better served by the process that has it
        const PortTrouble& trouble = result.trouble;
        // For a lock held by a running program, the PID, its name ("?" when unknown) and the lock
        // file are shown in place of the system's reason.
        const QString reason =
            trouble.kind == PortTrouble::Locked
                ? QString(language.portLocked)
                      .arg(QString::number(trouble.holderPid),
                           trouble.holder.isEmpty() ? QStringLiteral("?") : trouble.holder,
                           trouble.lockFile)
                : result.detail;
        if (!port.isEmpty() || !reason.isEmpty())
            text += u'\n' + QString(language.portReason).arg(port, reason);
        const QString advice = portAdvice(language, result.location, result.trouble);
        if (!advice.isEmpty()) text += u'\n' + advice;
        return text;
    }
    // A completed write fills the radio's serial number into the message. A read, with no serial,
    // shows the message as it stands.
    if (result.ok()) return result.serial.isEmpty() ? text : text.arg(result.serial);
    if (result.kind == LinkResult::BackupFailed) text = text.arg(result.detail);
    const QString line = cause(language, result);
    if (!line.isEmpty()) text += u'\n' + line;
    // NotWriting adds no line, so a failed read ends after the cause.
    if (result.written == LinkResult::HalfWritten)
        text += u'\n' + language.halfWritten;
    else if (result.written == LinkResult::Unchanged)
        text += u'\n' + language.radioNotChanged;
    return text;
}
