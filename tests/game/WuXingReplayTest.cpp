/*
 * Plays one battle twice from the same seed, at 30 and at 60 rendered frames a second, and
 * requires the same trace after every logic step. The combinations are unlocked before the towers
 * are placed, so the bonuses are in force from the first traced step.
 */
#include "battle/monsters/Enemy.h"
#include "battle/towers/Tower.h"
#include "battle/towers/WuXingTransport.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ReplayTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests {
namespace {

// A tower of each element at level 1, so metal and water pair and all five close their loop.
constexpr int kTowerIds[] = {10011, 10021, 10031, 10041, 10051};
constexpr int kSteps = 2400;

struct Played {
    std::vector<TraceStep> trace;
    std::size_t paired = 0;
    std::size_t looped = 0;
};

// Map 1 under `seed` with the metal pair and the level-1 loop unlocked, traced after every
// logic step (rendered frames of `frameSeconds`).
Played play(std::uint32_t seed, float frameSeconds) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    EXPECT_TRUE(game.started());
    Played played;
    const auto& wx = flow::GameControl::wxT;
    EXPECT_TRUE(wx);
    // ASSERT macros need a function returning void, so a failed precondition is recorded with
    // EXPECT and an empty result is returned.
    if (!wx) {
        return played;
    }
    wx->unlockAToB(1);
    wx->unlockWuXingLevel(1);
    const auto level = game.enterMap(1, seed);
    EXPECT_TRUE(level);
    if (!level) {
        return played;
    }
    std::vector<std::string> kinds;
    placeTowersByTheRoad(level, kTowerIds, 1, std::size(kTowerIds) + 1, kinds);
    EXPECT_EQ(kinds.size(), std::size(kTowerIds));
    played.paired = wx->aToBT.size();
    played.looped = wx->wuxingT.size();
    played.trace = playTraced(*level, game, frameSeconds, kSteps, [&](TraceStep& s) {
        // Attack interval and target range are values the combinations change, so a bonus applied
        // at a different step shows up as a difference in the trace.
        for (const auto& t : level->GetTowers()) {
            s.values.insert(s.values.end(), {static_cast<double>(t->attackInterval.value()),
                                             static_cast<double>(t->findTargetRange.value())});
        }
        for (const auto& e : level->GetEnemies()) {
            const engine::Vector3 p = e->transform().position();
            s.values.insert(s.values.end(), {e->hp(), p.x, p.z});
        }
    });
    return played;
}

TEST(WuXingReplayTest, ABattleWithCombinedTowersReplaysStepForStepFromItsSeed) {
    const Played first = play(23, 1.0f / 30.0f);
    const Played again = play(23, 1.0f / 60.0f);
    // Without these two counts, two battles that formed no combination at all would also match.
    EXPECT_EQ(first.paired, 1u) << "water takes the metal pair's bonus";
    EXPECT_EQ(first.looped, 5u) << "all five take the loop's bonus";
    expectSameTrace(first.trace, again.trace);
}

} // namespace
} // namespace tests
