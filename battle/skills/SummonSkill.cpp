/*
 * Keeps a band of soldiers at a tower's rally point, as many as the skill's level. A release
 * forgets the fallen and summons replacements, rallPointChange moves the living, and Finish
 * removes the band. The tower comes from summoner(); when that is null, nobody is summoned or
 * moved.
 */
#include "battle/skills/SummonSkill.h"

#include "battle/BattleContext.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace battle {

SummonSkill::SummonSkill(int id, int lv, const std::shared_ptr<GameEntity>& owner, std::string path)
    : Skill(id, lv, owner), soldierPath(std::move(path)) {
    isAutoRelease = false;
}

void SummonSkill::Finish() {
    Skill::Finish();
    dropSummoner();
    // Taken out first: a soldier's removal must not reach a list being walked.
    const std::vector<UnitRef<Soldier>> band = std::move(Soldiers);
    Soldiers.clear();
    for (const auto& member : band) {
        if (const auto soldier = member.get()) {
            soldier->DestroySelf();
        }
    }
}

// Replaces the base strike entirely, so AttackTarget, SingleAttack and AfterAttack do not run from
// here.
void SummonSkill::BeforeAttack() {
    std::erase_if(Soldiers, [](const UnitRef<Soldier>& member) { return !member.isLive(); });
    const auto tower = summoner();
    if (!tower) {
        return;
    }
    // At level 3 with one soldier alive, two are summoned.
    while (static_cast<int>(Soldiers.size()) < level) {
        // A failed summon must end the loop: the size would not grow and it would never stop.
        if (!summon(tower)) {
            return;
        }
    }
}

bool SummonSkill::summon(const std::shared_ptr<Tower>& tower) {
    const auto current = tower->level();
    if (!current || !current->alive()) {
        return false;
    }
    const auto soldier = flow::GameControl::CreatePrefab<Soldier>("soldier", soldierPath);
    if (!soldier) {
        spdlog::error("Skill {}: no soldier from {}", ID, soldierPath);
        return false;
    }
    // Level, tower and position are set before AddSolider, so the level receives a soldier that is
    // ready.
    soldier->currentLevel = current;
    soldier->t = tower;
    soldier->transform().setPosition(randomPos(tower->rallyPoint, kSpread, kSpread));
    current->AddSolider(soldier);
    Soldiers.emplace_back(soldier);
    return true;
}

void SummonSkill::rallPointChange() {
    const auto tower = summoner();
    if (!tower) {
        return;
    }
    for (const auto& member : Soldiers) {
        if (const auto soldier = member.live()) {
            // The soldier is put there at once, at a spot drawn for it alone.
            soldier->transform().setPosition(randomPos(tower->rallyPoint, kSpread, kSpread));
        }
    }
}

// The sides are full lengths: width 2 around x 5 gives 4 to 6. The height of center is ignored and
// y is 0.
engine::Vector3 SummonSkill::randomPos(engine::Vector3 center, float width, float height) {
    engine::RandomStream& random = battle().random();
    const float x = random.range(center.x - width / 2, center.x + width / 2);
    const float z = random.range(center.z - height / 2, center.z + height / 2);
    return {x, 0, z};
}

} // namespace battle
