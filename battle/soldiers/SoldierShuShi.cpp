/*
 * Lets one attack cycle serve both fighting and healing. FindTarget picks a monster or a wounded
 * ally and records which in addHp; createAttackEffect reads that flag to send a bolt or a heal.
 * The two must stay in step, since the target alone does not say which effect it should get.
 */
#include "battle/soldiers/SoldierShuShi.h"

#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/units/TargetQuery.h"
#include "flow/Level.h"

#include <algorithm>

namespace battle {
namespace {

constexpr SoldierStats kStats{1008, 120, 20, 35, 10, 2, 45, 2.0f, 2.0f, 0, 20, 0.05f, 5, 1, true};

} // namespace

void SoldierShuShi::updateAttr() {
    applyStats(kStats);
}

std::shared_ptr<GameEntity> SoldierShuShi::FindTarget() {
    // Cleared before the early returns, so a monster or an empty search never inherits the healing
    // mode of an earlier patient.
    addHp = false;
    if (auto monster = Soldier::FindTarget()) {
        return monster;
    }
    const auto lvl = runningLevel();
    if (!lvl) {
        return nullptr;
    }
    TargetQuery near = TargetQuery::sphere(transform().position(), findTargetRange);
    near.ties = TargetQuery::Ties::LaterFirst;
    lvl->units().find(flow::UnitKind::Soldiers, near, wounded);
    std::shared_ptr<GameEntity> patient;
    for (const auto& soldier : wounded) {
        // The first match wins, which relies on the query returning the nearest first. Comparing
        // ids rules out other healers of this kind, so they never heal one another.
        if (soldier.get() != this && soldier->id != id && soldier->hp() < soldier->maxHp) {
            patient = soldier;
            break;
        }
    }
    // Emptied, its room kept: the healer itself is among the found.
    wounded.clear();
    addHp = patient != nullptr;
    return patient;
}

void SoldierShuShi::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                       const std::shared_ptr<GameEntity>& opponent) {
    if (!addHp) {
        launchHomingShot(kShotPath, damage, damageType, self, opponent);
        return;
    }
    // In the fallback below, 20 points on 110 of 120 give 120, not 130. A soldier already above
    // its maximum, say 130 of 120, keeps 130 and is not cut down.
    if (isLive(opponent) && self) {
        if (const auto heal =
                EffectLauncher::take<EffectAddHp>(kHealPath, self->getAttackStartPos().position())) {
            heal->enemy = opponent;
            heal->self = self;
            heal->path = kHealPath;
            // A negative roll becomes 0, so a heal can't take hit points away.
            heal->damage = std::max(damage, 0.0);
            heal->damageType = damageType;
            EffectLauncher::launch(heal, battle());
        } else {
            // Without the heal's template the hit points come at once, never past the most.
            opponent->setHp(
                std::min(opponent->hp() + std::max(damage, 0.0), std::max(opponent->maxHp, opponent->hp())));
        }
    }
    // Forgotten: the swing ends now, not at the interval.
    target.reset();
}

} // namespace battle
