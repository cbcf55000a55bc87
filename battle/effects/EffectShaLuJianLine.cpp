/*
 * Aims the line at the position of the target's own object.
 */
#include "battle/effects/EffectShaLuJianLine.h"

#include "battle/units/GameEntity.h"

namespace battle {

engine::Vector3 EffectShaLuJianLine::aimPoint(GameEntity& target) {
    return target.transform().position();
}

} // namespace battle
