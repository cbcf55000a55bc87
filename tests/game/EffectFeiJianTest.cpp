/*
 * A sword tower fires a flying sword at a monster, and the tests record the sword's state after
 * each step. It rises, dives at the target, calls the tower back on the strike, flies a half
 * circle, climbs and returns to its start. If the target is lost before the strike, it goes
 * straight to the climb and nobody is called. If the tower is lost, it flies its whole round but
 * makes no call. The remaining tests cover delay, zero radius, zero speed and reuse from the pool.
 */
#include "battle/effects/EffectFeiJian.h"

#include "battle/effects/EffectLauncher.h"
#include "tests/game/ShellFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace battle {
namespace {

const std::string kSword = "towerEffect/feijian.prefab";
constexpr engine::Vector3 kStart{0, 0.5f, 0};

class EffectFeiJianTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The expected numbers below rest on the sword's values as the pool test reads them back:
        // r 2, speed 0.5, upFlyNum 2 and upFlySpeed 0.2.
        addTemplate(kSword, "EffectFeiJian", "", {});
        swordTower = unit<FakeTower>("sword tower");
        target = struckMonster({2, 0, 0});
        step();
    }

    // The firing sequence of the sword tower: a sword at its start point turned 90 degrees about
    // the world x axis, calling the tower back on the strike.
    std::shared_ptr<EffectFeiJian> fire(const std::function<void(EffectFeiJian&)>& fill = nullptr) {
        auto sword = EffectLauncher::take<EffectFeiJian>(kRoot + kSword, kStart);
        EXPECT_NE(sword, nullptr);
        if (!sword) {
            return nullptr;
        }
        // Must come before the launch: the point the sword rises to is taken from its position and
        // from the direction its back has at that time.
        sword->transform().setRotation(engine::Quaternion::AngleAxis(90, engine::Vector3::right()));
        sword->delayFrame = 0;
        sword->target = target;
        sword->path = kRoot + kSword;
        sword->self = swordTower;
        sword->attackCallBack = swordTower->callback(&FakeTower::onHit);
        // Runs after the defaults, so a test can override any of them, and before the launch,
        // which already works out values such as `circleTime` from the fields.
        if (fill) {
            fill(*sword);
        }
        EffectLauncher::launch(sword, level->battle());
        return sword;
    }
    // The sword's state after each step until it is over (at most `limit` steps).
    std::vector<int> fly(const std::shared_ptr<EffectFeiJian>& sword, int limit = 300,
                         const std::function<void(int step)>& each = nullptr) {
        // The caller's pointer keeps the sword readable after the battle has dropped it, so the
        // step in which it ends is recorded too, as -1. A sword that never ends fills the list up
        // to `limit` instead of hanging the test.
        std::vector<int> states;
        for (int s = 1; s <= limit && effects().contains(sword); ++s) {
            step();
            states.push_back(sword->isRun ? sword->state : -1);
            if (each) {
                each(s);
            }
        }
        return states;
    }
    static int countOf(const std::vector<int>& states, int state) {
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }
    // The states in order, each run of equal states once.
    static std::vector<int> order(const std::vector<int>& states) {
        // For example 0, 0, 1, 1, 2 becomes 0, 1, 2. A state that comes back later would show up a
        // second time.
        std::vector<int> runs;
        for (const int s : states) {
            if (runs.empty() || runs.back() != s) {
                runs.push_back(s);
            }
        }
        return runs;
    }

    std::shared_ptr<FakeTower> swordTower;
    std::shared_ptr<StruckMonster> target;
};

