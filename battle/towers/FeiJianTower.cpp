/*
 * Launches a flying sword whose damage is settled on arrival instead of at launch.
 * createAttackEffect gives the sword the callback from arrivalCallBack, which leads back to
 * damageEnemy, so the damage passed in at launch goes unused.
 */
#include "battle/towers/FeiJianTower.h"

#include "battle/effects/EffectFeiJian.h"
#include "battle/towers/TowerShots.h"
#include "engine/math/Quaternion.h"

namespace battle {

void FeiJianTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void FeiJianTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1014, 0);
    TowerShots::addSkill(*this, 1015, 0);
}

void FeiJianTower::createAttackEffect(double /*damage*/, int /*damageType*/,
                                      const std::shared_ptr<GameEntity>& self,
                                      const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // The sword rolls its damage when it arrives.
    static const std::string kSwordPath = TowerShots::kEffectRoot + "towerEffect/feijian.prefab";
    const auto sword = EffectLauncher::take<EffectFeiJian>(kSwordPath, getAttackStartPos().position());
    if (!sword) {
        return;
    }
    sword->transform().setRotation(engine::Quaternion::Euler(90, 0, 0));
    sword->delayFrame = 0;
    sword->target = target;
    sword->path = kSwordPath;
    sword->self = self;
    // The dodge result is captured now, at launch, while the amount waits for damageEnemy. The
    // callback holds the tower weakly, so a sword that outlives its tower deals nothing through
    // it.
    sword->attackCallBack = arrivalCallBack();
    EffectLauncher::launch(sword, battle());
}

void FeiJianTower::damageEnemy(const std::shared_ptr<GameEntity>& ge, bool dodged) {
    if (!isLive(ge)) {
        return;
    }
    // The roll comes before the dodge is considered, so its random draws happen for a dodged sword
    // too; only the amount becomes 0.
    const double roll = GetAttack();
    double d = dodged ? 0.0 : roll;
    TowerShots::fatalBlow(battle(), ge, d);
    ge->SetDamage(d, 0, 0);
}

void FeiJianTower::createJiSha(const std::shared_ptr<GameEntity>& target) {
    TowerShots::createJiSha(battle(), target);
}

void FeiJianTower::awake() {
    Tower::awake();
    attackPos = findPoints(*this, attackPosPaths);
}

engine::Vector3 FeiJianTower::getAttackPos(int index) {
    return pointOrStart(attackPos, index, *this, "attackPos");
}

} // namespace battle
