/*
 * Turns the port setting into the device to open: comPortNumber recognises "COM" followed by
 * digits, and portSystemLocation maps that to a plain "COMn" on Windows or to /dev/ttyS(n-1)
 * elsewhere.
 */
#include "portname.h"

std::optional<int> comPortNumber(const QString& portName) {
    if (!portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) return std::nullopt;
    const QString digits = portName.mid(3);
    if (digits.isEmpty()) return std::nullopt;
    // Refuses the signs and blanks that toInt would accept, as in "COM+3".
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok) return std::nullopt;
    return number;
}

QString portSystemLocation(const QString& portName) {
#ifdef Q_OS_WIN
    // the serial line adds the \\.\ prefix that ports 10 and above need
    if (const auto n = comPortNumber(portName)) return QStringLiteral("COM%1").arg(*n);
    return portName;
#else
    if (portName.startsWith(u'/')) return portName;
    // "COM0" has no built-in port, so it becomes "/dev/COM0".
    if (const auto n = comPortNumber(portName); n && *n >= 1)
        return QStringLiteral("/dev/ttyS%1").arg(*n - 1);
    return QStringLiteral("/dev/") + portName;
#endif
}
