#pragma once

#include "linkresult.h"

#include <QObject>

// What a link window and the command-line tool sit on: it opens the port, runs to one
// result per start(), and can be stopped at once. A plain read or write is one exchange
// on a driver; a write with checks around it is a pipeline of several.
class LinkRunner : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the port. On failure finished() reports PortFailed with the system's reason,
    // and this returns false.
    virtual bool open() = 0;
    virtual void start() = 0;
    // Stops at once without an end frame and closes the port.
    virtual void cancel() = 0;
    virtual void close() = 0;
    virtual bool isRunning() const = 0;
    // The blocks of the first transfer a run makes, for a progress bar before it starts.
    virtual int totalBlocks() const = 0;

Q_SIGNALS:
    void progress(int done, int total);
    // Once per run, after the runner has handled the event that ended it: its slot may show
    // a modal message or call start() again.
    void finished(const LinkResult& result);
};
