/*
 * Releases waves into a running level and checks the start buttons they put on the battle screen:
 * how many, where, how their bars fill and what a tap pays. release() installs a road graph and
 * wave list, then lets the waves out, and the "waveChange" event brings up the buttons.
 * battleSteps() moves the waves' countdown, while step() runs the fixture's frames, in which used
 * buttons disappear. A wave's start, by tap, by time or because it has no button, is read from
 * startNextWave(), and the payment from the level's gold.
 */
#include "screens/battle/WaveControlUI.h"

#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameControl.h"
#include "flow/level/Wave.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIManager.h"
#include "screens/battle/WaveStartBtn.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace screens {
namespace {

using flow::GameControl;

// Canvas units per world unit under the battle camera at 1280 x 720: 720 pixels over 10.8 units.
constexpr float kUnit = 720.0f / 10.8f;

// Root 0 at (-8, 2) and root 1 at (-8, -2), each leading to its entry node three units east
// (nodes 2 and 3), both joining at the castle (node 4).
ConfigProtobuf::WaypointGraph twoRoads() {
    ConfigProtobuf::WaypointGraph graph;
    // Children are indexes into the node list, so the order of the calls below matters: the
    // entries must become nodes 2 and 3 and the castle node 4.
    const auto add = [&graph](float x, float y, std::initializer_list<int> children) {
        auto* node = graph.add_nodes();
        node->mutable_point()->set_x(x);
        node->mutable_point()->set_y(y);
        for (const int child : children) {
            node->add_childnodes(child);
        }
    };
    add(-8, 2, {2});
    add(-8, -2, {3});
    add(-5, 2, {4});
    add(-5, -2, {4});
    add(4, 0, {});
    *graph.add_roots() = graph.nodes(0);
    *graph.add_roots() = graph.nodes(1);
    // The roots are copies of nodes 0 and 1, not links to them. A test that edits a root leaves
    // the node alone, and the other way round.
    return graph;
}

class WaveControlUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        GameControl::SwitchMap(1);
        step();
        level = GameControl::currentLevel;
        ASSERT_TRUE(level);
        // Starting from no gold lets the tests read a payment directly as the current amount.
        tests::setGold(*level, 0);
    }

    // The waves released by the battle's `waveNum`-th "waveChange", each given as the roots of its
    // groups, with the monster ids 1001, 1002... in group order; empty waves go out before them.
    void release(const std::vector<std::vector<int>>& waves, int waveNum,
                 const ConfigProtobuf::WaypointGraph& graph = twoRoads()) {
        // The roads go in before the waves are released, because the buttons take their places
        // from the graph.
        tests::editGraph(*level, [&graph](ConfigProtobuf::WaypointGraph& g) { g = graph; });
        std::vector<ConfigProtobuf::WaveConfig> configs;
        // These waves have no groups and only raise the count: a waveNum of 3 puts two of them in
        // front, so the first given wave is the battle's third.
        for (int i = 1; i < waveNum; ++i) {
            configs.emplace_back().set_delay(1);
        }
        int monster = 1001;
        for (std::size_t i = 0; i < waves.size(); ++i) {
            ConfigProtobuf::WaveConfig config;
            // Together with the first of them.
            config.set_delay(i == 0 ? 1 : 0);
            for (const int x : waves[i]) {
                auto* group = config.add_monsters();
                group->set_monsterid(monster++);
                group->set_x(x);
            }
            configs.push_back(config);
        }
        tests::directWaves(*level, configs);
        tests::releaseWaves(*level, waveNum);
        if (waves.empty()) {
            // A "waveChange" with no wave out.
            library::EventCenter::dispatchEvent(data::GameLogicEventConst::waveChange);
        }
    }
    // Logic steps of the waves alone: the level of this fixture only counts its own.
    void battleSteps(int n) {
        for (int i = 0; i < n; ++i) {
            level->waves().step(false);
        }
    }
    std::vector<std::shared_ptr<WaveStartBtn>> buttons() const {
        const auto screen = library::UIManager::getUI("battlemainui");
        // With the screen closed there is nowhere for buttons to be, so the result is an empty
        // list and not an error.
        return screen ? screen->getComponentsInChildren<WaveStartBtn>()
                      : std::vector<std::shared_ptr<WaveStartBtn>>{};
    }
    static engine::Vector2 placed(const WaveStartBtn& button) {
        return button.getComponent<engine::RectTransform>()->anchoredPosition();
    }
    std::shared_ptr<flow::Level> level;
};

