#include "battle/skills/FlamesTowerSkillA.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/FlamesTowerSkillABuff.h"
#include "battle/units/GameEntity.h"

namespace battle {

FlamesTowerSkillA::FlamesTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void FlamesTowerSkillA::BeforeAttack() {
    const auto tower = release.get();
    const auto first = targets.empty() ? nullptr : targets.front().get();
    if (!tower || !tower->buffs || !first) {
        return;
    }
    auto pool = std::make_shared<FlamesTowerSkillABuff>();
    pool->duration = kPoolFrames;
    pool->attackIntervalFrame = kPoolInterval;
    pool->skill = weak_from_this();
    pool->self = tower;
    // The pool lives on the tower's own slot, so the tower's removal ends it.
    pool->target = tower;
    pool->level = level;
    pool->position = first->transform().position();
    tower->buffs->AddBuff(pool);
}

} // namespace battle
