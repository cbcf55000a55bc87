/*
 * Sends one sword at each target that still resolves, all without delay, from the points of the
 * tower that the constructor cast from the owner.
 */
#include "battle/skills/FeiJinTowerSkillA.h"

#include "battle/skills/SkillStrike.h"
#include "battle/towers/FeiJianTower.h"

namespace battle {

FeiJinTowerSkillA::FeiJinTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner), t(std::dynamic_pointer_cast<FeiJianTower>(owner)) {
    isAutoRelease = false;
}

void FeiJinTowerSkillA::BeforeAttack() {
    const auto tower = t.get();
    if (!tower) {
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Points follow the target's index: with the second of three targets gone, swords leave
        // from points 1 and 3.
        if (const auto unit = targets[i].get()) {
            SkillStrike::flySword(*this, tower->getAttackPos(static_cast<int>(i) + 1), unit, 0);
        }
    }
}

} // namespace battle
