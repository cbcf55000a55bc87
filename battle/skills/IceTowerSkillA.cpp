#include "battle/skills/IceTowerSkillA.h"

#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

IceTowerSkillA::IceTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void IceTowerSkillA::BeforeAttack() {
    const auto first = targets.empty() ? nullptr : targets.front().get();
    if (!first) {
        return;
    }
    // Taken before the strikes: the first target may die of them.
    const engine::Vector3 at = first->transform().position();
    SkillStrike::markUnit(*this, kPath, kMarkFrames, first);
    AttackTarget();
    // The first target lies in its own area, so it is struck twice.
    findAttackAreaTarget(at);
    AttackAreaTarget();
}

void IceTowerSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    SkillStrike::offerBuff<IceTowerSkillABuff>(*this, target, 300, 300, "IceTowerSkillABuff");
}

} // namespace battle
