#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "data/GameGlobalData.h"
#include "flow/Level.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ReplayTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests {
namespace {

// A few towers so the battle lasts, and the hero in the thick of it.
constexpr int kTowerIds[] = {10011, 10021, 10031};
constexpr int kSteps = 2400;

struct Played {
    std::vector<TraceStep> trace;
    std::vector<std::string> towers;
    int heroSteps = 0;
};

// Map 1 under `seed` with hero `heroId` fielded, its waves started as soon as they are
// released, traced after every logic step (rendered frames of `frameSeconds`).
Played play(int heroId, std::uint32_t seed, float frameSeconds) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    EXPECT_TRUE(game.started());
    Played played;
    data::GameGlobalData::ToBattleHeroId = heroId;
    const auto level = game.enterMap(1, seed);
    EXPECT_TRUE(level);
    if (!level) {
        return played;
    }
    placeTowersByTheRoad(level, kTowerIds, 1, std::size(kTowerIds) + 1, played.towers);
    played.trace = playTraced(*level, game, frameSeconds, kSteps, [&](TraceStep& s) {
        if (const auto hero = level->getBattleHero()) {
            const engine::Vector3 p = hero->transform().position();
            s.values.insert(s.values.end(),
                            {hero->hp(), p.x, p.z, static_cast<double>(hero->currentState())});
            ++played.heroSteps;
        }
        for (const auto& e : level->GetEnemies()) {
            const engine::Vector3 p = e->transform().position();
            s.values.insert(s.values.end(), {e->hp(), p.x, p.z});
        }
    });
    data::GameGlobalData::ToBattleHeroId = -1;
    return played;
}

TEST(HeroReplayTest, ABattleWithAHeroReplaysStepForStepFromItsSeed) {
    // The captain, who summons and charges, and the fire spirit, who shoots.
    for (const int heroId : {1, 5}) {
        SCOPED_TRACE(heroId);
        const Played first = play(heroId, 31, 1.0f / 30.0f);
        const Played again = play(heroId, 31, 1.0f / 60.0f);
        EXPECT_EQ(first.towers.size(), std::size(kTowerIds));
        EXPECT_GT(first.heroSteps, 100) << "the hero stood in the battle";
        EXPECT_EQ(first.heroSteps, again.heroSteps);
        expectSameTrace(first.trace, again.trace);
    }
}

} // namespace
} // namespace tests
