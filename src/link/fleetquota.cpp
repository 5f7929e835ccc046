#include "fleetquota.h"

FleetQuota::Grant FleetQuota::Take(UnitId& id) {
    if (count_ > 0 && written_ >= count_) return Grant::Never;
    if (count_ > 0 && written_ + underWay_ >= count_) return Grant::NotNow;
    const std::optional<UnitId> next = pool_.Take();
    if (!next) return underWay_ > 0 ? Grant::NotNow : Grant::Never;
    id = *next;
    ++underWay_;
    return Grant::Granted;
}

void FleetQuota::Written() {
    --underWay_;
    ++written_;
}

void FleetQuota::Release(const UnitId& id, bool idUsed) {
    --underWay_;
    if (!idUsed) pool_.GiveBack(id);
}

bool FleetQuota::Exhausted() const {
    if (count_ > 0 && written_ >= count_) return true;
    return pool_.HandsOutIds() && pool_.Remaining() == 0 && underWay_ == 0;
}