TEST_F(EffectFeiJianTest, TheSwordRisesStrikesCirclesClimbsAndComesHome) {
    const engine::Quaternion turned = engine::Quaternion::AngleAxis(90, engine::Vector3::right());
    auto sword = fire();
    EXPECT_EQ(sounds->count("feijian"), 1);
    EXPECT_EQ(sword->circleTime, 13) << "ceil(2 pi / 0.5)";
    EXPECT_TRUE(tests::VectorNear(sword->upPos, kStart + engine::Vector3{0, 2, 0})) << "its back points up";
    std::vector<engine::Vector3> circle;
    const auto states = fly(sword, 300, [&](int) {
        // The step of the strike already ends in the Circle state but has not moved along the
        // circle, so its zero `circleStartTime` keeps it out.
        if (sword->state == EffectFeiJian::Circle && sword->circleStartTime > 0) {
            circle.push_back(sword->transform().position());
        }
    });
    EXPECT_EQ(order(states), (std::vector<int>{0, 1, 2, 3, 4, -1}));
    // Two units at 0.2 are ten steps, but the state is read after each step, so the step that
    // reaches the top already counts as the next state. Both 8 and 9 are accepted, so the exact
    // step on which the top is within reach is left open.
    const int rise = countOf(states, EffectFeiJian::Rise);
    EXPECT_TRUE(rise == 8 || rise == 9) << rise << ": 2 up at 0.2, the last step within reach";
    // The strike step and twelve circle steps end in this state; the thirteenth circle step
    // already leaves it for the climb. That is also why only twelve positions were collected.
    EXPECT_EQ(countOf(states, EffectFeiJian::Circle), 13)
        << "the strike, then 13 circle steps, the last ends it";
    EXPECT_EQ(circle.size(), 12u);
    ASSERT_EQ(swordTower->hitBy.size(), 1u) << "one strike";
    EXPECT_EQ(swordTower->hitBy[0], target);
    // The half circle beside the target: its angle grows by 179/13 degrees a step.
    ASSERT_GE(circle.size(), 6u);
    const engine::Vector3 centre = sword->circleCenter;
    for (std::size_t k = 0; k < 6; ++k) {
        // The angle starts at 1 degree and would be 180 at step 13. The first step gives 1 + 179 /
        // 13, about 14.8 degrees, which lies 1.93 before the centre in x and 0.51 beside it in z.
        const float theta = (1 + 179 * static_cast<float>(k + 1) / 13) * 3.1415927f / 180;
        EXPECT_NEAR(circle[k].x, centre.x - std::cos(theta) * 2, 1e-4) << k;
        EXPECT_NEAR(circle[k].z, centre.z + std::sin(theta) * 2, 1e-4) << k;
    }
    EXPECT_TRUE(tests::VectorNear(sword->transform().position(), kStart)) << "home";
    EXPECT_TRUE(tests::RotationNear(sword->transform().rotation(), turned));
}

