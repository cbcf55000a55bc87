#include "tests/support/BalanceStrategies.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PlainPlayer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tests {
namespace {

// What a strategy must reach on a map, over every balance seed.
enum class Target {
    ThreeStars,
    WonWithoutThreeStars,
    Lost,
    Won,
};

struct Rule {
    int map;
    const char* strategy;
    Target target;
};

// Map 1 falls to plain building and to nothing less; map 2 is won by plain building, and three
// stars take the hero (or skills); map 3 takes third-level towers and a helper: building alone,
// third level or not, and every helper without the third level lose.
const Rule kRules[] = {
    {1, "plain", Target::ThreeStars},
    {1, "nothing", Target::Lost},
    {2, "plain", Target::WonWithoutThreeStars},
    {2, "lines", Target::WonWithoutThreeStars},
    {2, "plain+hero", Target::ThreeStars},
    {3, "plain", Target::Lost},
    {3, "lines", Target::Lost},
    {3, "level2+all", Target::Lost},
    {3, "full", Target::Won},
};

void PrintTo(const Rule& rule, std::ostream* out) {
    *out << "map " << rule.map << " " << rule.strategy;
}

class BalanceTest : public testing::TestWithParam<Rule> {};

TEST_P(BalanceTest, HoldsOnEverySeed) {
    const Rule rule = GetParam();
    const BalanceStrategy* strategy = balanceStrategy(rule.strategy);
    ASSERT_NE(strategy, nullptr) << rule.strategy;
    for (const std::uint32_t seed : kBalanceSeeds) {
        SCOPED_TRACE(testing::Message() << "map " << rule.map << " " << rule.strategy << " seed " << seed);
        HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
        ASSERT_TRUE(game.started());
        PlainPlayer player(strategy->options);
        const PlainPlayer::Outcome o = player.play(game, rule.map, seed);
        ASSERT_TRUE(o.finished) << "the battle must end";
        switch (rule.target) {
        case Target::ThreeStars:
            EXPECT_TRUE(o.won);
            EXPECT_EQ(o.stars, 3) << "life " << o.life;
            break;
        case Target::WonWithoutThreeStars:
            EXPECT_TRUE(o.won);
            EXPECT_LT(o.stars, 3) << "life " << o.life;
            break;
        case Target::Lost:
            EXPECT_FALSE(o.won) << "life " << o.life;
            break;
        case Target::Won:
            EXPECT_TRUE(o.won);
            break;
        }
        // The helpers were really used where the strategy has them.
        if (strategy->options.heroId != 0) {
            EXPECT_GT(o.heroMoves, 0);
        }
        if (strategy->options.activeSkills) {
            EXPECT_GT(o.casts, 0);
        }
        if (strategy->options.combos) {
            EXPECT_GT(o.combos, 0);
        }
        if (strategy->options.lines && o.won && rule.map == 3) {
            EXPECT_EQ(o.highestLevel, 3);
        }
        if (strategy->options.topLevel < 3) {
            EXPECT_LE(o.highestLevel, strategy->options.topLevel);
        }
    }
}

std::string ruleName(const testing::TestParamInfo<Rule>& info) {
    std::string name = "Map" + std::to_string(info.param.map) + "_";
    for (const char c : std::string(info.param.strategy)) {
        name += c == '+' ? '_' : c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, BalanceTest, testing::ValuesIn(kRules), ruleName);

} // namespace
} // namespace tests
