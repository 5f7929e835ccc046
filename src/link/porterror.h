#pragma once

#include <QSerialPort>
#include <QString>

// The group a user must join to open the device at `location` when the system refused
// for want of permission (on Linux "dialout" or whichever group owns the device); empty
// for any other failure or system.
QString PortAccessGroup(QSerialPort::SerialPortError error, const QString& location);
