#pragma once

#include <QString>
#include <QStringList>

// The ways the virtual radio can misbehave, to try the program's failure paths.
struct RadioFaults {
    bool wrongKey = false;   // the identification echoes the link key wrongly
    QString modelCode;       // reported instead of the radio's own code ("X99Z", "t47c")
    bool silent = false;     // never answers
    int stallAfter = -1;     // stops answering after this many blocks
    int breakAfter = -1;     // sends a line break instead of the next block's answer
    int vanishAfter = -1;    // the device goes away after this many blocks
    int wrongByteAt = -1;    // a write stores this address's byte with its bits inverted
    int cutWriteAfter = -1;  // the first write stops after this many blocks: the radio keeps
                             // them and answers nothing more in that exchange
    // Line noise, once each, at a place a test can name: the first reply that carries this
    // address's byte has one bit of it flipped; the first reply for the block holding this
    // address echoes another address in its header.
    int flipReadAt = -1;
    int badHeaderAt = -1;
    double noise = 0; // each bit the radio sends is flipped with this chance, the same
                      // flips in every run
    bool once = false;       // misbehaves in the first exchange only
    bool writesOnly = false; // stall-after, break-after and vanish-after count write
                             // frames, and never fire in a read

    bool any() const {
        return wrongKey || !modelCode.isEmpty() || silent || stallAfter >= 0 || breakAfter >= 0 ||
               vanishAfter >= 0 || wrongByteAt >= 0 || cutWriteAfter >= 0 || flipReadAt >= 0 ||
               badHeaderAt >= 0 || noise > 0;
    }
};

// Adds one fault given as "wrong-key", "model=CODE", "silent", "stall-after=N",
// "break-after=N", "vanish-after=N", "wrong-byte=ADDR", "cut-write=N", "flip-read=ADDR" or
// "bad-header=ADDR", "noise=RATE". False (and `error` set)
// for anything else.
bool addRadioFault(RadioFaults& faults, const QString& text, QString& error);

// The fault forms, one per line, for the help text.
QString radioFaultHelp();
