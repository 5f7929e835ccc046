#pragma once

#include "porterror.h"

#include "i18n/language.h"

#include <QMetaType>
#include <QString>

// How a read or write ended, which message the user sees and what the window does next.
struct LinkResult {
    enum Kind {
        Completed,       // every block moved
        Cancelled,       // the user stopped; no message
        PortFailed,      // the port could not be opened or used; `detail` says why
        NoAnswer,        // no handshake or identification reply
        KeyMismatch,     // the radio did not echo the link key
        ModelRejected,   // the radio reported a model this exchange does not accept
        TransferTimeout, // a block reply or acknowledgement did not come
        LineFailed,      // a line error, a break, or the device went away; `detail` says why
        VerifyFailed,    // the radio read back after a write holds other bytes at `address`
        DeviceGone,      // the port went away mid-exchange (radio off, cable pulled) at `block`
        BackupFailed,    // the radio was read but its backup could not be kept (`detail`
                         // names the folder and why), so it was not written
        ReadsDiffer,     // a radio read twice sent other bytes the second time, first at
                         // `address`
    };
    // What the read or write window does once the message has been shown.
    enum After {
        CloseWindow, // closes itself after a short delay
        StayOpen,    // stays open with its start button disabled; the user closes it
        ReadyAgain,  // stays open, ready to run again (writing several radios)
    };

    Kind kind = Cancelled;
    After after = CloseWindow;
    QString Language::*message = nullptr; // the message to show; none when cancelled
    QString detail;
    int block = 0;               // the block the transfer was at, from 1
    int blocks = 0;              // the blocks of the whole transfer (54 reading, 52 writing)
    bool identification = false; // NoAnswer: the identification request went unanswered,
                                 // not the opening frame
    int address = -1;            // VerifyFailed, ReadsDiffer: the first address that differs
    // A port failure: the port setting, the device it stands for, and what kept it closed
    // (the group the user must join, the program that holds it).
    QString port;
    QString location;
    PortTrouble trouble;
    // A write that failed: whether the radio was left as it was (no block had been sent) or
    // may hold part of the new data and part of the old.
    enum WriteState { NotWriting, Unchanged, HalfWritten };
    WriteState written = NotWriting;
    // A completed write: the serial number of the radio written, as it now holds it.
    QString serial;

    bool ok() const { return kind == Completed; }
};
Q_DECLARE_METATYPE(LinkResult)

// The text to show for a result in the current language: the message and, for a failure,
// a second line saying what happened: the port and the system's reason, the step the radio
// stopped answering at, or the line error; for a write that failed, whether the radio was
// changed. A port failure
// says what to do in a third line where the system shows why: the group to join, or the
// program to close. A completed write names the radio by its serial number. Empty when
// there is nothing to show.
QString linkResultText(const Language& language, const LinkResult& result);