TEST_F(WaveControlUITest, TheFirstWaveWaitsForATapAndPaysNothing) {
    release({{0}}, 1);
    // 900 steps at 30 a second are 30 s, twice the time after which a later wave would start by
    // itself.
    battleSteps(900);
    step();
    const auto shown = buttons();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(level->waves().startNextWave()) << "30 s later the first wave still waits";
    // The first wave has no countdown to show, so its bar stands full; by tapBonus a full bar is
    // worth 0, in line with the unchanged gold below.
    EXPECT_FLOAT_EQ(shown.front()->bar->fillAmount(), 1.0f);
    shown.front()->btn->onClick.invoke();
    EXPECT_TRUE(level->waves().startNextWave());
    EXPECT_EQ(level->economy().gold(), 0);
    step();
    EXPECT_TRUE(buttons().empty());
}

TEST_F(WaveControlUITest, ALaterWaveStartsItselfOnceFifteenSecondsOfBattleHavePassed) {
    release({{0}}, 2);
    // 225 steps are 7.5 s, half of the 15 s countdown.
    battleSteps(225);
    step();
    ASSERT_EQ(buttons().size(), 1u);
    EXPECT_FLOAT_EQ(buttons().front()->bar->fillAmount(), 0.5f);
    // Rendered time alone moves nothing: a paused battle holds its countdown.
    step(60);
    EXPECT_FLOAT_EQ(buttons().front()->bar->fillAmount(), 0.5f);
    // Together with the first 225 this makes 450 steps, exactly 15 s. The start needs more than
    // that, so step 451 is the one that sets it off.
    battleSteps(225);
    step();
    EXPECT_FALSE(level->waves().startNextWave()) << "exactly 15 s is not past 15 s";
    EXPECT_FLOAT_EQ(buttons().front()->bar->fillAmount(), 1.0f);
    battleSteps(1);
    EXPECT_TRUE(level->waves().startNextWave());
    EXPECT_TRUE(buttons().empty());
    EXPECT_EQ(level->economy().gold(), 0) << "a button that runs out pays nothing";
}

TEST_F(WaveControlUITest, TwoRootsGiveTwoButtonsAndOneTapRemovesBothAndPaysOnce) {
    // Two groups enter at root 0 (one button shows the first of them) and one at root 1.
    release({{0, 1}, {0}}, 2);
    step();
    const auto shown = buttons();
    ASSERT_EQ(shown.size(), 2u);
    // The button stands at the entry node, the root's child, and not at the root: (-5, 2) in the
    // world is about (-333.3, 133.3) on the canvas.
    EXPECT_TRUE(tests::VectorNear(placed(*shown[0]), {-5 * kUnit, 2 * kUnit}, 0.01f)) << "at root 0's entry";
    EXPECT_TRUE(tests::VectorNear(placed(*shown[1]), {-5 * kUnit, -2 * kUnit}, 0.01f)) << "at root 1's entry";
    EXPECT_EQ(GameControl::currentLevel->map().graph().roots_size(), 2);
    // Tapping the second button starts the wave for both. The unchanged 50 after the next step
    // shows that removing the other one pays nothing more.
    shown[1]->btn->onClick.invoke();
    EXPECT_EQ(level->economy().gold(), 50) << "a tap in the first frame pays nearly the whole bonus";
    step();
    EXPECT_TRUE(buttons().empty());
    EXPECT_EQ(level->economy().gold(), 50);
}

