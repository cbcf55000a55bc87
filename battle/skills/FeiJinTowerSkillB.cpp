/*
 * Throws a number of swords equal to the level at the first target alone, and none if the tower or
 * that target is gone.
 */
#include "battle/skills/FeiJinTowerSkillB.h"

#include "battle/skills/SkillStrike.h"
#include "battle/towers/FeiJianTower.h"

namespace battle {

FeiJinTowerSkillB::FeiJinTowerSkillB(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner), t(std::dynamic_pointer_cast<FeiJianTower>(owner)) {
    isAutoRelease = false;
}

void FeiJinTowerSkillB::BeforeAttack() {
    const auto tower = t.get();
    const auto first = targets.empty() ? nullptr : targets.front().get();
    if (!tower || !first) {
        return;
    }
    for (int i = 0; i < level; ++i) {
        // At level 3 the swords leave from points 1, 2 and 3 with delays of 0, 2 and 4.
        SkillStrike::flySword(*this, tower->getAttackPos(i + 1), first, 2 * i);
    }
}

} // namespace battle
