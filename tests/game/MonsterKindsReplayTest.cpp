#include "battle/monsters/Enemy.h"
#include "battle/soldiers/Soldier.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "tests/game/MonsterRows.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ReplayTrace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace tests {
namespace {

// Towers by the road (two shooters and a barracks, whose soldiers the hunters and the blocked
// kinds fight) against every monster row.
constexpr int kTowerIds[] = {10011, 10051, 10031, 10051, 10021};
constexpr int kSteps = 2400;
// A monster of the next row enters every this many steps.
constexpr int kSpawnEvery = 20;

struct Played {
    std::vector<TraceStep> trace;
    std::vector<std::string> towers;
    std::set<std::string> kinds;
    double damage = 0;
};

// Map 2 under `seed` with the towers along its road and a monster of every row sent in turn
// from the first root, traced after every logic step (rendered frames of `frameSeconds`).
Played play(std::uint32_t seed, float frameSeconds) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    EXPECT_TRUE(game.started());
    Played played;
    const auto level = game.enterMap(2, seed);
    EXPECT_TRUE(level);
    if (!level) {
        return played;
    }
    const auto& graph = level->map().graph();
    // Clear of the entry, where the monsters appear.
    placeTowersByTheRoad(level, kTowerIds, 1, std::size(kTowerIds) + 1, played.towers);
    const std::vector<MonsterRow> rows = shippedMonsterRows();
    std::size_t sent = 0;
    const auto send = [&](std::int64_t step) {
        if (step % kSpawnEvery != 0 || sent >= 2 * rows.size()) {
            return;
        }
        const MonsterRow& row = rows[sent++ % rows.size()];
        const auto e = flow::GameControl::CreatePrefab<battle::Enemy>("monster", monsterTemplate(row.id));
        EXPECT_TRUE(e) << row.id;
        if (e) {
            e->id = row.id;
            e->currentLevel = level;
            e->mgcY = level->battle().random().range(0, 3);
            const auto& root = graph.roots(0).point();
            e->transform().setPosition({root.x(), 0, root.y()});
            e->setWaypointPath(level->sharedGraph());
            level->AddEnemy(e);
            played.kinds.insert(typeid(*e).name());
        }
    };
    // The monsters come only from `send`: no wave is started.
    played.trace = playTraced(
        *level, game, frameSeconds, kSteps,
        [&](TraceStep& s) {
            send(s.step);
            for (const auto& e : level->GetEnemies()) {
                const engine::Vector3 p = e->transform().position();
                s.values.insert(s.values.end(),
                                {e->hp(), p.x, p.y, p.z, static_cast<double>(e->currentState())});
                played.damage += e->maxHp - e->hp();
            }
            for (const auto& soldier : level->GetSoldiers()) {
                const engine::Vector3 p = soldier->transform().position();
                s.values.insert(s.values.end(), {soldier->hp(), p.x, p.z});
            }
        },
        WaveStarts::ByTimer);
    return played;
}

TEST(MonsterKindsReplayTest, ABattleWithEveryMonsterKindReplaysStepForStepFromItsSeed) {
    const Played first = play(23, 1.0f / 30.0f);
    const Played again = play(23, 1.0f / 60.0f);
    // The base monster and its twenty-two kinds.
    EXPECT_EQ(first.kinds.size(), 23u);
    EXPECT_EQ(first.towers.size(), std::size(kTowerIds));
    EXPECT_EQ(first.kinds, again.kinds);
    EXPECT_GT(first.damage, 0) << "they fought";
    expectSameTrace(first.trace, again.trace);
}

} // namespace
} // namespace tests
