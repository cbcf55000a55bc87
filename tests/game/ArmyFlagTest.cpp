/*
 * Checks the flag with which a player moves a barracks' rally point: the range test, the drag, and
 * the ways the flag disappears. `showFlag` shows the range and links flag and tower; `dragTo` then
 * plays a whole drag by turning ground points into screen positions and passing them to the flag's
 * handlers. A drop inside the range moves the rally point and the squad and removes the flag,
 * while one outside puts the flag back. The results are read straight after the call, without a
 * step in between, so these changes must take effect at once.
 */
#include "battle/soldiers/ArmyFlag.h"

#include "battle/towers/TowerTrade.h"
#include "engine/render/Camera.h"
#include "flow/level/BattleResult.h"
#include "flow/level/MapView.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace battle {
namespace {

class ArmyFlagTest : public BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        buildMap();
        tower = barracks(kBarracks, {0, 0, 1.5f});
        // After these steps the barracks has its three soldiers, which the drop test relies on.
        step(3);
    }
    // The flag as the upgrade menu puts it down: at the rally point, the range shown.
    std::shared_ptr<ArmyFlag> showFlag() {
        tower->ShowAttackRangeView(true);
        auto flag = flow::GameControl::CreatePrefab<ArmyFlag>("armyFlag", ArmyFlag::kPrefabPath);
        EXPECT_TRUE(flag);
        flag->transform().setPosition(tower->rallyPoint);
        flag->updateDepth();
        // The link goes both ways. The flag finds the tower whose rally point it moves, and the
        // tower can take its flag along when it goes; the tower's side is a weak reference and
        // does not keep the flag alive.
        flag->tower = tower;
        tower->armyFlag = flag;
        return flag;
    }
    static engine::Vector2 screenOf(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::PointerEventData at(engine::Vector2 screen) {
        engine::PointerEventData data;
        data.position = screen;
        return data;
    }
    // A drag of the flag from its own place to the ground point `to`.
    static void dragTo(ArmyFlag& flag, engine::Vector3 to) {
        // The drag starts on the ground point under the flag, so the distance between finger and
        // flag is zero and the flag ends up at `to` itself.
        auto begin = at(screenOf(ground(flag.transform().position())));
        flag.OnBeginDrag(begin);
        // A stop halfway. The drop still has to count at `to`, so OnEndDrag must read the position
        // of its own event and not rely on the last OnDrag.
        auto move = at(screenOf((ground(flag.transform().position()) + to) * 0.5f));
        flag.OnDrag(move);
        auto end = at(screenOf(to));
        flag.OnEndDrag(end);
    }
    bool rangeShown() const { return tower->FieldOfViewTransform.lock()->activeSelf(); }

    std::shared_ptr<TuTower> tower;
};

// A point is inside when (dx / ra)² + (dz / rb)² is at most 1; the end of the long axis gives (2 /
// 2)² + 0 = 1 and still counts. That sum alone does not settle the last cases: a range of 0 gives
// 0 / 0 at the centre, and a range of -2 gives (0.5 / -2)² = 0.0625, which looks inside but must
// be refused.
TEST_F(ArmyFlagTest, TheEllipseHoldsItsBoundary) {
    const engine::Vector3 c{1, 7, -2};
    struct Case {
        const char* name;
        engine::Vector3 p;
        float ra;
        float rb;
        bool inside;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"the centre", c, 2, 1, true},
        {"the end of the long axis, sum 1", {3, 0, -2}, 2, 1, true},
        {"the end of the short axis, sum 1", {1, 0, -1}, 2, 1, true},
        {"the other end", {-1, 0, -2}, 2, 1, true},
        {"just past the long axis", {3.0001f, 0, -2}, 2, 1, false},
        {"just past the short axis", {1, 0, -0.9999f}, 2, 1, false},
        {"the height is ignored", {2, -40, -2}, 2, 1, true},
        {"a range of 0 admits the centre", c, 0, 0, true},
        {"a range of 0 admits nothing else", {1.0001f, 0, -2}, 0, 0, false},
        {"a negative range", {1.5f, 0, -2}, -2, -1, false},
        {"a range that is not a number", {1.5f, 0, -2}, nan, nan, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(ArmyFlag::ellipseInner(c, k.p, k.ra, k.rb), k.inside);
    }
}

