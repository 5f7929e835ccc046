#pragma once

#include "link/linkresult.h"
#include "model/core.h"

#include <QDateTime>

#include <QString>
#include <functional>
#include <memory>

class TExchange;

// Runs one read or write on its own event loop until it ends, showing progress on
// standard error: a bar on a terminal, a line per quarter otherwise. `what` names the
// transfer for the progress ("Reading", "Writing"). `ended` sees the exchange once the
// run has ended, before it is destroyed (a read hands its bytes back there).
TLinkResult RunLinkExchange(std::unique_ptr<TExchange> exchange, const QString& what,
                            const std::function<void(const TExchange&)>& ended = {});

// A whole read of the radio on the core's port: how it ended and, when it completed, the
// bytes as the radio sent them and the model code it reported.
struct TRadioRead {
    TLinkResult result;
    Image image{};
    QString modelCode;
};
TRadioRead ReadRadio(TCore& core, const QString& what);

// Keeps a completed read in the backup folder and says where on standard output, or why
// not on standard error. False when no backup could be written.
bool KeepReadBackup(const TCore& core, const TRadioRead& read, const QDateTime& when);

// Prints the result's message: on standard output when it succeeded, on standard error
// otherwise. Returns the exit code.
int ReportLinkResult(const TLinkResult& result);
