#pragma once

#include "data/GameConst.h"

#include <memory>

namespace battle {

class Buff;
class GameEntity;

// A new buff of `buffId` from the buff table, with the counts and the level of `params`, the
// kind's own fields filled from them by its maker, and the units set (`self` may be null), ready
// to offer to the target's slot. Null, logged, for an id without a maker or a maker that gives
// no battle buff.
std::shared_ptr<Buff> makeBuff(int buffId, const data::BuffParams& params,
                               const std::shared_ptr<GameEntity>& self,
                               const std::shared_ptr<GameEntity>& target);

} // namespace battle
