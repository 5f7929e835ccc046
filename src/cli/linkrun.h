#pragma once

#include "link/linkresult.h"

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

// Prints the result's message: on standard output when it succeeded, on standard error
// otherwise. Returns the exit code.
int ReportLinkResult(const TLinkResult& result);
