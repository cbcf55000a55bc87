/*
 * Gives the growing line its aim, the target's hit point, and its single burst of damage.
 */
#include "battle/effects/EffectFireLine.h"

#include "battle/units/GameEntity.h"

namespace battle {

engine::Vector3 EffectFireLine::aimPoint(GameEntity& target) {
    return target.getHitPos().position();
}

void EffectFireLine::arrive(GameEntity& target) {
    target.SetDamage(damage, damageType, 0);
}

} // namespace battle
