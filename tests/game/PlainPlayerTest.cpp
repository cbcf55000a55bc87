#include "tests/support/PlainPlayer.h"

#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace tests {
namespace {

// The seeds every balance rule is checked under: the rule must not hang on one lucky draw.
constexpr std::uint32_t kSeeds[] = {1, 7, 2024};

// Stars need life above 17 of 20; the plain player must keep more than that.
constexpr int kThreeStarLifeMargin = 19;

PlainPlayer::Outcome playOnce(int map, PlainPlayer::Plan plan, std::uint32_t seed,
                              PlainPlayer* player = nullptr) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    EXPECT_TRUE(game.started());
    PlainPlayer own(plan);
    PlainPlayer& p = player != nullptr ? *player : own;
    return p.play(game, map, seed);
}

TEST(PlainPlayerTest, TheFirstMapIsWonWithThreeStarsByThePlainPlayer) {
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        PlainPlayer player;
        const PlainPlayer::Outcome o = playOnce(1, PlainPlayer::Plan::Plain, seed, &player);
        ASSERT_TRUE(o.finished);
        EXPECT_TRUE(o.won);
        EXPECT_EQ(o.stars, 3);
        EXPECT_GE(o.life, kThreeStarLifeMargin);
        // Only what the menus sell on this map: base towers first, then their one upgrade.
        bool upgrading = false;
        for (const PlainPlayer::Purchase& p : player.purchases()) {
            upgrading = upgrading || p.upgrade;
            EXPECT_EQ(p.upgrade, upgrading) << "a build after an upgrade at step " << p.step;
            EXPECT_EQ(p.towerId, p.upgrade ? 10012 : 10011);
            EXPECT_EQ(p.price, p.upgrade ? 110 : 70);
        }
        EXPECT_EQ(o.towersBuilt, 8);
    }
}

// The barracks are a real choice: squads on the road and three light towers hold the first map.
TEST(PlainPlayerTest, TheFirstMapIsWonWithTwoBarracksAndThreeLightTowers) {
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        PlainPlayer player(PlainPlayer::Plan::Barracks);
        // How far each barracks' rally point stands from the road point nearest the barracks,
        // where the flag was dragged (the first rally point is a node of the road's graph).
        std::map<const void*, float> rallyToRoad;
        std::size_t mostSoldiers = 0;
        player.onStep = [&](const flow::Level& level) {
            mostSoldiers = std::max(mostSoldiers, level.GetSoldiers().size());
            for (const auto& t : level.GetTowers()) {
                if (t->id == 10051 && battle::isLive(t)) {
                    const engine::Vector3 road =
                        PlainPlayer::nearestRoadPoint(level, t->transform().position());
                    rallyToRoad[t.get()] = std::hypot(t->rallyPoint.x - road.x, t->rallyPoint.z - road.z);
                }
            }
        };
        const PlainPlayer::Outcome o = playOnce(1, PlainPlayer::Plan::Barracks, seed, &player);
        ASSERT_TRUE(o.finished);
        EXPECT_TRUE(o.won);
        std::vector<int> ids;
        for (const PlainPlayer::Purchase& p : player.purchases()) {
            ids.push_back(p.towerId);
        }
        EXPECT_EQ(ids, (std::vector<int>{10051, 10011, 10051, 10011, 10011}));
        EXPECT_EQ(mostSoldiers, 6u) << "two squads of three";
        ASSERT_EQ(rallyToRoad.size(), 2u);
        for (const auto& [barracks, distance] : rallyToRoad) {
            EXPECT_LT(distance, 0.01f) << "the flag was dropped on the road";
        }
    }
}

TEST(PlainPlayerTest, TheFirstMapIsLostWithNothingBuilt) {
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        const PlainPlayer::Outcome o = playOnce(1, PlainPlayer::Plan::BuildNothing, seed);
        ASSERT_TRUE(o.finished);
        EXPECT_FALSE(o.won);
        EXPECT_EQ(o.life, 0);
        EXPECT_EQ(o.goldSpent, 0);
    }
}

TEST(PlainPlayerTest, LaterMapsTakeMoreThanThePlainPlayerForThreeStars) {
    for (const int map : {2, 3}) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::Message() << "map " << map << " seed " << seed);
            const PlainPlayer::Outcome o = playOnce(map, PlainPlayer::Plan::Plain, seed);
            ASSERT_TRUE(o.finished);
            EXPECT_LT(o.stars, 3);
            EXPECT_GT(o.goldSpent, 0);
        }
    }
}

