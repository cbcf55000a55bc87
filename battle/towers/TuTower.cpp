/*
 * Turns the attack cycle of a tower into a supply of soldiers. Going idle leads straight to the
 * attack state, whose handler counts its own calls and refills the squad at one point of each
 * cycle. Soldiers are created from soldierPath, handed to the level and tracked here by weak
 * references, so the squad must be pruned before it is counted.
 */
#include "battle/towers/TuTower.h"

#include "battle/BattleContext.h"
#include "battle/soldiers/Soldier.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

void TuTower::updateAttr() {
    Tower::updateAttr();
    soldierPath = kSoldierFolder + soldierFile();
}

void TuTower::idleHandler() {
    SetAttack();
}

void TuTower::attackHandler() {
    // With attackTime 10 and attackInterval 60, calls 1 to 9 do nothing, call 10 refills, and call
    // 60 sets the counter back to 0, so the next refill comes at call 70.
    const int c = ++_attackIntervalCounter;
    if (c < attackTime) {
        return;
    }
    if (c == attackTime) {
        std::erase_if(Soldiers, [](const UnitRef<Soldier>& member) { return !member.isLive(); });
        for (int missing = kSquad - static_cast<int>(Soldiers.size()); missing > 0; --missing) {
            // One survivor means two are missing. A failed creation ends the refill, and the rest
            // waits for the next cycle.
            if (!sendSoldier()) {
                break;
            }
        }
        return;
    }
    // At or past: a recomputation that shortens the interval mid-cycle cannot stop the sending.
    if (c >= attackInterval) {
        _attackIntervalCounter = 0;
    }
}

bool TuTower::sendSoldier() {
    const auto lvl = level();
    if (!lvl || !lvl->alive()) {
        return false;
    }
    const auto soldier = flow::GameControl::CreatePrefab<Soldier>("soldier", soldierPath);
    if (!soldier) {
        spdlog::error("TuTower {}: no soldier from {}", id, soldierPath);
        return false;
    }
    soldier->currentLevel = lvl;
    soldier->transform().setPosition(randomPos(rallyPoint, kSpread, kSpread));
    lvl->AddSolider(soldier);
    Soldiers.emplace_back(soldier);
    return true;
}

void TuTower::RallPointChange() {
    for (const auto& member : Soldiers) {
        if (const auto soldier = member.live()) {
            soldier->transform().setPosition(randomPos(rallyPoint, kSpread, kSpread));
        }
    }
}

void TuTower::DestroySelf() {
    Tower::DestroySelf();
    // A copy: a member's removal must not reach a list being walked.
    const std::vector<UnitRef<Soldier>> squad = std::move(Soldiers);
    // The member list is empty from here on, so a repeated call finds no soldiers to remove.
    Soldiers.clear();
    for (const auto& member : squad) {
        if (const auto soldier = member.live()) {
            soldier->DestroySelf();
        }
    }
}

engine::Vector3 TuTower::randomPos(engine::Vector3 centerPos, float sizeW, float sizeH) {
    engine::RandomStream& random = battle().random();
    // Separate statements fix the order of the draws, and with it how the random stream is used
    // up. A centre of 4 and a size of 0.5 give a value between 3.75 and 4.25.
    const float x = random.range(centerPos.x - sizeW / 2, centerPos.x + sizeW / 2);
    const float z = random.range(centerPos.z - sizeH / 2, centerPos.z + sizeH / 2);
    return {x, 0, z};
}

} // namespace battle
