/*
 * Slows the monster if it can be slowed, then deals the pool's damage in either case.
 */
#include "battle/buffs/AcidTowerSkillABuff.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/units/GameEntity.h"

namespace battle {

void AcidTowerSkillABuff::strike(const std::shared_ptr<GameEntity>& monster) {
    // A monster without a buff slot skips the slow but is still hurt. A slow already running is
    // left as it is, not renewed or stacked.
    if (monster->buffs && !monster->buffs->hasBuff(IceTowerSkillABuff::ID)) {
        auto slow = std::make_shared<IceTowerSkillABuff>();
        slow->duration = kSlowFrames;
        slow->attackIntervalFrame = kSlowFrames;
        slow->level = level;
        slow->self = self.get();
        slow->target = monster;
        monster->buffs->AddBuff(slow);
    }
    monster->SetDamage(damage, data::GameConst::M_DAMAGE, 0);
}

} // namespace battle
