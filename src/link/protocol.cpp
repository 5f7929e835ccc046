/*
 * Builds the frames sent to the radio and formats bytes and addresses for the log and messages;
 * chooseLinkKey picks the key that the opening frame carries.
 */
#include "protocol.h"

#include "portname.h"

namespace wire {

QByteArray openingFrame(quint8 linkKey) {
    QByteArray frame("PROGRAM");
    frame.append(char(linkKey));
    return frame;
}

QByteArray readRequest(int address) {
    QByteArray frame;
    frame.append(char(ReadCommand));
    // The address goes high byte first: 0x1F8 is sent as 0x01 then 0xF8.
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
    frame.append(char(BlockBytes));
    return frame;
}

QByteArray writeFrame(int address, const quint8* eightBytes) {
    QByteArray frame;
    frame.reserve(WriteFrameLength);
    frame.append(char(WriteCommand));
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
    frame.append(char(BlockBytes));
    // Copies exactly BlockBytes from the caller's pointer, so eight readable bytes must be there.
    frame.append(reinterpret_cast<const char*>(eightBytes), BlockBytes);
    return frame;
}

QByteArray single(quint8 byte) {
    return QByteArray(1, char(byte));
}

quint8 chooseLinkKey(const QString& portName, const std::function<quint32()>& random) {
    // "COM3" gives 0x63; "COM10" or "ttyUSB0" falls through to the random choice.
    if (const auto n = comPortNumber(portName); n && *n >= 1 && *n <= 9) return quint8(0x60 + *n);
    // random() % 5 is 0 to 4, so the key lies in 0x65 to 0x69.
    return quint8(0x65 + random() % 5);
}

QString hexLogLine(const QByteArray& bytes) {
    QString line;
    line.reserve(bytes.size() * 3);
    for (const char b : bytes)
        line += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return line;
}

QString addressText(int address) {
    // Padded to at least three digits: 31 gives "0x01F".
    return QStringLiteral("0x") + QString::number(address, 16).toUpper().rightJustified(3, u'0');
}

} // namespace wire