TEST_F(EffectFeiJianTest, ATargetThatDiesOrGoesBeforeTheStrikeSendsTheSwordBackAtOnceWithoutAStrike) {
    const struct {
        const char* name;
        int at;
        std::function<void(StruckMonster&)> end;
    } cases[] = {
        {"killed during the rise", 4,
         [](StruckMonster& m) {
             m.isDead = true;
         }},
        {"destroyed during the rise", 4,
         [](StruckMonster& m) {
             engine::Component::destroy(m.shared_from_this());
         }},
        {"killed during the strike", 10,
         [](StruckMonster& m) {
             m.isDead = true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        swordTower->hitBy.clear();
        target = struckMonster({2, 0, 0});
        step();
        auto sword = fire();
        step(c.at);
        // The rise takes at most nine such steps, so 4 falls into it and 10 into the dive. The
        // check makes sure the strike has not happened yet, as the case would otherwise prove
        // nothing.
        ASSERT_LE(sword->state, EffectFeiJian::Strike);
        const engine::Vector3 where = sword->transform().position();
        c.end(*target);
        step();
        EXPECT_EQ(sword->state, EffectFeiJian::Climb) << "in the same step";
        // One step covers 0.5, and the rest is slack for rounding. A sword that jumped to some
        // fixed point before climbing would fail here.
        EXPECT_LT(engine::Vector3::Distance(sword->transform().position(), where), 0.51f)
            << "from where it was";
        const auto states = fly(sword);
        EXPECT_EQ(countOf(states, EffectFeiJian::Circle), 0);
        EXPECT_EQ(states.back(), -1) << "home and over";
        EXPECT_TRUE(swordTower->hitBy.empty());
        EXPECT_TRUE(target->blows.empty());
    }
}

TEST_F(EffectFeiJianTest, ATowerSoldOrGoneDuringTheFlightIsNeverCalledBack) {
    const struct {
        const char* name;
        std::function<void(FakeTower&)> end;
    } cases[] = {
        {"sold",
         [](FakeTower& t) {
             t.isDead = true;
         }},
        {"destroyed",
         [](FakeTower& t) {
             engine::Component::destroy(t.shared_from_this());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends its tower, so the next one needs its own.
        swordTower = unit<FakeTower>("sword tower");
        bool struck = false;
        auto sword = fire([&struck](EffectFeiJian& s) {
            // A plain closure, not guarded by the tower: the sword tests its firing unit itself.
            s.attackCallBack = [&struck](const std::shared_ptr<GameEntity>&) {
                struck = true;
            };
        });
        step(3);
        c.end(*swordTower);
        frame();
        const auto states = fly(sword);
        // Reaching the circle means the strike's step was passed, so the missing call is due to
        // the lost tower and not to a flight cut short.
        EXPECT_GT(countOf(states, EffectFeiJian::Circle), 0) << "the sword still flies its round";
        EXPECT_FALSE(struck);
    }
}

TEST_F(EffectFeiJianTest, AHalfCircleOfNoRadiusEndsAtOnceInsteadOfHoldingTheSword) {
    auto sword = fire([](EffectFeiJian& s) { s.r = 0; });
    // No arc means no steps: ceil(0 / 0.5) is 0.
    EXPECT_EQ(sword->circleTime, 0);
    const auto states = fly(sword);
    EXPECT_EQ(states.back(), -1) << "it came home";
    EXPECT_LE(countOf(states, EffectFeiJian::Circle), 1);
    EXPECT_EQ(swordTower->hitBy.size(), 1u);
    // A sword stuck in one state would fill the 300 steps of `fly` with it, so 40 is a generous
    // bound for each.
    for (int state = 0; state <= 4; ++state) {
        EXPECT_LT(countOf(states, state), 40) << state;
    }
}

TEST_F(EffectFeiJianTest, ADelayedSwordStartsOnItsDelayedStep) {
    for (const int delay : {0, 1, 3}) {
        SCOPED_TRACE(delay);
        auto sword = fire([delay](EffectFeiJian& s) { s.delayFrame = delay; });
        int moved = 0;
        for (int s = 1; s <= 5 && moved == 0; ++s) {
            step();
            if (sword->transform().position().y > kStart.y) {
                moved = s;
            }
        }
        // Delays of 0 and 1 both start on the first step, and 3 starts on the third. If the sword
        // never rises, `moved` stays 0 and the comparison fails.
        EXPECT_EQ(moved, std::max(delay, 1));
        effects().removeEffect(sword);
    }
}

TEST_F(EffectFeiJianTest, APooledSwordStartsFromItsTemplateNotFromItsLastFlight) {
    // Each value differs from the template's, so a field that is not reset on reuse shows. The
    // derived `circleTime` differs as well: ceil(5 pi / 2) is 8 here, against 13 for the
    // template's values.
    auto first = fire([](EffectFeiJian& s) {
        s.r = 5;
        s.speed = 2;
        s.upFlyNum = 4;
        s.upFlySpeed = 1;
    });
    step(3);
    effects().removeEffect(first);
    EXPECT_FALSE(first->target.get());
    EXPECT_FALSE(first->attackCallBack);
    auto again = fire();
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->r, 2);
    EXPECT_FLOAT_EQ(again->speed, 0.5f);
    EXPECT_FLOAT_EQ(again->upFlyNum, 2);
    EXPECT_FLOAT_EQ(again->upFlySpeed, 0.2f);
    EXPECT_EQ(again->circleTime, 13);
    EXPECT_EQ(again->state, EffectFeiJian::Rise);
}

TEST_F(EffectFeiJianTest, ASwordOfNoSpeedEndsAtOnce) {
    // Must exist before the sword is fired, since the message is logged at the launch.
    tests::LogCapture log;
    auto sword = fire([](EffectFeiJian& s) { s.speed = 0; });
    EXPECT_TRUE(log.contains("never get anywhere"));
    step();
    EXPECT_FALSE(effects().contains(sword));
    EXPECT_TRUE(swordTower->hitBy.empty());
}

} // namespace
} // namespace battle
