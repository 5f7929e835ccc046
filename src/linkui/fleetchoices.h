#pragma once

#include <QString>
#include <QStringList>

// What the user set up in the fleet window, kept by the caller for the next time.
struct FleetChoices {
    QStringList ports; // ticked, in the table's order
    bool waitForRadios = false;
    int count = 0; // 0: no limit
    bool handOutUnitIds = false;
    QString unitIds; // a file or a range such as 101-199
    bool keepUninterpreted = false;
    QString logPath;
};
