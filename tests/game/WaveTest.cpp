/*
 * Checks how a wave picks the root its groups walk from and how it sends monsters step by step.
 * The first tests build a Wave from a config alone, with an empty level, and only ask it for root
 * indices. The later ones place it on a two-road level, where run() starts the wave, advances it
 * one logic step at a time and notes the step in which each enemy appeared. Only the wave is
 * stepped there, not the level, so spawned monsters can be inspected where they were put. Timing,
 * placement, random lanes and failed spawns are all read from that level's enemy list and the
 * captured log.
 */
#include "flow/level/Wave.h"

#include "battle/BattleContext.h"
#include "battle/monsters/Enemy.h"
#include "data/GameLogicEventConst.h"
#include "engine/core/Random.h"
#include "flow/level/WayFindPathAgent.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace flow {
namespace {

// One group per listed value, which becomes the group's x, its root index. Delay, count and
// interval stay at their protobuf defaults, so these waves are only asked for roots and are not
// started.
ConfigProtobuf::WaveConfig groupsAt(std::initializer_list<int> roots) {
    ConfigProtobuf::WaveConfig config;
    for (const int x : roots) {
        auto* group = config.add_monsters();
        group->set_monsterid(1001);
        group->set_x(x);
    }
    return config;
}

TEST(WaveTest, AGroupsRootIsItsIndexOrTheFirstRoot) {
    Wave wave(groupsAt({0, 1, 2, 5}), {});
    // The group number selects an x from 0, 1, 2, 5, and that x is then held against the number of
    // roots. Group 2 has x 2: with three roots it gets 2, with two roots it gets 0. With no roots
    // there is nothing to fall back to, hence -1.
    struct Case {
        const char* name;
        int group;
        int roots;
        int expected;
    };
    for (const Case& c :
         {Case{"first root", 0, 3, 0}, Case{"second root", 1, 3, 1}, Case{"last root", 2, 3, 2},
          Case{"one past the last root falls back to the first", 2, 2, 0},
          Case{"far past the last root", 3, 3, 0}, Case{"no roots at all", 0, 0, -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wave.getRootIndex(c.group, c.roots), c.expected);
    }
}

TEST(WaveTest, ANegativeRootIsDrawnOnceAndKept) {
    engine::Random::seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        // A new wave for each pass, because a wave keeps its first draw and asking one wave 40
        // times would show one root only.
        Wave wave(groupsAt({-1}), {});
        const int first = wave.getRootIndex(0, 3);
        ASSERT_GE(first, 0);
        ASSERT_LT(first, 3);
        drawn.insert(first);
        for (int again = 0; again < 5; ++again) {
            EXPECT_EQ(wave.getRootIndex(0, 3), first) << "the spawner and the button see the same root";
        }
    }
    EXPECT_EQ(drawn.size(), 3u) << "every root comes up over 40 waves";
}

TEST(WaveTest, DrawsAreSeeded) {
    // Each call begins the detached battle on seed 99 again and then draws from ten new waves, so
    // the second call has to repeat the first. Comparing the calls with each other leaves the
    // generator's actual values open.
    const auto draws = [] {
        battle::BattleContext::detached().begin(99);
        std::vector<int> roots;
        for (int i = 0; i < 10; ++i) {
            roots.push_back(Wave(groupsAt({-1}), {}).getRootIndex(0, 4));
        }
        return roots;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(WaveTest, AGroupThatIsNotThereHasNoRoot) {
    Wave wave(groupsAt({0}), {});
    tests::LogCapture log;
    // One past the last group and a negative group are both refused with -1, and each refusal
    // writes its own log entry.
    EXPECT_EQ(wave.getRootIndex(1, 3), -1);
    EXPECT_EQ(wave.getRootIndex(-1, 3), -1);
    EXPECT_EQ(log.count("Wave::getRootIndex"), 2u);
}

} // namespace
} // namespace flow

namespace battle {
namespace {

using flow::Wave;

// Groups sending monsters of the game's first template onto a level of two roads.
class WaveSpawnTest : public BattleMapFixture {
protected:
    // The tests fill this by position, so the field order matters: {0, 3, 30} is no delay, three
    // monsters, 30 steps apart. Left out, the rest means root 0, the centre lane 1, no boss and
    // the fixture's own monster row.
    struct Group {
        int delay;
        int count;
        int interval;
        int x = 0;
        int y = 1;
        bool boss = false;
        int monster = kMonsterRow;
    };

