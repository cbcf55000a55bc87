#include "battle/monsters/Enemy.h"
#include "flow/Level.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ReplayTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests {
namespace {

// Every tower row of the four attacking lines, each of its own kind.
constexpr int kTowerIds[] = {10011, 10012, 10013, 10014, 10015, 10021, 10022, 10023, 10024, 10025,
                             10031, 10032, 10033, 10034, 10035, 10041, 10042, 10043, 10044, 10045};
constexpr int kSteps = 2400;

struct Played {
    std::vector<TraceStep> trace;
    std::vector<std::string> kinds;
    double damage = 0;
};

// Map 2 under `seed` with every tower kind standing by the road, its waves started as soon as
// they are released, traced after every logic step (rendered frames of `frameSeconds`).
Played play(std::uint32_t seed, float frameSeconds) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    EXPECT_TRUE(game.started());
    Played played;
    const auto level = game.enterMap(2, seed);
    EXPECT_TRUE(level);
    if (!level) {
        return played;
    }
    placeTowersByTheRoad(level, kTowerIds, 0, std::size(kTowerIds), played.kinds);
    played.trace = playTraced(*level, game, frameSeconds, kSteps, [&](TraceStep& s) {
        for (const auto& e : level->GetEnemies()) {
            const engine::Vector3 p = e->transform().position();
            s.values.insert(s.values.end(), {e->hp(), p.x, p.z});
            played.damage += e->maxHp - e->hp();
        }
    });
    return played;
}

TEST(TowerKindsReplayTest, ALevelWithEveryTowerKindReplaysStepForStepFromItsSeed) {
    const Played first = play(11, 1.0f / 30.0f);
    const Played again = play(11, 1.0f / 60.0f);
    ASSERT_EQ(first.kinds.size(), std::size(kTowerIds));
    EXPECT_EQ(first.kinds, again.kinds);
    EXPECT_GT(first.damage, 0) << "the towers fought";
    expectSameTrace(first.trace, again.trace);
}

} // namespace
} // namespace tests
