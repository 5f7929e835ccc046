#pragma once

#include <QString>

// The group a user must join to open the device at `location` when the system refused
// for want of permission (on Linux "dialout" or whichever group owns the device); empty
// for any other failure or system. On Windows a refused COM port is one another program
// holds, which no group cures.
QString PortAccessGroup(bool permissionRefused, const QString& location);
