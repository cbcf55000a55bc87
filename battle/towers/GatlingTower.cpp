/*
 * Answers each attack with either the skill's volley or a burst of six staggered bullets.
 * updateSkill keeps the typed skill pointer, and createAttackEffect asks that skill first; a
 * successful release replaces the burst for that shot.
 */
#include "battle/towers/GatlingTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/skills/GatlingTowerSkillA.h"
#include "battle/towers/TowerShots.h"

#include <spdlog/spdlog.h>

namespace battle {

void GatlingTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void GatlingTower::updateSkill() {
    Tower::updateSkill();
    const auto made = TowerShots::addSkill(*this, GatlingTowerSkillA::kId, 1);
    // The cast gives null for a skill of another class. The tower then logs the mismatch and goes
    // on with plain bullets.
    skill = std::dynamic_pointer_cast<GatlingTowerSkillA>(made);
    if (made && !skill) {
        spdlog::error("GatlingTower {}: skill {} is not the Gatling's volley", id, GatlingTowerSkillA::kId);
    }
}

void GatlingTower::createAttackEffect(double damage, int /*damageType*/,
                                      const std::shared_ptr<GameEntity>& self,
                                      const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    if (const auto opponent = target.get()) {
        if (skill && skill->ActiveReleaseSkill(opponent->transform().position())) {
            spdlog::info("释放加特林技能");
            return;
        }
    }
    static const std::string kBulletPath = TowerShots::kEffectRoot + "towerEffect/zidan.prefab";
    const engine::Vector3 at = muzzle();
    // Six bullets of a fifth each, two steps apart.
    for (int i = 0; i <= 10; i += 2) {
        // Six shares of 0.2 come to 1.2 times the roll: 50 damage gives six bullets of 10, 60 in
        // all, with delays 0, 2, 4, 6, 8 and 10. A bullet that cannot be made is skipped without
        // shifting the delays of the others.
        const auto bullet =
            TowerShots::aim<BaseEffectGuangQiu>(kBulletPath, at, damage * 0.2f, 0, self, target);
        if (!bullet) {
            continue;
        }
        bullet->delay = i;
        EffectLauncher::launch(bullet, battle());
    }
}

void GatlingTower::PlayAttackSound() {
    TowerShots::playSound("gatling");
}

TurretTower::Guard GatlingTower::turnGuard() const {
    return Guard::Target;
}

} // namespace battle
