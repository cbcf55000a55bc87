/*
 * Holds the hunting and the fire that the dragons share. huntFromIdle asks the hunter's own
 * FindTarget, which for the dragons leads back to nearestSoldierInReach, and then sets attack or
 * walk. For a blow, dragonFire picks one of two effects at random, fills it and launches it with
 * the given target.
 */
#include "battle/monsters/MonsterShots.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectFeiLongHuoQiu.h"
#include "battle/effects/EffectFeiLongPenHuo.h"
#include "battle/units/TargetQuery.h"
#include "flow/Level.h"

#include <vector>

namespace battle {
namespace {

// Below the attack range beyond both bodies, as the base measures its reach.
bool inReach(const GameEntity& hunter, const GameEntity& other) {
    // Height counts in this distance. At exactly the limit the other is out of reach.
    const float d = engine::Vector3::Distance(hunter.transform().position(), other.transform().position());
    return d < hunter.attackRange + other.bodySize + hunter.bodySize;
}

} // namespace

std::shared_ptr<GameEntity> MonsterShots::nearestSoldierInReach(GameEntity& hunter) {
    const auto level = hunter.level();
    if (!level) {
        return nullptr;
    }
    // Soldiers differ in body size, so the reach is tested per soldier, nearest first.
    TargetQuery query;
    query.order = TargetQuery::Order::Nearest;
    query.from = hunter.transform().position();
    std::vector<std::shared_ptr<GameEntity>> found;
    level->units().find(flow::UnitKind::Soldiers, query, found);
    // The nearest may fail where a farther one passes: with range 6 and body 1, a soldier of size
    // 0.1 at 7.2 is out (limit 7.1), one of 0.5 at 7.3 is in (limit 7.5).
    for (const auto& soldier : found) {
        if (inReach(hunter, *soldier)) {
            return soldier;
        }
    }
    return nullptr;
}

void MonsterShots::huntFromIdle(GameEntity& hunter) {
    // Replaces any earlier target, and clears it when none is found, so the hunter walks on.
    hunter.target = hunter.FindTarget();
    const auto opponent = hunter.target.live();
    if (opponent && inReach(hunter, *opponent)) {
        hunter.SetAttack();
    } else {
        hunter.SetWalk();
    }
}

void MonsterShots::dragonFire(GameEntity& dragon, double damage, int damageType,
                              const std::shared_ptr<GameEntity>& self,
                              const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    const engine::Vector3 at = dragon.getAttackStartPos().position();
    std::shared_ptr<BaseEffect> fire;
    // A value of exactly 0.5 falls to the fireball. The common pointer stays empty when take
    // yields nothing, and the shot is then dropped below.
    if (dragon.battle().random().value() > 0.5f) {
        auto breath = EffectLauncher::take<EffectFeiLongPenHuo>(kBreathPath, at);
        if (breath) {
            breath->path = kBreathPath;
            breath->damage = damage;
            breath->damageType = damageType;
        }
        fire = breath;
    } else {
        auto ball = EffectLauncher::take<EffectFeiLongHuoQiu>(kFireballPath, at);
        if (ball) {
            ball->path = kFireballPath;
            ball->damage = damage;
            ball->damageType = damageType;
        }
        fire = ball;
    }
    if (!fire) {
        return;
    }
    fire->self = self;
    fire->target = target;
    EffectLauncher::launch(fire, dragon.battle());
}

} // namespace battle
