#pragma once

#include "linemarks.h"
#include "porterror.h"

#include <QObject>
#include <QTimer>
#ifdef Q_OS_WIN
#include <memory>
#else
#include <QSerialPort>
#endif

// The serial line to the radio: 9600 baud (or the state's rate), 8 data bits, no parity,
// 2 stop bits. On Linux and macOS it runs on a QSerialPort; on Windows on the system's
// communications functions (a COM port's handle), which Wine provides too. Reports arriving bytes, that everything sent has left the
// port, and line errors. A port whose device goes away (cable pulled, virtual port
// closed) can report errors without end; the line closes it at the first one and reports
// one line error instead.
class SerialLine : public QObject {
    Q_OBJECT
public:
    explicit SerialLine(QObject* parent = nullptr);
    ~SerialLine() override;

    // The port setting's name, e.g. "COM3" or "ttyUSB0". False when it cannot be opened;
    // ErrorText() then gives the system's reason.
    bool Open(const QString& portName, qint32 baudRate);
    void Close();
    bool IsOpen() const;
    QString ErrorText() const { return errorText_; }
    // What kept the port closed beyond the system's reason: the group to join, or the
    // program that holds it.
    PortTrouble Trouble() const { return trouble_; }

    // Queues a frame. False when the port is not open.
    bool Send(const QByteArray& frame);
    // Discards what is queued in both directions.
    bool Clear();

Q_SIGNALS:
    void bytesArrived(const QByteArray& bytes);
    // Everything sent so far has left the port.
    void drained();
    void lineError(const QString& reason);
    // The device failed under the open port (unplugged, switched off); the port is closed.
    void portLost(const QString& reason);

private:
#ifdef Q_OS_WIN
    struct ComPort;
    void poll();
    void fail(unsigned long systemError);

    std::unique_ptr<ComPort> com_;
    QTimer poll_;
    bool drainAwaited_ = false;
#else
    void readArrived();
    void checkDrained();
    void portError(QSerialPort::SerialPortError error);
    void markLineErrors();
    int queuedInSystem() const;

    QSerialPort port_;
    QTimer drainCheck_;
    LineMarks marks_;
    bool marking_ = false;
#endif
    bool closing_ = false;
    QString errorText_;
    PortTrouble trouble_;
    qint32 baudRate_ = 9600;
};