TEST_F(ArmyFlagTest, ADropInsideTheRangeMovesTheRallyPointAndTheSquadAndTheFlagGoes) {
    const auto flag = showFlag();
    const auto squad = livingSquad(*tower);
    ASSERT_EQ(squad.size(), 3u);
    const engine::Vector3 to{2, 0, 1.0f};
    dragTo(*flag, to);
    EXPECT_NEAR(tower->rallyPoint.x, 2, 1e-3);
    EXPECT_NEAR(tower->rallyPoint.z, 1, 1e-3);
    for (const auto& s : squad) {
        // The soldiers are placed around the new rally point by the drop itself, up to 0.25 away
        // on each axis; no step runs in which they could walk there.
        EXPECT_LE(std::fabs(s->transform().position().x - tower->rallyPoint.x), 0.25f + 1e-5f);
        EXPECT_LE(std::fabs(s->transform().position().z - tower->rallyPoint.z), 0.25f + 1e-5f);
    }
    EXPECT_FALSE(flag->alive());
    EXPECT_FALSE(rangeShown());
    // The weak reference may be empty or may still lead to an object that is no longer alive; both
    // count as gone.
    const auto kept = tower->armyFlag.lock();
    EXPECT_TRUE(!kept || !kept->alive()) << "made anew the next time";
}

TEST_F(ArmyFlagTest, ADropOutsideTheRangeOrOfNoRangeSpringsBack) {
    struct Case {
        const char* name;
        engine::Vector3 to;
        float range; // 0 keeps the row's
    };
    // The tower stands at {0, 0, 1.5}, so the first drop is 1.4 away in depth and the second 2.6
    // in width. The third is just 0.1 away and is refused because of the range alone.
    const Case cases[] = {
        {"beyond the depth half-axis", {0, 0, 1.5f - 1.4f}, 0},
        {"beyond the width half-axis", {2.6f, 0, 1.5f}, 0},
        {"a tower of no range", {0.1f, 0, 1.5f}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.range != 0) {
            // The changed range stays on the tower for the rest of the test, so this case has to
            // come last.
            tower->attackRange = c.range;
        }
        const auto flag = showFlag();
        const engine::Vector3 start = flag->transform().position();
        const engine::Vector3 rally = tower->rallyPoint;
        const auto squad = livingSquad(*tower);
        std::vector<engine::Vector3> places;
        for (const auto& s : squad) {
            places.push_back(s->transform().position());
        }
        dragTo(*flag, c.to);
        // Compared exactly, without a tolerance: the flag must return to its old position, not to
        // one worked out again from the screen.
        EXPECT_EQ(flag->transform().position(), start) << "back where the drag began";
        EXPECT_EQ(tower->rallyPoint, rally);
        for (std::size_t i = 0; i < squad.size(); ++i) {
            EXPECT_EQ(squad[i]->transform().position(), places[i]);
        }
        EXPECT_TRUE(flag->alive()) << "still shown, to be dragged again";
        EXPECT_TRUE(rangeShown());
    }
}

// The finger takes hold 0.3 beside the flag and moves by 1 and -0.5. The flag must move by the
// same amounts; if it jumped to the finger it would end at 1.3.
TEST_F(ArmyFlagTest, TheFlagKeepsItsDistanceToTheFingerAndWaitsOutARayThatMissesTheGround) {
    const auto flag = showFlag();
    const engine::Vector3 start = flag->transform().position();
    // Taken 0.3 to the right of the flag's foot.
    auto begin = at(screenOf(ground(start) + engine::Vector3{0.3f, 0, 0}));
    flag->OnBeginDrag(begin);
    auto move = at(screenOf(ground(start) + engine::Vector3{1.3f, 0, -0.5f}));
    flag->OnDrag(move);
    EXPECT_NEAR(flag->transform().position().x, start.x + 1, 1e-3);
    EXPECT_NEAR(flag->transform().position().z, start.z - 0.5f, 1e-3);
    // The height is not free: it follows from the depth, so it has to be set anew whenever z
    // changes.
    EXPECT_FLOAT_EQ(flag->transform().position().y, GameEntity::depthHeight(flag->transform().position().z));

    // The same event is sent again below with the camera turned, so the screen position stays
    // equal and just the ray changes. Where it gives no usable ground point, the flag keeps its
    // place.
    const engine::Vector3 held = flag->transform().position();
    // Looking up: the ground lies behind the camera.
    engine::Camera::main()->transform().setEulerAngles({-90, 0, 0});
    flag->OnDrag(move);
    EXPECT_EQ(flag->transform().position(), held);
    // Looking along the ground: the ray never meets it.
    engine::Camera::main()->transform().setEulerAngles({0, 0, 0});
    flag->OnDrag(move);
    EXPECT_EQ(flag->transform().position(), held);
}

