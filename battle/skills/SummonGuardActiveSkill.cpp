/*
 * A cast spawns guards in the running level around pos and keeps references to them, so that
 * Finish can remove those still there.
 */
#include "battle/skills/SummonGuardActiveSkill.h"

#include "battle/BattleContext.h"
#include "battle/soldiers/Soldier.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

namespace battle {

void SummonGuardActiveSkill::AttackTarget() {
    // Without this the list would grow with every cast, as dead guards kept their entries.
    std::erase_if(Soldiers, [](const UnitRef<Soldier>& guard) { return !guard.isLive(); });
    const auto current = flow::GameControl::currentLevel;
    if (!current || !current->alive()) {
        return;
    }
    engine::RandomStream& random = battle().random();
    for (int i = 0; i < kGuards; ++i) {
        const auto guard = flow::GameControl::CreatePrefab<Soldier>("soldier", kGuardPath);
        if (!guard) {
            spdlog::error("Skill {}: no guard from {}", ID, kGuardPath);
            // Guards already made in this cast stay.
            return;
        }
        guard->currentLevel = current;
        // A pos.x of 2 gives 1.75 to 2.25. x is drawn before z; swapping them changes the
        // positions a given random stream yields.
        const float x = random.range(pos.x - 0.25f, pos.x + 0.25f);
        const float z = random.range(pos.z - 0.25f, pos.z + 0.25f);
        guard->transform().setPosition({x, 0.0f, z});
        current->AddSolider(guard);
        Soldiers.emplace_back(guard);
    }
}

void SummonGuardActiveSkill::Finish() {
    Skill::Finish();
    for (const auto& guard : Soldiers) {
        if (const auto soldier = guard.get()) {
            soldier->DestroySelf();
        }
    }
    Soldiers.clear();
}

} // namespace battle
