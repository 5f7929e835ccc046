#pragma once

#include "linktimings.h"

#include "model/unitids.h"

#include <QList>

class Language;
#include <QString>
#include <QStringList>

// What a fleet run is asked to do, as the fleet window or the command line give it.
struct FleetOptions {
    QStringList ports;           // port settings, "ttyUSB0", "COM3", a device path
    bool waitForRadios = false;  // each port takes radio after radio until stopped
    int count = 0;               // radios to write and verify in all; 0 for no limit
    bool handOutUnitIds = false; // each radio gets its own ID from `unitIds`
    QList<UnitId> unitIds;
    bool keepUninterpreted = false; // each radio keeps its bytes no window edits
    // A radio whose backup cannot be kept is written all the same; otherwise it is not,
    // and its port takes no more radios.
    bool writeWithoutBackup = false;
    QString logPath;
    // How the log names the template: its file, and "(unsaved changes)" after it when the
    // document written held changes not saved to that file.
    QString templateName;
    LinkTimings timings;
    quint32 baudRate = 9600;
    LinkLineMaker makeLine = {};
    // The words of a failed radio's reason in the ports' status; the log keeps the
    // built-in English, whatever the user reads. Must outlive the run.
    const Language* messages = nullptr;
};