TEST(PlainPlayerTest, ASeedReplaysTheSameBattle) {
    PlainPlayer first;
    PlainPlayer second;
    const PlainPlayer::Outcome a = playOnce(1, PlainPlayer::Plan::Plain, 7, &first);
    const PlainPlayer::Outcome b = playOnce(1, PlainPlayer::Plan::Plain, 7, &second);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.life, b.life);
    ASSERT_EQ(first.purchases().size(), second.purchases().size());
    for (std::size_t i = 0; i < first.purchases().size(); ++i) {
        EXPECT_EQ(first.purchases()[i].step, second.purchases()[i].step) << i;
        EXPECT_EQ(first.purchases()[i].towerId, second.purchases()[i].towerId) << i;
    }
}

// The order the header documents for scripts that play the same plan through the executable.
TEST(PlainPlayerTest, TheFirstMapsSitesAreFilledInTheDocumentedOrder) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    ASSERT_TRUE(game.started());
    const auto level = game.enterMap(1, 1);
    ASSERT_NE(level, nullptr);
    const ConfigProtobuf::TowerConfig* tower = PlainPlayer::cheapestBaseTower(*level);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->id(), 10011);
    const std::vector<std::pair<float, float>> expected = {{-3, -0.2f},   {5, -1.7f},    {6.5f, 0},
                                                           {-4.6f, 3.5f}, {7.5f, -3.1f}, {9.5f, -1.3f},
                                                           {1.5f, 0.3f},  {-8, 2.2f}};
    const auto sites = PlainPlayer::sitesInReach(*level, tower->attackrange());
    ASSERT_EQ(sites.size(), expected.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const engine::Vector3 p = sites[i]->transform().position();
        EXPECT_FLOAT_EQ(p.x, expected[i].first) << i;
        EXPECT_FLOAT_EQ(p.z, expected[i].second) << i;
    }
}

TEST(PlainPlayerTest, TheSkillPlanBuysSkillLevelsThroughTheSkillMenu) {
    PlainPlayer player(PlainPlayer::Plan::Skills);
    // Every level the field's skills gained since they were first seen, and whether one bought
    // still waits for the player to release it.
    std::map<const battle::Skill*, int> firstSeen;
    int gained = 0;
    bool heldBack = false;
    bool rich = false;
    player.onStep = [&](const flow::Level& level) {
        // Map 2's own gold ends at the second tower level; this pays for the third and the skills.
        if (!rich) {
            flow::GameControl::currentLevel->AddGold(5000);
            rich = true;
        }
        gained = 0;
        for (const auto& tower : level.GetTowers()) {
            if (!battle::isLive(tower) || !tower->skills || tower->getTowerConfig() == nullptr) {
                continue;
            }
            if (tower->skills->skills().empty() && tower->getTowerConfig()->level() == 3) {
                // A kind that makes no skills of its own yet: the plain skills of its row.
                for (const int id : tower->getTowerConfig()->skills()) {
                    auto skill = std::make_shared<battle::Skill>(id, 0, tower);
                    skill->isAutoRelease = false;
                    tower->skills->AddSkill(skill);
                }
            }
            for (const auto& skill : tower->skills->skills()) {
                const int first = firstSeen.try_emplace(skill.get(), skill->level).first->second;
                gained += skill->level - first;
                heldBack = heldBack || (skill->level > first && !skill->isAutoRelease);
            }
        }
    };
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    ASSERT_TRUE(game.started());
    const PlainPlayer::Outcome o = player.play(game, 2, 1);
    ASSERT_TRUE(o.finished);
    EXPECT_GT(o.skillLevels, 0);
    EXPECT_EQ(gained, o.skillLevels) << "each purchase is one level of a skill on the field";
    EXPECT_FALSE(heldBack) << "a bought skill releases by itself";
    for (const PlainPlayer::Purchase& p : player.purchases()) {
        if (p.skillId != 0) {
            SCOPED_TRACE(p.step);
            const auto& skills = data::GameGlobalData::pbData()->GetTowerConfig(p.towerId).skills();
            EXPECT_NE(std::find(skills.begin(), skills.end(), p.skillId), skills.end());
            EXPECT_GE(p.price, 100);
        }
    }
}

} // namespace
} // namespace tests
