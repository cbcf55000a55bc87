/*
 * Fires one bullet at each live unit of an area. ActiveReleaseSkill searches around a given point,
 * ReleaseSkill around the first target it finds; both fill areaTargets, which BeforeAttack then
 * reads, so the area search must come before the volley.
 */
#include "battle/skills/GatlingTowerSkillA.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"

namespace battle {

GatlingTowerSkillA::GatlingTowerSkillA(int level, const std::shared_ptr<GameEntity>& release)
    : Skill(kId, level, release) {}

bool GatlingTowerSkillA::ActiveReleaseSkill(engine::Vector3 position) {
    if (isFinish || isCooling) {
        return false;
    }
    findAttackAreaTarget(position);
    // An empty area returns before the cool-down starts, so a failed attempt costs nothing and can
    // be repeated on the next call.
    if (areaTargets.empty()) {
        return false;
    }
    coolingTimeCounter = 0;
    isCooling = true;
    BeforeAttack();
    return true;
}

bool GatlingTowerSkillA::ReleaseSkill() {
    if (isFinish || isCooling) {
        return false;
    }
    FindTarget();
    const auto first = targets.empty() ? nullptr : targets.front().get();
    if (!first) {
        return false;
    }
    // The volley strikes the area, so the area is searched now, around the target just found.
    findAttackAreaTarget(first->transform().position());
    if (areaTargets.empty()) {
        return false;
    }
    startRelease();
    return true;
}

void GatlingTowerSkillA::BeforeAttack() {
    const auto owner = release.get();
    if (!owner) {
        return;
    }
    const engine::Vector3 at = owner->getAttackStartPos().position();
    for (std::size_t i = 0; i < areaTargets.size(); ++i) {
        // A unit may have died or gone since the search, so each entry is resolved again and
        // skipped if it is not live.
        const auto unit = areaTargets[i].live();
        if (!unit) {
            continue;
        }
        const auto bullet = EffectLauncher::take<BaseEffectGuangQiu>(kBulletPath, at);
        if (!bullet) {
            continue;
        }
        bullet->enemy = unit;
        bullet->path = kBulletPath;
        bullet->self = owner;
        // getAttack() is called inside the loop, so the bullets do not share one damage value.
        bullet->damage = getAttack();
        bullet->damageType = DamageType;
        bullet->delay = 0;
        // Launched last, once the target, owner and damage are filled in.
        EffectLauncher::launch(bullet, owner->battle());
    }
}

} // namespace battle
