/*
 * Alternates between two kinds of attack through a counter and a flag. While the monster lives,
 * OnFrameUpdate counts steps and sets the flag at the 300th; the next createAttackEffect spends
 * the flag on three minions, and otherwise fires a shot.
 */
#include "battle/monsters/XieEWuShiMonster.h"

#include "battle/BattleContext.h"
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/monsters/MonsterShots.h"
#include "battle/monsters/MonsterSpawn.h"

namespace battle {

void XieEWuShiMonster::Init() {
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
    summonFrame = 0;
    summonAttack = false;
}

void XieEWuShiMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    // A monster with summoned set never counts, so it cannot arm a summoning of its own here.
    if (isDead || summoned) {
        return;
    }
    // The count restarts on arming, not on the summoning hit. If steps 300 and 600 both pass
    // without an attack, the flag is simply set twice and one summoning follows.
    if (++summonFrame >= kSummonEvery) {
        summonFrame = 0;
        summonAttack = true;
    }
}

void XieEWuShiMonster::createAttackEffect(double damage, int damageType,
                                          const std::shared_ptr<GameEntity>& _self,
                                          const std::shared_ptr<GameEntity>& _target) {
    // Tested before the target, so the summoning goes ahead even when _target is null; only the
    // shot needs a unit.
    if (summonAttack) {
        summonAttack = false;
        summon(kSummons);
        return;
    }
    if (_target) {
        MonsterShots::fire<BaseEffectGuangQiu>(*this, kShotPath, damage, damageType, _self, _target);
    }
}

void XieEWuShiMonster::summon(int num) {
    for (int i = 0; i < num; ++i) {
        // One draw serves all three axes: r = 0.5 shifts the minion by 0.5 on each, so the minions
        // line up on a diagonal from the monster.
        const float r = battle().random().value();
        MonsterSpawn::summon(*this, kMinionId, transform().position() + engine::Vector3{r, r, r});
    }
}

} // namespace battle
