#pragma once

#include "porterror.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The line a link talks to the radio over: a serial port (SerialLine) for the program, a
// radio inside the test itself for the tests of everything above the exchange. Reports
// arriving bytes, that everything sent has left, line errors and a line that went away.
class LinkLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The port setting's name, e.g. "COM3" or "ttyUSB0". False when it cannot be opened;
    // errorText() then gives the system's reason.
    virtual bool open(const QString& portName, qint32 baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorText() const = 0;
    // What kept the port closed beyond the system's reason: the group to join, or the
    // program that holds it.
    virtual PortTrouble trouble() const { return {}; }

    // Queues a frame. False when the line is not open.
    virtual bool send(const QByteArray& frame) = 0;
    // Discards what is queued in both directions.
    virtual bool clear() = 0;

Q_SIGNALS:
    void bytesArrived(const QByteArray& bytes);
    // Everything sent so far has left the port.
    void drained();
    void lineError(const QString& reason);
    // The device failed under the open port (unplugged, switched off); the line is closed.
    void portLost(const QString& reason);
};
