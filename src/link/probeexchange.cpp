/*
 * Decides which probe results count as a radio on the line and closes each accepted identification
 * at once with the end frame.
 */
#include "probeexchange.h"

// A key mismatch or an unknown model still means a radio replied.
bool ProbeExchange::radioAnswered(const LinkResult& result) {
    return result.kind == LinkResult::Completed || result.kind == LinkResult::KeyMismatch ||
           result.kind == LinkResult::ModelRejected;
}

void ProbeExchange::identificationAccepted(const QString&) {
    sendEndThenFinish(LinkResult::Completed);
}

void ProbeExchange::lineError(const QString& reason) {
    finish(LinkResult::LineFailed, reason);
}
