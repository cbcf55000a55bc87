/*
 * Strikes the monsters around a fixed position, once in run and again at each tick. The target is
 * the tower, used only to reach its level; every strike searches afresh, so monsters may enter or
 * leave between ticks.
 */
#include "battle/buffs/GroundPoolBuff.h"

#include "battle/skills/Skill.h"
#include "battle/units/GameEntity.h"
#include "battle/units/TargetQuery.h"
#include "flow/Level.h"

namespace battle {

void GroundPoolBuff::run() {
    Buff::run();
    // Must precede the first strike below. With the skill gone, both values stay as they were, 0
    // by default.
    if (const auto made = skill.lock()) {
        damage = made->getAttackRange();
        attackArea = made->getInfo().attackarea();
    }
    showVisual(position);
    UpdateEffect();
}

void GroundPoolBuff::UpdateEffect() {
    findEnemies();
    // By index: a strike may kill, and a kill may start anything.
    for (std::size_t i = 0; i < Enemies.size(); ++i) {
        if (const auto monster = Enemies[i].live()) {
            strike(monster);
        }
    }
}

void GroundPoolBuff::findEnemies() {
    Enemies.clear();
    const auto tower = target.get();
    const auto level = tower ? tower->level() : nullptr;
    // Written as a negation so that a NaN radius is turned away too; `attackArea < 0` would let it
    // through.
    if (!level || !level->alive() || !(attackArea >= 0)) {
        return;
    }
    level->units().find(flow::UnitKind::Monsters, TargetQuery::sphere(position, attackArea), found);
    for (const auto& monster : found) {
        Enemies.emplace_back(monster);
    }
    // Lets go of the shared pointers, so this list does not keep monsters alive between ticks.
    found.clear();
}

} // namespace battle