TEST_F(ArmyFlagTest, SellingOrUpgradingTheTowerWhileItsFlagIsShownTakesTheFlag) {
    struct Case {
        const char* name;
        bool upgrade;
    };
    // The order matters: the tower bought in the first case becomes the fixture's tower and is the
    // one sold in the second.
    for (const Case c : {Case{"upgraded", true}, Case{"sold", false}}) {
        SCOPED_TRACE(c.name);
        tower->paidGold = 80;
        const auto flag = showFlag();
        const auto squad = livingSquad(*tower);
        if (c.upgrade) {
            // Gives the level enough gold for the upgrade.
            tests::setGold(*level, 1000);
            const auto next =
                TowerTrade::buy(level, data::GameGlobalData::pbData()->GetTowerConfig(kBarracks2), tower);
            ASSERT_TRUE(next);
            tower = std::dynamic_pointer_cast<TuTower>(next);
        } else {
            ASSERT_TRUE(TowerTrade::sell(tower));
        }
        EXPECT_FALSE(flag->alive());
        for (const auto& s : squad) {
            EXPECT_TRUE(s->isDestory);
        }
        // After the upgrade this gives the new barracks time to send its squad for the next case;
        // after the sale it gives a sold tower the chance to send soldiers, which the last check
        // rules out.
        step(3);
    }
    EXPECT_TRUE(level->GetSoldiers().empty()) << "the sold tower sends nobody";
}

TEST_F(ArmyFlagTest, AFlagWhoseTowerWentIsGoneAtTheEndOfItsDrag) {
    const auto flag = showFlag();
    // The tower takes its flag along through this reference. With the reference emptied, the flag
    // outlives the tower, which is the state this test needs.
    tower->armyFlag.reset(); // the tower no longer knows it
    tower->DestroySelf();
    ASSERT_TRUE(flag->alive());
    // The drag must run through without its tower and remove the flag at its end.
    dragTo(*flag, {1, 0, 1});
    EXPECT_FALSE(flag->alive());
}

// The flag and the shown range have to go together, whether the cause is a direct call to close
// the menus or an event sent through EventCenter. The tower itself is not affected, so the next
// case can show a new flag on it.
TEST_F(ArmyFlagTest, ClosingTheMenusOpeningAnotherOrEndingTheBattleTakesTheFlagAndTheRange) {
    struct Case {
        const char* name;
        std::function<void()> happen;
    };
    const Case cases[] = {
        {"a tap on the open map",
         [] {
             flow::MapView::closeMenus();
         }},
        {"another tower's menu",
         [this] {
             library::EventCenter::dispatchEvent(data::GameLogicEventConst::showTowerUpgrader, tower);
         }},
        {"a site's menu",
         [] {
             library::EventCenter::dispatchEvent(data::GameLogicEventConst::showTowerMenu, true);
         }},
        {"the end of the battle",
         [] {
             library::EventCenter::dispatchEvent(data::GameLogicEventConst::battleEnd,
                                                 flow::BattleResult{true, 3});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto flag = showFlag();
        c.happen();
        EXPECT_FALSE(flag->alive());
        EXPECT_FALSE(rangeShown());
        EXPECT_TRUE(isLive(tower)) << "the tower stays";
    }
}

} // namespace
} // namespace battle
