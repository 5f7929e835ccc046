/*
 * Shares out a fleet run between its ports. A radio holds a share from take() until written() or
 * release(). Verified writes are counted toward the limit, and unit IDs come from, and return to,
 * the pool.
 */
#include "fleetquota.h"

FleetQuota::Grant FleetQuota::take(UnitId& id) {
    if (count_ > 0 && written_ >= count_) return Grant::Never;
    // With a count of 5, 3 written and 2 under way, the answer is NotNow; if one of those is
    // released, the next take() is granted.
    if (count_ > 0 && written_ + underWay_ >= count_) return Grant::NotNow;
    const std::optional<UnitId> next = pool_.take();
    if (!next) return underWay_ > 0 ? Grant::NotNow : Grant::Never;
    id = *next;
    ++underWay_;
    return Grant::Granted;
}

void FleetQuota::written() {
    --underWay_;
    ++written_;
}

void FleetQuota::release(const UnitId& id, bool idUsed) {
    --underWay_;
    if (!idUsed) pool_.giveBack(id);
}

bool FleetQuota::exhausted() const {
    if (count_ > 0 && written_ >= count_) return true;
    return pool_.handsOutIds() && pool_.remaining() == 0 && underWay_ == 0;
}
