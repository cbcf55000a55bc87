/*
 * Binds the spray child by its link name and steers the inherited flight at the target's transform
 * position.
 */
#include "battle/effects/EffectShuiPao.h"

#include "battle/units/GameEntity.h"
#include "engine/render/ParticleSystem.h"

namespace battle {

void EffectShuiPao::awake() {
    HomingShot::awake();
    ps = links.findOptional<engine::ParticleSystem>(*this, "ps");
}

engine::Vector3 EffectShuiPao::aimPoint(GameEntity& target) {
    return target.transform().position();
}

} // namespace battle
