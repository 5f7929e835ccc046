#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The bytes that pass between the program and the radio, both directions, and the
// timing the radio needs. The line runs at 9600 baud, 8 data bits, no parity, 2 stop
// bits: eleven bit times per byte.
namespace wire {

constexpr quint8 Ack = 0x06;
constexpr quint8 IdentRequest = 0x02;
constexpr quint8 ReadCommand = 'R';
constexpr quint8 WriteCommand = 'W';
constexpr quint8 EndCommand = 'E';
constexpr int BitsPerByte = 11;
constexpr int BlockBytes = 8; // image bytes per read or write frame
constexpr int HandshakeReplyLength = 1;
constexpr int IdentReplyLength = 16;
constexpr int ReadReplyLength = 12; // four bytes of the radio's own, then the block
constexpr int WriteFrameLength = 12;
constexpr int ReadRequestLength = 4;
constexpr int OpeningFrameLength = 8;

// Where the identification reply carries what the program checks.
constexpr int IdentModelCode = 1; // four characters
constexpr int IdentKeyEcho = 6;   // the link key with its nibbles exchanged

QByteArray openingFrame(quint8 linkKey); // "PROGRAM" and the key
QByteArray readRequest(int address);
QByteArray writeFrame(int address, const quint8* eightBytes);
QByteArray single(quint8 byte);

// The radio proves it heard the key by answering it with its nibbles exchanged.
constexpr quint8 swapNibbles(quint8 key) {
    return quint8((key << 4) | (key >> 4));
}

// Ports COM1-COM9 use the key 0x61-0x69; every other port one of 0x65-0x69 at random.
// `random` gives any unsigned number.
quint8 chooseLinkKey(const QString& portName, const std::function<quint32()>& random);

// The read window's log: each byte as two capital hex digits and a blank.
QString hexLogLine(const QByteArray& bytes);

// A radio address as messages name it: "0x01F".
QString addressText(int address);

} // namespace wire
