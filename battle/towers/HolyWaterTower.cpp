/*
 * Looks for a wounded soldier to heal before falling back to the base search for monsters, then
 * launches the effect that fits the choice. FindTarget records in addHp which kind of target it
 * returned, and createAttackEffect relies on that flag, so flag and target must come from the same
 * search.
 */
#include "battle/towers/HolyWaterTower.h"

#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectPoison.h"
#include "battle/towers/TowerShots.h"
#include "battle/units/TargetQuery.h"
#include "flow/Level.h"

namespace battle {
namespace {

constexpr int kWater = 3;
// Reused by every search: the water soldiers in range, nearest first.
std::vector<std::shared_ptr<GameEntity>>& inRange() {
    static std::vector<std::shared_ptr<GameEntity>> found;
    return found;
}

} // namespace

void HolyWaterTower::updateAttr() {
    Tower::updateAttr();
    findFly = false;
    DamageType = 1;
}

std::shared_ptr<GameEntity> HolyWaterTower::FindTarget() {
    addHp = false;
    const auto lvl = level();
    // Draws of 0.1 or less skip the soldiers, so even with wounded ones nearby the tower still
    // turns to monsters now and then.
    if (battle().random().value() > 0.1f && lvl) {
        TargetQuery query = TargetQuery::sphere(transform().position(), findTargetRange);
        query.element = kWater;
        // Of equal distances the later soldier.
        query.ties = TargetQuery::Ties::LaterFirst;
        auto& found = inRange();
        found.clear();
        lvl->units().find(flow::UnitKind::Soldiers, query, found);
        std::shared_ptr<GameEntity> wounded;
        // Only a soldier below its maximum is worth the water; full ones leave it to the monsters.
        for (const auto& soldier : found) {
            // The first match ends the scan: if the nearest soldier has 100 of 100 and the next 60
            // of 100, the second is chosen.
            if (soldier->hp() < soldier->maxHp) {
                wounded = soldier;
                break;
            }
        }
        // The list is static and shared by all towers of this kind. Emptying it releases the
        // references, so it keeps no soldier alive between searches.
        found.clear();
        if (wounded) {
            addHp = true;
            return wounded;
        }
    }
    return Tower::FindTarget();
}

void HolyWaterTower::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    const engine::Vector3 at = getAttackStartPos().position();
    if (addHp) {
        TowerShots::fire<EffectAddHp>(TowerShots::kEffectRoot + "huixue.prefab", at, damage, damageType, self,
                                      target);
        return;
    }
    const auto flask =
        TowerShots::aim<EffectPoison>(TowerShots::kEffectRoot + "duyao.prefab", at, damage, 1, self, target);
    if (!flask) {
        return;
    }
    // The bonus has to be on the flask before launch, which is why aiming and launching are
    // separate steps here.
    flask->CorrosionDamage = TowerShots::corrosionBonus(damage);
    EffectLauncher::launch(flask, battle());
}

void HolyWaterTower::PlayAttackSound() {
    TowerShots::playSound("shuipao");
}

} // namespace battle
