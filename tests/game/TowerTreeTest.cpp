/*
 * Files hand-made towers in a standalone TowerTree and reads back the node for an element and
 * level, then checks that the running level keeps its own tree in step with its tower list. Filing
 * goes by the tower's id and element, removal by the tower object itself. Towers that fit no node
 * are logged and leave the tree as it was.
 */
#include "battle/towers/TowerTree.h"

#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class TowerTreeTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        startBattle();
    }

    // A tower carrying `id` and `element`, not registered with the level.
    std::shared_ptr<FakeTower> carrying(int id, int element) {
        auto made = unit<FakeTower>("tower");
        made->id = id;
        made->WuXingID = element;
        return made;
    }

    // Starts empty in each test and is separate from the level's tree.
    TowerTree tree;
};

TEST_F(TowerTreeTest, EachIdOfALineLandsInTheNodeOfItsLevel) {
    struct Case {
        int id;
        int element;
        int level;
    };
    // The map's own towers, water 10061 and metal 10062, stand far above their lines' ten ids.
    const Case cases[] = {{10011, 1, 1}, {10012, 1, 2}, {10013, 1, 3}, {10014, 1, 3},
                          {10015, 1, 3}, {10020, 1, 3}, {10031, 3, 1}, {10032, 3, 2},
                          {10055, 5, 3}, {10061, 3, 3}, {10062, 1, 3}};
    // The results fit the id less 10000 and less ten times the element, capped at 3: 10012 in
    // element 1 gives 2, 10055 in element 5 gives 5 and so 3, and 10061 in element 3 gives 31 and
    // so 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto t = carrying(c.id, c.element);
        tree.addTower(t);
        for (int lv = 1; lv <= 3; ++lv) {
            const auto& filed = tree.getTowers(c.element, lv);
            EXPECT_EQ(std::count(filed.begin(), filed.end(), t), lv == c.level ? 1 : 0) << "level " << lv;
        }
    }
}

TEST_F(TowerTreeTest, ATowerIsFiledOnceAndRemovingOneNeverFiledChangesNothing) {
    auto t = carrying(10012, 1);
    tree.addTower(t);
    tree.addTower(t);
    EXPECT_EQ(tree.getTowers(1, 2).size(), 1u);
    // A different tower with the same id and element, so a match by those values would wrongly
    // empty the node.
    tree.removeTower(carrying(10012, 1));
    EXPECT_EQ(tree.getTowers(1, 2).size(), 1u);
    tree.removeTower(t);
    EXPECT_TRUE(tree.getTowers(1, 2).empty());
}

TEST_F(TowerTreeTest, IdsBelowTheLineAndElementsOutsideOneToFiveAreLoggedAndNotFiled) {
    struct Case {
        const char* name;
        int id;
        int element;
    };
    // The last two ids would give level 1 by their offset, so only the element range can reject
    // them; 10011 falls 9 short of 10020 in element 2.
    const Case cases[] = {
        {"below the line", 10010, 1},
        {"the previous element's line", 10011, 2},
        {"element 0", 10001, 0},
        {"element 6", 10061, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        tree.addTower(carrying(c.id, c.element));
        EXPECT_TRUE(log.contains("lies below its element's line or outside elements 1 to 5; not filed"));
    }
    for (int element = 1; element <= 5; ++element) {
        for (int lv = 1; lv <= 3; ++lv) {
            EXPECT_TRUE(tree.getTowers(element, lv).empty());
        }
    }
}

TEST_F(TowerTreeTest, ATowerLeavesByIdentityEvenAfterItsIdOrElementChanged) {
    auto t = carrying(10011, 1);
    tree.addTower(t);
    t->id = 10033;
    t->WuXingID = 3;
    // The new values point to element 3, level 3, while the tower is still filed under element 1,
    // level 1.
    tree.removeTower(t);
    EXPECT_TRUE(tree.getTowers(1, 1).empty());
}

TEST_F(TowerTreeTest, AnAskOutsideTheTreeGivesAnEmptyList) {
    tests::LogCapture log;
    EXPECT_TRUE(tree.getTowers(0, 1).empty());
    EXPECT_TRUE(tree.getTowers(1, 4).empty());
    EXPECT_EQ(log.count("elements are 1 to 5, levels 1 to 3"), 2u);
}

TEST_F(TowerTreeTest, TheLevelFilesItsTowersAndASoldTowerLeavesAtTheNextStep) {
    auto t = tower(kMetal2);
    frame();
    EXPECT_EQ(level->tTree().getTowers(1, 2), (std::vector<std::shared_ptr<Tower>>{t}));
    t->SetDead();
    EXPECT_EQ(level->tTree().getTowers(1, 2).size(), 1u) << "not at the moment of the sale";
    step();
    EXPECT_TRUE(level->tTree().getTowers(1, 2).empty());
    EXPECT_TRUE(level->GetTowers().empty());
}

} // namespace
} // namespace battle
