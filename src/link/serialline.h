#pragma once

#include "linemarks.h"
#include "linkline.h"

#include <QTimer>
#ifdef Q_OS_WIN
#include <memory>
#else
#include <QSerialPort>
#endif

// The serial port to the radio: 9600 baud (or the state's rate), 8 data bits, no parity,
// 2 stop bits. On Linux and macOS it runs on a QSerialPort; on Windows on the system's
// communications functions (a COM port's handle), which Wine provides too. A port whose
// device goes away (cable pulled, virtual port closed) can report errors without end; the
// line closes it at the first one and reports one line error instead.
class SerialLine : public LinkLine {
    Q_OBJECT
public:
    explicit SerialLine(QObject* parent = nullptr);
    ~SerialLine() override;

    bool open(const QString& portName, qint32 baudRate) override;
    void close() override;
    bool isOpen() const override;
    QString errorText() const override { return errorText_; }
    PortTrouble trouble() const override { return trouble_; }
    bool send(const QByteArray& frame) override;
    bool clear() override;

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
