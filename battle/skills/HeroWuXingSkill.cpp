#include "battle/skills/HeroWuXingSkill.h"

#include "battle/buffs/HeroAddHpAttackBuff.h"
#include "battle/skills/SkillStrike.h"
#include "battle/units/GameEntity.h"

namespace battle {

HeroWuXingSkill::HeroWuXingSkill(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    findWuXingType = owner ? owner->WuXingID : -1;
}

void HeroWuXingSkill::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    // One step short of the cool-down, so the surge never stacks on the next release's.
    const int lasting = info.attackinterval() - 1;
    SkillStrike::offerBuff<HeroAddHpAttackBuff>(*this, target, lasting, lasting, "HeroAddHpAttackBuff");
}

} // namespace battle
