/*
 * Makes one attack land as two hits: the base class delivers the ordinary blow, then an icicle
 * carrying the same damage is launched from the opponent's position.
 */
#include "battle/soldiers/SoldierBingRen.h"

#include "battle/effects/EffectBingZhui.h"
#include "battle/effects/EffectLauncher.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1001, 100, 10, 30, 20, 2, 30, 3.0f, 4.0f, 0, 0, 0.025f, 3, 1, false};

} // namespace

void SoldierBingRen::updateAttr() {
    applyStats(kStats);
}

void SoldierBingRen::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& opponent) {
    Soldier::createAttackEffect(damage, damageType, self, opponent);
    // The blow above may have killed the opponent, and a dead one gets no icicle.
    if (!isLive(opponent)) {
        return;
    }
    const auto icicle = EffectLauncher::take<EffectBingZhui>(kIciclePath, opponent->transform().position());
    if (!icicle) {
        return;
    }
    // The order is filled in before launch, which hands the icicle over to the running battle.
    icicle->enemy = opponent;
    icicle->path = kIciclePath;
    icicle->damage = damage;
    icicle->damageType = damageType;
    EffectLauncher::launch(icicle, battle());
}

} // namespace battle
