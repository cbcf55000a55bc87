/*
 * Checks that a guard soldier leaves the field when its life timer runs out, then checks the timer
 * alone at its limits. The guard reads the timer one step after it has run out, which gives 601
 * steps for a life of 600. It goes without a death animation and without joining the dying units.
 */
#include "battle/soldiers/SoldierGuard.h"

#include "battle/soldiers/SoldierLifeTimer.h"
#include "engine/anim/ClipPlayer.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class SoldierGuardTest : public BarracksFixture {};

TEST_F(SoldierGuardTest, AGuardGoesAtTheEndOfIts601stStepWithoutADeathClip) {
    buildMap();
    const auto guard = soldier<SoldierGuard>("shouwei.prefab", {0, 0, 0});
    ASSERT_TRUE(guard && guard->_lifeTimer);
    EXPECT_EQ(guard->id, 1009);
    const auto clips = guard->gameObject().getComponentInChildren<engine::ClipPlayer>();
    step(600);
    EXPECT_TRUE(guard->_lifeTimer->isOver);
    EXPECT_FALSE(guard->isDestory) << "its 600th step is an ordinary one";
    step();
    EXPECT_TRUE(guard->isDestory);
    EXPECT_NE(clips->clipName(), "die");
    step();
    // The destroyed guard leaves the level's list on the step after its last.
    EXPECT_TRUE(level->GetSoldiers().empty());
    EXPECT_TRUE(level->units().dying().empty()) << "no body to keep";
}

TEST_F(SoldierGuardTest, TheTimerCountsToItsLifeAndThenStands) {
    struct Case {
        int life;
        int overAfter;
    };
    // The count goes up before it is compared, so a life of 0 or less is over at the first update,
    // just like a life of 1.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-5, 1}}) {
        SCOPED_TRACE(c.life);
        SoldierLifeTimer timer;
        timer.Run(c.life);
        // Runs all updates but the last: two for a life of 3, none for a life of 1.
        for (int i = 1; i < c.overAfter; ++i) {
            timer.OnUpdateFrame();
            EXPECT_FALSE(timer.isOver);
        }
        timer.OnUpdateFrame();
        EXPECT_TRUE(timer.isOver);
        const int frames = timer._frame;
        timer.OnUpdateFrame();
        EXPECT_EQ(timer._frame, frames) << "no count once over";
    }
}

} // namespace
} // namespace battle
