/*
 * Checks the spots on which towers are built: a tap selects the holder on the map and asks for the
 * build menu, and dispose() undoes the selection and removes the holder. The fixture records the
 * menu event before a test taps, so the number of requests can be counted.
 */
#include "battle/towers/TowerHolder.h"

#include "data/GameLogicEventConst.h"
#include "tests/game/LevelAccess.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class TowerHolderTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        startBattle();
        record(data::GameLogicEventConst::showTowerMenu);
    }

    // Makes a holder by hand and files it with the map, which dispose() later has to take it out
    // of.
    std::shared_ptr<TowerHolder> holder(engine::Vector3 position) {
        auto object = engine::GameObject::create("towerHolder");
        object->transform().setPosition(position);
        auto made = object->addComponent<TowerHolder>();
        made->currentLevel = level;
        level->map().addTowerHolder(made);
        return made;
    }
};

TEST_F(TowerHolderTest, TheLastHolderTappedIsSelectedAndEachTapAsksForTheBuildMenu) {
    tests::LogCapture log;
    auto first = holder({1, 0, 0});
    auto second = holder({3, 0, 0});
    engine::PointerEventData data;
    first->OnPointerClick(data);
    second->OnPointerClick(data);
    EXPECT_EQ(level->map().selectedTowerHolder(), second);
    const auto shown = payloads(data::GameLogicEventConst::showTowerMenu);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>(shown[1]));
    EXPECT_EQ(log.count("单击了塔的基座"), 2u);
}

TEST_F(TowerHolderTest, DisposeClearsTheSelectionLeavesTheListAndDestroysTheHolder) {
    auto kept = holder({1, 0, 0});
    auto built = holder({3, 0, 0});
    engine::PointerEventData data;
    // Selected first, so that dispose() has a selection to clear.
    built->OnPointerClick(data);
    built->dispose();
    EXPECT_TRUE(!level->map().selectedTowerHolder());
    EXPECT_EQ(level->map().towerHolders(), (std::vector<std::shared_ptr<TowerHolder>>{kept}));
    EXPECT_FALSE(built->alive());
}

TEST_F(TowerHolderTest, ATapOutsideARunningLevelSelectsNothing) {
    tests::LogCapture log;
    auto orphan = holder({1, 0, 0});
    // The holder outlives its level here. The frame lets the destruction take effect before the
    // tap, which must then send no event and leave a log line.
    engine::GameObject::destroy(level->gameObjectPtr());
    frame();
    engine::PointerEventData data;
    orphan->OnPointerClick(data);
    EXPECT_TRUE(payloads(data::GameLogicEventConst::showTowerMenu).empty());
    EXPECT_TRUE(log.contains("tapped outside a running level"));
}

} // namespace
} // namespace battle