TEST_F(WaveControlUITest, TheTapBonusShrinksAsTheBarFills) {
    struct Case {
        float fill;
        int bonus;
    };
    // The values fit 50 times the unfilled share, rounded up: half full gives 25, 14.9 of 15 s
    // leaves about 0.33 and gives 1, and only a completely full bar gives 0.
    for (const Case& c : {Case{0, 50}, Case{0.5f, 25}, Case{7.5f / 15, 25}, Case{14.9f / 15, 1},
                          Case{0.999f, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(WaveStartBtn::tapBonus(c.fill), c.bonus);
    }
}

TEST_F(WaveControlUITest, ALateTapPaysOneGoldAndTwoWhileGoldIsDoubled) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "plain");
        // The doubling lasts until a moment in server time: 100 past now turns it on, and 0 turns
        // it off for the plain round.
        data::GameGlobalData::SetStatusTime(data::BuffType::DoubleGoldDuration,
                                            doubled ? GameControl::ServerTime() + 100 : 0);
        tests::setGold(*level, 0);
        release({{0}}, 3);
        // 443 steps leave about 0.23 s of the 15, a share of roughly 0.016. That is worth 0.78 of
        // the 50 gold, rounded up to 1, and doubled to 2.
        battleSteps(443);
        step();
        ASSERT_EQ(buttons().size(), 1u);
        buttons().front()->clickFun();
        EXPECT_EQ(level->economy().gold(), doubled ? 2 : 1) << "14.77 s into the countdown";
        // The tapped button needs a step to go away before the next round counts buttons again.
        step();
    }
}

TEST_F(WaveControlUITest, ARandomRootShowsWhereTheGroupWillEnterAndOnePastTheEndShowsTheFirst) {
    release({{-1}}, 2);
    // The root of a group marked -1 is drawn at random, so the test asks the wave which it was,
    // out of 2. The button must stand at that same root's entry, or it would announce the wrong
    // road.
    const int root = level->getCurrentWave().front()->getRootIndex(0, 2);
    ASSERT_EQ(buttons().size(), 1u);
    EXPECT_TRUE(
        tests::VectorNear(placed(*buttons().front()), {-5 * kUnit, (root == 0 ? 2 : -2) * kUnit}, 0.01f));
    buttons().front()->clickFun();
    step();

    // Root 5 of two falls back to root 0, which the group at 0 already shows.
    release({{5, 0}}, 3);
    ASSERT_EQ(buttons().size(), 1u);
    EXPECT_TRUE(tests::VectorNear(placed(*buttons().front()), {-5 * kUnit, 2 * kUnit}, 0.01f));
}

TEST_F(WaveControlUITest, TheArrowPointsFromTheEntryBackToTheRoot) {
    ConfigProtobuf::WaypointGraph graph = twoRoads();
    // Root 1 comes from the south-west this time: from its entry the root lies at 225 degrees.
    graph.mutable_roots(1)->mutable_point()->set_x(-8);
    // Only the root moves, to (-8, -5), while its entry stays at (-5, -2). The way back is then
    // (-3, -3), which is 225 degrees; for root 0 it is (-3, 0), or 180.
    graph.mutable_roots(1)->mutable_point()->set_y(-5);
    release({{0, 1}}, 2, graph);
    const auto shown = buttons();
    ASSERT_EQ(shown.size(), 2u);
    // Adding 360 before taking the remainder brings a negative angle into the range from 0 to 360,
    // so -180 also reads as 180.
    EXPECT_NEAR(std::fmod(shown[0]->arrow->transform().localEulerAngles().z + 360.0f, 360.0f), 180.0f, 0.01f);
    EXPECT_NEAR(std::fmod(shown[1]->arrow->transform().localEulerAngles().z + 360.0f, 360.0f), 225.0f, 0.01f);
}

