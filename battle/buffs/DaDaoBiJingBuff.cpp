/*
 * Seals the carrier's buff slot through its `silence` flag, set in run and cleared in ResetEffect.
 */
#include "battle/buffs/DaDaoBiJingBuff.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/units/GameEntity.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace battle {

void DaDaoBiJingBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    if (unit->buffs) {
        // The slot lists this buff before running it, so it must name itself as the exception or
        // it would end itself here.
        unit->buffs->RemoveAllBuff(weak_from_this().lock());
        unit->buffs->silence = true;
    }
    // Over the carrier's head: twice the half depth of its box in the world.
    const auto box = unit->getComponent<engine::BoxCollider>();
    // A box of depth 2 at scale -1.5 gives 3; without a box the visual sits at the carrier's
    // position.
    const float depth = box ? box->size.z * std::abs(unit->transform().lossyScale().z) : 0.0f;
    showFollowing({0, 0, depth});
}

void DaDaoBiJingBuff::ResetEffect() {
    Buff::ResetEffect();
    // The target is still set here, because Finish drops it only after ResetEffect.
    if (const auto unit = target.get(); unit && unit->buffs) {
        unit->buffs->silence = false;
    }
}

} // namespace battle
