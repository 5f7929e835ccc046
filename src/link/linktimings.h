#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class LinkLine;
// Makes the line of a link to the radio; empty for the serial port. Tests give radios of
// their own here.
using LinkLineMaker = std::function<std::unique_ptr<LinkLine>()>;

// How long the link waits, in milliseconds, each named after what it waits for. The
// defaults are what real radios need; tests over a virtual radio run with scaled() ones.
struct LinkTimings {
    int startPause = 450;            // after the user starts, before flushing the port
    int flushPause = 50;             // after flushing, before the opening frame
    int identPause = 5;              // after the handshake, before the identification request
    int handshakeReply = 500;        // for the handshake and the identification reply
    int transferReply = 450;         // for each reply during the block transfer
    int restart = 500;               // before the read starts over after a line error
    int noAnswerMessageDelay = 2500; // before telling the user the radio did not answer
    int closeDelay = 300;            // before a window closes itself after a failure
    int readDrainCap = 51 * 20;      // longest wait for a frame to leave while reading
    int writeDrainCap = 101 * 50;    // and while writing

    // Every wait multiplied by `factor`, none shorter than a millisecond.
    LinkTimings scaled(double factor) const;
    bool operator==(const LinkTimings&) const = default;
};

// Where and how fast the program talks to the radio: what a read or a write needs of the
// configuration, as a value.
struct LinkSettings {
    QString portName;        // the port setting: "COM3", "ttyUSB0", a device path
    quint32 baudRate = 9600; // 0 in a configuration means the radio's 9600
    LinkTimings timings;
    LinkLineMaker makeLine = {};

    quint32 effectiveBaudRate() const { return baudRate ? baudRate : 9600; }
};
