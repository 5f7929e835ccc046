#pragma once

#include "linkresult.h"

#include <QObject>

// What a link window and the command-line tool sit on: it opens the port, runs to one
// result per Start(), and can be stopped at once. A plain read or write is one exchange
// on a driver; a write with checks around it is a pipeline of several.
class LinkRunner : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the port. On failure finished() reports PortFailed with the system's reason,
    // and this returns false.
    virtual bool Open() = 0;
    virtual void Start() = 0;
    // Stops at once without an end frame and closes the port.
    virtual void Cancel() = 0;
    virtual void Close() = 0;
    virtual bool IsRunning() const = 0;
    // The blocks of the first transfer a run makes, for a progress bar before it starts.
    virtual int TotalBlocks() const = 0;

Q_SIGNALS:
    void progress(int done, int total);
    // Once per run, after the runner has handled the event that ended it: its slot may show
    // a modal message or call Start() again.
    void finished(const LinkResult& result);
};
