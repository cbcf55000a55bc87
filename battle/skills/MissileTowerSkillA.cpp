/*
 * Launches a staggered salvo from the tower, cycling through the targets when the level exceeds
 * their number.
 */
#include "battle/skills/MissileTowerSkillA.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectMissileTowerDaoDan.h"
#include "battle/towers/MissileTower.h"

namespace battle {

MissileTowerSkillA::MissileTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner), missileTower(std::dynamic_pointer_cast<MissileTower>(owner)) {
    isAutoRelease = false;
}

void MissileTowerSkillA::BeforeAttack() {
    const auto tower = missileTower.get();
    // The empty check also guards the remainder below, which would otherwise divide by zero.
    if (!tower || targets.empty()) {
        return;
    }
    for (int i = 0; i < level; ++i) {
        // At level 5 with three targets, the missiles go to targets 0, 1, 2, 0, 1 with delays of
        // 0, 10, 20, 30, 40. A target that is gone leaves its turn, launch point and delay unused.
        const auto unit = targets[static_cast<std::size_t>(i) % targets.size()].get();
        if (!unit) {
            continue;
        }
        const auto missile =
            EffectLauncher::take<EffectMissileTowerDaoDan>(kPath, tower->getMissileAttackPos(i));
        if (!missile) {
            return;
        }
        missile->path = kPath;
        missile->delay = kDelaySteps * i;
        missile->self = tower;
        missile->enemy = unit;
        missile->damage = getAttack();
        missile->damageType = DamageType;
        EffectLauncher::launch(missile, battle());
    }
}

} // namespace battle
