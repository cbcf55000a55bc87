/*
 * Adds a lasting debuff to the shared homing flight. On arrival the base class acts first and the
 * target is checked afterwards, since it may no longer be alive by then. The corrosion value is
 * recorded in awake and put back by restoreTemplateValues.
 */
#include "battle/effects/EffectPoison.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/MakeBuff.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"

namespace battle {

void EffectPoison::awake() {
    HomingShot::awake();
    templateCorrosionDamage = CorrosionDamage;
}

engine::Vector3 EffectPoison::facePoint(GameEntity& target) {
    return target.transform().position();
}

void EffectPoison::arrive(const std::shared_ptr<GameEntity>& target) {
    HomingShot::arrive(target);
    // The negated comparison turns away NaN as well as 0 and negative damage, and buffs is tested
    // before it is used.
    if (!isLive(target) || !(CorrosionDamage > 0) || !target->buffs ||
        target->buffs->hasBuff(kCorrosionBuff)) {
        return;
    }
    const data::BuffParams params{.duration = kCorrosionSteps,
                                  .attackIntervalFrame = kCorrosionInterval,
                                  .level = 1,
                                  .amount = CorrosionDamage};
    if (const auto buff = makeBuff(kCorrosionBuff, params, self.get(), target)) {
        target->buffs->AddBuff(buff);
    }
}

void EffectPoison::restoreTemplateValues() {
    HomingShot::restoreTemplateValues();
    CorrosionDamage = templateCorrosionDamage;
}

} // namespace battle
