/*
 * Hands out, front first, the unit IDs whose bot is not among the given ones; an ID given back is
 * taken next.
 */
#include "unitidpool.h"

UnitIdPool::UnitIdPool(const QList<UnitId>& ids, const QSet<QString>& given) : handsOut_(true) {
    for (const UnitId& id : ids)
        if (!given.contains(id.bot)) free_.append(id);
}

std::optional<UnitId> UnitIdPool::take() {
    if (!handsOut_) return UnitId{};
    if (free_.isEmpty()) return std::nullopt;
    return free_.takeFirst();
}

void UnitIdPool::giveBack(const UnitId& id) {
    if (handsOut_ && !id.isEmpty()) free_.prepend(id);
}