TEST_F(WaveControlUITest, AButtonOffTheScreenIsKeptOnItBetweenTheBars) {
    // With its arrow it is 132 units across; the top bar is 92 high, the bottom one 136.
    struct Case {
        const char* name;
        float x;
        float y;
        engine::Vector2 expected;
    };
    // The origin is the middle of a 1280 x 720 canvas and half a button is 66. The left limit is
    // -640 + 66 = -574, the upper one 360 - 92 - 66 = 202 and the lower one -360 + 136 + 66 =
    // -158. The other coordinate is not changed.
    for (const Case& c : {Case{"off the left edge", -30, 2, {-574, 2 * kUnit}},
                          Case{"under the counters", -5, 30, {-5 * kUnit, 360 - 92 - 66}},
                          Case{"over the unit panel", -5, -30, {-5 * kUnit, -360 + 136 + 66}}}) {
        SCOPED_TRACE(c.name);
        ConfigProtobuf::WaypointGraph graph = twoRoads();
        // Node 2 is the entry of root 0, so moving it moves the button.
        graph.mutable_nodes(2)->mutable_point()->set_x(c.x);
        graph.mutable_nodes(2)->mutable_point()->set_y(c.y);
        release({{0}}, 1, graph);
        ASSERT_EQ(buttons().size(), 1u);
        EXPECT_TRUE(tests::VectorNear(placed(*buttons().front()), c.expected, 0.01f))
            << "so it can be tapped";
        // This wave is not started, so its button would stay; the event clears it and the next
        // case again finds exactly one.
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::waveBtn_Destroy);
        step();
    }
}

TEST_F(WaveControlUITest, AWaveWithoutAButtonToTapStartsAtOnce) {
    ConfigProtobuf::WaypointGraph childless = twoRoads();
    childless.mutable_roots(0)->clear_childnodes();
    childless.mutable_roots(1)->clear_childnodes();
    ConfigProtobuf::WaypointGraph dangling = twoRoads();
    // The graph has five nodes, 0 to 4, so 99 lies past the end and -1 before the start. Both must
    // be treated as no entry at all and not be looked up.
    dangling.mutable_roots(0)->set_childnodes(0, 99);
    dangling.mutable_roots(1)->set_childnodes(0, -1);
    struct Case {
        const char* name;
        std::vector<std::vector<int>> waves;
        ConfigProtobuf::WaypointGraph graph;
    };
    for (const Case& c : {Case{"no groups", {{}}, twoRoads()}, Case{"no waves", {}, twoRoads()},
                          Case{"roots without children", {{0, 1}}, childless},
                          Case{"children outside the nodes", {{0, 1}}, dangling},
                          Case{"no roots", {{0}}, ConfigProtobuf::WaypointGraph()}}) {
        SCOPED_TRACE(c.name);
        // Wave 1 matters most here: it normally waits for a tap without limit, so with no button
        // to tap the battle would never begin.
        for (const int waveNum : {1, 4}) {
            release(c.waves, waveNum, c.graph);
            EXPECT_TRUE(level->waves().startNextWave());
            EXPECT_TRUE(buttons().empty());
            EXPECT_EQ(level->economy().gold(), 0);
        }
    }
}

TEST_F(WaveControlUITest, ButtonsGoWhenTheWaveStartsOtherwise) {
    release({{0, 1}}, 2);
    step();
    // The start is set directly on the waves, without a tap, and the buttons at both roots must
    // still go.
    level->waves().setStartNextWave();
    step();
    EXPECT_TRUE(buttons().empty());
}

TEST_F(WaveControlUITest, AClosedBattleScreenMakesNoButtons) {
    library::UIManager::closeUI("battlemainui");
    step();
    release({{0}}, 2);
    // The controller's handler alone hears it, for the analytics.
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::waveChange), 1u);
    // No button was made, yet the wave is not started either, unlike the waves above that lack a
    // usable entry.
    EXPECT_FALSE(level->waves().startNextWave());
}

} // namespace
} // namespace screens
