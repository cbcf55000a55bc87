/*
 * Checks the notices that the battle screen puts up when a kind of monster is met for the first
 * time. Tests send the monster_create event instead of spawning monsters, then read the notice
 * items under the screen. Showing a notice marks the kind as unlocked in the global game data,
 * which outlives the screen and keeps later spawns silent. Kinds met while the row is full queue
 * up until a tap frees a place.
 */
#include "screens/battle/NewTipUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "screens/battle/NewTipItem.h"
#include "screens/battle/TipUI.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using data::GameLogicEventConst;
using library::EventCenter;

class NewTipUITest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        // Rows and names exist before the battle opens, so each id spawned below has both.
        for (const int id : {1001, 1002, 1003, 1004, 1005}) {
            addMonsterRow(id).set_hp(100);
            addLabel("monsterName_" + std::to_string(id), "怪物" + std::to_string(id));
        }
        openBattle();
    }
    // The notices standing on the battle screen, in order.
    std::vector<std::shared_ptr<NewTipItem>> notices() const {
        // Collected afresh on each call. Items already destroyed but still found under the screen
        // are left out.
        std::vector<std::shared_ptr<NewTipItem>> alive;
        for (const auto& item : view->gameObject().getComponentsInChildren<NewTipItem>()) {
            if (item->alive()) {
                alive.push_back(item);
            }
        }
        return alive;
    }
    // The id travels as an int; the last test shows that a string is not accepted.
    static void spawn(int id) { EventCenter::dispatchEvent(GameLogicEventConst::monster_create, id); }
};

TEST_F(NewTipUITest, AMonsterKindsFirstAppearanceInTheProgressShowsOneNotice) {
    spawn(1001);
    spawn(1001);
    auto shownNow = notices();
    ASSERT_EQ(shownNow.size(), 1u) << "its second spawn shows none";
    EXPECT_EQ(shownNow[0]->_monsterId, 1001);
    ASSERT_TRUE(shownNow[0]->icon->sprite);
    EXPECT_EQ(shownNow[0]->icon->sprite->name(), "1001");
    EXPECT_TRUE(shown(*shownNow[0]));
    EXPECT_TRUE(data::GameGlobalData::checkMonsterUnlock(1001)) << "seen at once, for the monster book too";

    // A later battle: its screen is made afresh, and the kind is still seen.
    library::UIManager::closeUI("battlemainui");
    frame();
    // notices() searches under `view`, so it must point to the new screen before the next spawn.
    view = flow::GameControl::openScreen("battlemainui")->getComponent<BattleMainUI>();
    frame();
    spawn(1001);
    EXPECT_TRUE(notices().empty());
    spawn(1002);
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->_monsterId, 1002);
}

TEST_F(NewTipUITest, ATapOpensTheMonstersTipAndTheNoticeGoes) {
    spawn(1002);
    // at() throws if no notice came up, which fails the test instead of reading past the end.
    const auto notice = notices().at(0);
    press(notice->btn);
    frame();
    EXPECT_FALSE(notice->alive());
    const auto tip = library::UIManager::getUI("tipui");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getComponent<TipUI>()->nameText->text, flow::GameControl::getLang("monsterName_1002"));
}

// The row holds three notices in the top bar; a fourth kind waits, unseen, until a tap makes room.
TEST_F(NewTipUITest, KindsMetWhileTheRowIsFullWaitForATapToMakeRoom) {
    // 1004 comes twice while it waits, to show that a kind already queued is not queued again.
    for (const int id : {1001, 1002, 1003, 1004, 1005, 1004}) {
        spawn(id);
    }
    frame();
    // Asks for the notices anew each time, as the tap below changes the row.
    const auto ids = [&] {
        std::vector<int> shownIds;
        for (const auto& notice : notices()) {
            shownIds.push_back(notice->_monsterId);
        }
        return shownIds;
    };
    EXPECT_EQ(ids(), (std::vector<int>{1001, 1002, 1003}));
    EXPECT_FALSE(data::GameGlobalData::checkMonsterUnlock(1004)) << "not seen before its notice shows";
    // Taps the middle notice, 1002. The other two keep their order, 1004 takes the free place at
    // the end, and 1005 goes on waiting.
    press(notices().at(1)->btn);
    frame();
    EXPECT_EQ(ids(), (std::vector<int>{1001, 1003, 1004})) << "once, in the order met";
    EXPECT_TRUE(data::GameGlobalData::checkMonsterUnlock(1004));
    EXPECT_FALSE(data::GameGlobalData::checkMonsterUnlock(1005));
}

TEST_F(NewTipUITest, AnEventWithoutAMonsterIdIsLogged) {
    tests::LogCapture log;
    // One payload of the wrong type and one event with none: each logs a line and shows nothing.
    EventCenter::dispatchEvent(GameLogicEventConst::monster_create, std::string("1001"));
    EventCenter::dispatchEvent(GameLogicEventConst::monster_create);
    EXPECT_EQ(log.count("monster_create without a monster id"), 2u);
    EXPECT_TRUE(notices().empty());
}

} // namespace
} // namespace screens
