#pragma once

#include "unitids.h"

#include <QList>
#include <QSet>
#include <optional>

// The IDs a fleet run hands out, each to one radio at most, shared by every port. IDs the
// log already names were given in an earlier run and are skipped, so a run that was
// stopped resumes where it left off. An ID taken for a radio that was then refused, or
// failed before anything was written to it, goes back to be handed out again.
class UnitIdPool {
public:
    // No list: every radio keeps the template's PTT ID codes.
    UnitIdPool() = default;
    // `given`: the BOT codes already in the log.
    UnitIdPool(const QList<UnitId>& ids, const QSet<QString>& given);

    bool handsOutIds() const { return handsOut_; }
    // The next ID; an empty one when the run hands out none; nothing when all are given.
    std::optional<UnitId> take();
    // An ID no radio received: it is handed out next.
    void giveBack(const UnitId& id);
    // IDs not yet handed out.
    int remaining() const { return int(free_.size()); }

private:
    bool handsOut_ = false;
    QList<UnitId> free_;
};