    // Both roads run from -6 to 6, and the second root is then moved to y 2 so that a monster's
    // position tells which root it came from. The edit has to come before buildMap(), since the
    // level walks its own copy of the graph.
    void SetUp() override {
        BattleMapFixture::SetUp();
        straightRoad(testMap(), -6, 6);
        straightRoad(testMap(), -6, 6);
        testMap().mutable_graph()->mutable_roots(1)->mutable_point()->set_y(2);
        buildMap();
    }
    static ConfigProtobuf::WaveConfig wave(std::initializer_list<Group> groups) {
        ConfigProtobuf::WaveConfig config;
        for (const Group& g : groups) {
            auto& m = *config.add_monsters();
            m.set_monsterid(g.monster);
            m.set_monsternum(g.count);
            m.set_interval(g.interval);
            m.set_delay(g.delay);
            m.set_x(g.x);
            m.set_y(g.y);
            m.set_isboss(g.boss);
        }
        return config;
    }
    // The steps (from 1) in which the wave sent monsters, for `steps` steps, and the step in
    // which it finished (0 if it did not).
    std::pair<std::vector<int>, int> run(Wave& w, int steps) {
        std::vector<int> sent;
        int finished = 0;
        w.Start();
        for (int step = 1; step <= steps; ++step) {
            // Enemies past the old count are the ones this step sent. Two groups sending in one
            // step therefore put the same step number in the list twice.
            const std::size_t before = level->GetEnemies().size();
            w.OnFrameUpdate();
            for (std::size_t i = before; i < level->GetEnemies().size(); ++i) {
                sent.push_back(step);
            }
            // Only the first finished step is kept, and the loop runs on, so a monster sent after
            // the finish would still show up in the list.
            if (w.isFinish && finished == 0) {
                finished = step;
            }
        }
        return {sent, finished};
    }
};

TEST_F(WaveSpawnTest, GroupsSendOnTheirIntervalsAndStartAfterTheirDelays) {
    struct Case {
        const char* name;
        ConfigProtobuf::WaveConfig config;
        std::vector<int> sent;
        int finished;
    };
    // In the second case a group with delay 50 follows a monster sent in step 11 and starts in
    // step 11 + 50 + 1 = 62. In the third, a delay of 1 after step 3 gives step 5. The wave
    // finishes in the step after its last monster.
    const Case cases[] = {
        {"three, 30 steps apart; done the step after", wave({{0, 3, 30}}), {1, 31, 61}, 62},
        {"delay 0 starts with the group before; a delay counts from the last monster",
         wave({{0, 2, 10}, {0, 1, 5}, {50, 1, 5}}),
         {1, 1, 11, 62},
         63},
        {"interval 0 or 1: one a step", wave({{0, 3, 0}, {1, 2, 1}}), {1, 2, 3, 5, 6}, 7},
        {"a count of 0 still sends one", wave({{0, 0, 10}}), {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wave w(c.config, level);
        const auto [sent, finished] = run(w, 100);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(finished, c.finished);
    }
}

TEST_F(WaveSpawnTest, MonstersTakeTheirRowRootLaneAndBossMark) {
    record({&data::GameLogicEventConst::monster_create});
    Wave w(wave({{0, 2, 1, 1, 2, true}}), level);
    // Two monsters one step apart go out in steps 1 and 2, and step 3 finishes the wave.
    run(w, 3);
    ASSERT_EQ(level->GetEnemies().size(), 2u);
    for (const auto& e : level->GetEnemies()) {
        EXPECT_EQ(e->gameObject().name(), "monster");
        EXPECT_EQ(e->id, kMonsterRow);
        EXPECT_EQ(e->mgcX, 1);
        EXPECT_EQ(e->mgcY, 2);
        EXPECT_TRUE(e->isBoss);
        EXPECT_EQ(e->currentLevel.lock(), level);
        EXPECT_TRUE(tests::VectorNear(e->transform().position(), {-6, 0, 2})) << "on root 1";
        ASSERT_TRUE(e->agent);
        // Compares addresses, not contents: an agent holding an equal graph of its own would fail.
        EXPECT_EQ(e->agent->graph.get(), &level->map().graph()) << "walking the level's copy";
    }
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(WaveSpawnTest, RootsAndLanesOutsideTheirRange) {
    level->battle().begin(5);
    Wave far(wave({{0, 1, 1, 5}}), level);
    run(far, 2);
    ASSERT_EQ(level->GetEnemies().size(), 1u);
    EXPECT_EQ(level->GetEnemies().at(0)->mgcX, 0) << "an entry past the roots takes the first";

    // A random lane per monster; a random root once per group, the one its button shows.
    Wave random(wave({{0, 40, 1, -1, -1}}), level);
    // Asked before the wave starts, as a button would. The 2 is the level's number of roots, and
    // the root drawn here must be the one that all 40 monsters then get.
    const int shown = random.getRootIndex(0, 2);
    run(random, 45);
    std::set<int> lanes;
    // Index 0 is the monster of the earlier wave, which is still on the level; with the 40 new
    // ones that makes 41.
    for (std::size_t i = 1; i < level->GetEnemies().size(); ++i) {
        lanes.insert(level->GetEnemies().at(i)->mgcY);
        EXPECT_EQ(level->GetEnemies().at(i)->mgcX, shown);
    }
    EXPECT_EQ(level->GetEnemies().size(), 41u);
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2}));
}

TEST_F(WaveSpawnTest, ARandomLaneIsOneOfTheThreeEvenOnTheStreamsTopDraw) {
    // A seed whose first draw is the stream's largest value, 1.0 itself.
    constexpr std::uint32_t kTopFirst = 14784396;
    // Pins what the test rests on: if the generator changed, this line would fail instead of the
    // lane check passing without meeting the top value. Scaling 1.0 by three lanes and cutting off
    // the fraction would give 3, one past the last lane.
    ASSERT_EQ(engine::RandomStream(kTopFirst).value(), 1.0f);
    level->battle().begin(kTopFirst);
    Wave w(wave({{0, 1, 1, 0, -1}}), level);
    run(w, 1);
    ASSERT_EQ(level->GetEnemies().size(), 1u);
    const int lane = level->GetEnemies().at(0)->mgcY;
    EXPECT_GE(lane, 0);
    EXPECT_LE(lane, 2);
}

TEST_F(WaveSpawnTest, NothingIsMadeWithoutARowOrARootButTheCountGoesOn) {
    struct Case {
        const char* name;
        int monster;
        bool clearRoots;
        const char* logged;
    };
    for (const Case& c : {Case{"a monster without a row", 404, false, "monster 404 has no row"},
                          Case{"a graph without roots", kMonsterRow, true, "has no root"}}) {
        SCOPED_TRACE(c.name);
        // The roots stay cleared on the shared level, so this case has to be the last.
        if (c.clearRoots) {
            tests::editGraph(*level, [](ConfigProtobuf::WaypointGraph& graph) { graph.clear_roots(); });
        }
        record({&data::GameLogicEventConst::monster_create});
        raised.clear();
        tests::LogCapture log;
        // Three monsters at interval 2 are tried in steps 1, 3 and 5. Each try logs once and uses
        // up its place in the count, so the wave still ends in step 6.
        Wave w(wave({{0, 3, 2, 0, 1, false, c.monster}}), level);
        const auto [sent, finished] = run(w, 10);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(log.count(c.logged), 3u);
        EXPECT_EQ(finished, 6) << "three tries, two steps apart, then done";
        EXPECT_TRUE(raised.empty());
    }
}

} // namespace
} // namespace battle
