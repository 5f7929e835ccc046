#pragma once

#include "model/unitidpool.h"

// How many more radios the ports of a fleet run may take, shared by all of them: the
// count asked for and the unit IDs left. A port takes its share before it reads a radio
// and gives it back when that radio was not written, so that the ports together never
// start a write beyond the count, and a radio that failed makes room for another.
class FleetQuota {
public:
    enum class Grant {
        Granted, // go on with this radio (and this ID)
        NotNow,  // everything left is held by radios under way; ask again later
        Never,   // the run has all it needs, or no IDs are left
    };

    // `count` 0: no limit.
    FleetQuota(int count, UnitIdPool pool) : count_(count), pool_(std::move(pool)) {}

    // On Granted, `id` is the radio's (empty when the run hands out none).
    Grant take(UnitId& id);
    // The radio holding a share was written and verified.
    void written();
    // The radio holding a share was not written and verified. `idUsed`: the write began,
    // so the radio may hold its ID, which is then not handed out again.
    void release(const UnitId& id, bool idUsed);
    // Nothing more will ever be granted.
    bool exhausted() const;
    int writtenCount() const { return written_; }

private:
    int count_;
    int written_ = 0;
    int underWay_ = 0;
    UnitIdPool pool_;
};
