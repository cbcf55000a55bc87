/*
 * Fires arc shells in a running battle and checks their flight, landing, hit, splash and reuse
 * step by step. A test calls `fire`, which takes a pooled object, fills its fields and launches
 * it; the test then advances the battle with `step` and reads the shell's position, its shown
 * parts and the blows recorded by the struck units. The expected counts rest on one timeline: a
 * flight of moveFrame steps, then 20 steps of explosion, then the hit. Cases in a loop share one
 * battle, so leftovers such as recorded blows or extra monsters are neutralised before the next
 * case.
 */
#include "battle/effects/ArcShell.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectMissileTower.h"
#include "battle/effects/EffectMissileTowerDaoDan.h"
#include "battle/effects/EffectMonster1027AttackEffect.h"
#include "battle/effects/EffectPaoDan.h"
#include "tests/game/ShellFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace battle {
namespace {

const std::string kCannon = "paodan.prefab";
const std::string kMissile = "towerEffect/paodan1.prefab";
const std::string kSkillMissile = "towerEffect/daodan.prefab";
const std::string kTank = "monster1027_attackEffect.prefab";
// A monster's shell whose template switches the splash on.
const std::string kStone = "jiguanpaodan.prefab";

// Monsters at z = 0 stand at height 0.5 once ticked; the shells start there too.
constexpr engine::Vector3 kMuzzle{0, 0.5f, 0};

// The target stands 8 units from the muzzle and at the muzzle's height, so a shell that covers 1
// unit per step lands in step 8 and hits in step 28. Many step counts below are written as sums of
// these numbers.
class ArcShellTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // "baodan" is the part shown from the firing to the landing, "baozha" the one shown from
        // the landing to the hit.
        addTemplate(kCannon, "EffectPaoDan", "", {"baodan", "baozha"});
        addTemplate(kMissile, "EffectMissileTower", "", {"baodan", "baozha"});
        addTemplate(kSkillMissile, "EffectMissileTowerDaoDan", "", {"baodan", "baozha"});
        addTemplate(kTank, "EffectMonster1027AttackEffect", R"("speed": 0.5)", {"baodan", "baozha"});
        addTemplate(kStone, "EffectPaoDan", R"("addSplashDamage": 30)", {"baodan", "baozha"});
        shooter = unit<FakeTower>("shooter");
        target = struckMonster({8, 0, 0});
        // One tick brings the target to height 0.5. Without it the tank shot's line would not be
        // level and the expected control points would not match.
        step();
    }

    // The firing sequence of a creator: the pooled object at `from`, filled, played, registered.
    template <class T = EffectPaoDan>
    std::shared_ptr<T> fire(const std::string& name, const std::shared_ptr<GameEntity>& at,
                            double damage = 100, const std::function<void(T&)>& fill = nullptr,
                            engine::Vector3 from = kMuzzle) {
        auto shell = EffectLauncher::take<T>(kRoot + name, from);
        // ASSERT macros need a function that returns void, so a failed take is reported with
        // EXPECT and the caller gets null.
        EXPECT_NE(shell, nullptr) << name;
        if (!shell) {
            return nullptr;
        }
        shell->enemy = at;
        shell->self = shooter;
        shell->path = kRoot + name;
        shell->damage = damage;
        shell->damageType = data::GameConst::P_DAMAGE;
        // The fill comes after the common fields and before the launch, so it can override them
        // and the launch works with its values: a speed of 0 set here already shows as moveFrame 0
        // when this function returns.
        if (fill) {
            fill(*shell);
        }
        EffectLauncher::launch(shell, level->battle());
        return shell;
    }
    // Writes the splash over the template's value; 0 means a shell without splash.
    std::shared_ptr<EffectPaoDan> cannon(double splash, double damage = 100) {
        return fire<EffectPaoDan>(kCannon, target, damage, [splash](EffectPaoDan& s) {
            s.addSplashDamage = static_cast<float>(splash);
        });
    }

    std::shared_ptr<FakeTower> shooter;
    std::shared_ptr<StruckMonster> target;
};

// moveFrame is the distance divided by the speed, rounded up: 8 / 1 = 8 and 8 / 0.5 = 16. From
// height 2 the distance is the root of 64 + 2.25, about 8.14, which gives 9.
TEST_F(ArcShellTest, EachKindArcsThroughItsControlPointAndLandsWhereTheTargetStood) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ArcShell>()> fire;
        engine::Vector3 from;
        // The expected control point. For the cannons and missiles x is a share of the way, such
        // as 0.15 × 8 = 1.2, while the height is absolute and does not rise with the muzzle.
        engine::Vector3 centre;
        int moveFrame;
        bool turns;
    };
    const engine::Vector3 high{0, 2, 0};
    const Case cases[] = {
        {"cannon: a quarter along, height 5",
         [&] { return fire<EffectPaoDan>(kCannon, target); },
         kMuzzle,
         {2, 5, 0},
         8,
         true},
        {"cannon from higher up: still height 5",
         [&] { return fire<EffectPaoDan>(kCannon, target, 100, nullptr, high); },
         high,
         {2, 5, 0},
         9,
         true},
        {"missile: three quarters along, height 3",
         [&] { return fire<EffectMissileTower>(kMissile, target); },
         kMuzzle,
         {6, 3, 0},
         8,
         true},
        {"skill missile: 0.15 along, height 5",
         [&] { return fire<EffectMissileTowerDaoDan>(kSkillMissile, target); },
         kMuzzle,
         {1.2f, 5, 0},
         8,
         true},
        {"tank shot: on the line, at its own speed 0.5",
         [&] { return fire<EffectMonster1027AttackEffect>(kTank, target); },
         kMuzzle,
         {2, 0.5f, 0},
         16,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the shot, because this is the point the shell is aimed at.
        const engine::Vector3 end = target->transform().position();
        auto shell = c.fire();
        ASSERT_NE(shell, nullptr);
        EXPECT_TRUE(tests::VectorNear(shell->centerPos, c.centre));
        EXPECT_EQ(shell->moveFrame, c.moveFrame);
        EXPECT_EQ(shell->lifeFrameTime, c.moveFrame + 20);
        EXPECT_TRUE(shown(*shell, "baodan"));
        EXPECT_FALSE(shown(*shell, "baozha"));
        // Stops one step short of the landing. In a flight of 8, step 4 must put the shell at t =
        // 4 / 8 = 0.5 of the curve.
        for (int s = 1; s < c.moveFrame; ++s) {
            const engine::Vector3 before = shell->transform().position();
            step();
            const float t = static_cast<float>(s) / static_cast<float>(c.moveFrame);
            const engine::Vector3 at = shell->transform().position();
            ASSERT_TRUE(tests::VectorNear(at, ArcShell::Bezier(c.from, c.centre, end, t), 1e-4f))
                << "step " << s;
            // The forward direction is compared with the straight line between two ticks, not with
            // the exact tangent, hence the tolerance: 0.99 allows about 8 degrees.
            if (c.turns) {
                EXPECT_GT(engine::Vector3::Dot(shell->transform().forward(), (at - before).normalized()),
                          0.99f)
                    << "it turns along its flight";
            }
        }
        step();
        EXPECT_TRUE(tests::VectorNear(shell->transform().position(), end)) << "landed at step moveFrame";
        EXPECT_TRUE(tests::RotationNear(shell->transform().rotation(), engine::Quaternion::identity()));
        EXPECT_FALSE(shown(*shell, "baodan"));
        EXPECT_TRUE(shown(*shell, "baozha"));
        EXPECT_TRUE(target->blows.empty()) << "no damage at the landing";
        // Nineteen steps without a blow and one more with it pin the hit to a single step; a hit
        // one step early or late fails.
        step(19);
        EXPECT_TRUE(target->blows.empty());
        step();
        ASSERT_EQ(target->blows.size(), 1u) << "20 steps after the landing";
        EXPECT_DOUBLE_EQ(target->blows[0].damage, 100);
        EXPECT_EQ(effects().count(), 0u);
        EXPECT_FALSE(shown(*shell, "baozha")) << "the pooled shell hides its explosion";
        // The same target serves the next case, which also expects exactly one blow.
        target->blows.clear();
    }
}

// The second monster stands 1 unit from the landing point, well within the splash, so its empty
// record shows that the splash is dropped together with the hit.
TEST_F(ArcShellTest, ATargetThatDiesOrGoesBeforeTheLastStepEndsTheShellWithoutDamageOrSplash) {
    const struct {
        const char* name;
        // Steps run before the target ends. 8 + 19 = 27 is the latest moment that still prevents
        // the hit, which is due in step 28.
        int at;
        std::function<void(StruckMonster&)> end;
    } cases[] = {
        {"killed in flight", 3,
         [](StruckMonster& m) {
             m.isDead = true;
         }},
        {"killed while it explodes", 8 + 19,
         [](StruckMonster& m) {
             m.isDead = true;
         }},
        {"destroyed while it explodes", 8 + 5,
         [](StruckMonster& m) {
             engine::Component::destroy(m.shared_from_this());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its target dead or destroyed, so a new one is needed.
        target = struckMonster({8, 0, 0});
        const auto near = struckMonster({9, 0, 0});
        step();
        auto shell = cannon(50);
        step(c.at);
        c.end(*target);
        step();
        EXPECT_EQ(effects().count(), 0u) << "released in that step";
        EXPECT_FALSE(shown(*shell, "baozha")) << "the explosion is cut";
        // Runs past step 28 in the shortest case too: 3 + 1 + 40 = 44.
        step(40);
        EXPECT_TRUE(target->blows.empty());
        EXPECT_TRUE(near->blows.empty()) << "no splash";
        near->isDead = true;
    }
}

// The landing point is fixed at the launch. The monster at 9 is 1 unit from it and takes 100 × (1
// - 1/3) = 66.67, above the floor of 10, while the one at 20, half a unit from where the target
// now stands, takes nothing.
TEST_F(ArcShellTest, ATargetThatWalkedAwayTakesTheFullDamageWhileTheSplashFallsAroundTheLandingPoint) {
    const auto byLanding = struckMonster({9, 0, 0});
    const auto byTarget = struckMonster({20, 0, 0});
    step();
    cannon(10);
    step(2);
    target->transform().setPosition({20.5f, 0.5f, 0});
    step(8 + 20);
    ASSERT_EQ(target->blows.size(), 1u);
    EXPECT_DOUBLE_EQ(target->blows[0].damage, 100) << "the shell never tests its reach";
    ASSERT_EQ(byLanding->blows.size(), 1u);
    EXPECT_NEAR(byLanding->blows[0].damage, 100.0 * (1 - 1.0 / 3), 1e-4);
    EXPECT_TRUE(byTarget->blows.empty());
}

// The splash is damage × (1 - distance / 3), raised to the floor where it is less. At 2.7 the
// formula gives 10, which the cannon lifts to 50 and the skill missile leaves as it is. Beyond 3
// nothing is dealt, floor or not.
TEST_F(ArcShellTest, TheSplashFallsOffToNothingAtThreeAboveItsFloorWithDamageType2) {
    struct Case {
        const char* name;
        std::function<void()> fire;
        float offset;
        double expected; // < 0: untouched
    };
    const Case cases[] = {
        {"cannon, floor 50: at 1", [&] { cannon(50); }, 1.0f, 100 * (1 - 1.0f / 3)},
        {"cannon, floor 50: at 2.7", [&] { cannon(50); }, 2.7f, 50},
        {"cannon, floor 50: at 3.01", [&] { cannon(50); }, 3.01f, -1},
        {"cannon without the status: no splash", [&] { cannon(0); }, 1.0f, -1},
        {"skill missile, no floor: at 1.5", [&] { fire<EffectMissileTowerDaoDan>(kSkillMissile, target); },
         1.5f, 50},
        {"skill missile, no floor: at 2.7", [&] { fire<EffectMissileTowerDaoDan>(kSkillMissile, target); },
         2.7f, 100 * (1 - 2.7f / 3)},
        {"skill missile, no floor: at 3.01", [&] { fire<EffectMissileTowerDaoDan>(kSkillMissile, target); },
         3.01f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto near = struckMonster({8 + c.offset, 0, 0});
        const auto dead = struckMonster({8.5f, 0, 0});
        step();
        // Killed after the tick, so it stands in place half a unit from the landing point and is
        // passed over for its state, not its position.
        dead->isDead = true;
        c.fire();
        step(8 + 20);
        // The target stands at the centre of the splash but records one blow: the direct hit is
        // not doubled by the splash.
        ASSERT_EQ(target->blows.size(), 1u);
        EXPECT_TRUE(dead->blows.empty()) << "a dead monster is skipped";
        if (c.expected < 0) {
            EXPECT_TRUE(near->blows.empty());
        } else {
            ASSERT_EQ(near->blows.size(), 1u);
            EXPECT_NEAR(near->blows[0].damage, c.expected, 1e-4);
            // The shell was fired with P_DAMAGE, so the splash carries a type of its own.
            EXPECT_EQ(near->blows[0].type, data::GameConst::E_DAMAGE);
        }
        target->blows.clear();
        near->isDead = true;
    }
}

// The firing unit is still the fixture's tower, so the side that is splashed follows from the unit
// aimed at. The monster is about 1.02 from the landing point, within reach of the splash, and must
// stay untouched.
TEST_F(ArcShellTest, AMonsterShellFiredAtASoldierSplashesSoldiersAndNeverMonsters) {
    const auto soldier = struckSoldier({8, 0, 0});
    const auto comrade = struckSoldier({9, 0, 0});
    const auto monster = struckMonster({9, 0, 0.2f});
    step();
    fire<EffectPaoDan>(kStone, soldier, 40);
    step(8 + 20);
    ASSERT_EQ(soldier->blows.size(), 1u);
    ASSERT_EQ(comrade->blows.size(), 1u);
    EXPECT_NEAR(comrade->blows[0].damage, 30, 1e-4) << "the template's floor: 40 × 2/3 is less";
    EXPECT_TRUE(monster->blows.empty());
}

// Unlike the loss of the target, the loss of the firing unit does not end the shell. The 2 steps
// before it and the 26 after it add up to the 28 at which the hit is due.
TEST_F(ArcShellTest, AShellWhoseFiringUnitDiedOrWentStillLandsAndHits) {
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
        // `fire` reads this member, so the replacement for the lost tower must be in place before
        // the shot.
        shooter = unit<FakeTower>("shooter");
        cannon(0);
        step(2);
        c.end(*shooter);
        frame();
        step(8 + 18);
        ASSERT_EQ(target->blows.size(), 1u);
        target->blows.clear();
    }
}

// The delay is added in front of the flight: 10 steps of waiting with currentFrame at 0, 8 of
// flight, 20 of explosion, so the hit comes in step 38.
TEST_F(ArcShellTest, TheSkillMissileWaitsAtItsMuzzleThenRoarsWhenItLands) {
    auto missile = fire<EffectMissileTowerDaoDan>(kSkillMissile, target, 100,
                                                  [](EffectMissileTowerDaoDan& m) { m.delay = 10; });
    step(10);
    EXPECT_TRUE(tests::VectorNear(missile->transform().position(), kMuzzle));
    EXPECT_EQ(missile->currentFrame, 0);
    // Seven of the eight flight steps, the last moment before the sound.
    step(7);
    EXPECT_EQ(sounds->count("huopao"), 0);
    step();
    EXPECT_TRUE(shown(*missile, "baozha"));
    EXPECT_EQ(sounds->count("huopao"), 1);
    step(20);
    EXPECT_EQ(sounds->count("huopao"), 1) << "once";
    EXPECT_EQ(target->blows.size(), 1u);
}

// The first shot sets unusual values and goes back to the pool; the second must get the same
// object without them. For the stone, the skill missile and the tank shot the second firing fills
// in nothing, so the value checked is the template's.
TEST_F(ArcShellTest, APooledShellStartsFromItsTemplateNotFromItsLastUse) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ArcShell>(bool)> fire;
        std::function<void(ArcShell&)> expect;
    };
    const Case cases[] = {
        {"cannon: no splash of the last shot", [&](bool set) { return cannon(set ? 50 : 0); },
         [](ArcShell& s) {
             EXPECT_FLOAT_EQ(static_cast<EffectPaoDan&>(s).addSplashDamage, 0);
         }},
        {"stone: its template's splash",
         [&](bool set) {
             return fire<EffectPaoDan>(kStone, target, 100, [set](EffectPaoDan& s) {
                 if (set) {
                     s.addSplashDamage = 99;
                 }
             });
         },
         [](ArcShell& s) {
             EXPECT_FLOAT_EQ(static_cast<EffectPaoDan&>(s).addSplashDamage, 30);
         }},
        {"skill missile: no delay left over",
         [&](bool set) {
             return fire<EffectMissileTowerDaoDan>(kSkillMissile, target, 100,
                                                   [set](EffectMissileTowerDaoDan& m) {
                                                       if (set) {
                                                           m.delay = 40;
                                                       }
                                                   });
         },
         [](ArcShell& s) {
             EXPECT_EQ(static_cast<EffectMissileTowerDaoDan&>(s).delay, 0);
         }},
        {"tank shot: its template's speed",
         [&](bool set) {
             return fire<EffectMonster1027AttackEffect>(kTank, target, 100,
                                                        [set](EffectMonster1027AttackEffect& m) {
                                                            if (set) {
                                                                m.speed = 3;
                                                            }
                                                        });
         },
         [](ArcShell& s) {
             EXPECT_FLOAT_EQ(s.speed, 0.5f);
             // 8 / 0.5 = 16; a speed of 3 left over from the first shot would give 3.
             EXPECT_EQ(s.moveFrame, 16);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = c.fire(true);
        ASSERT_NE(first, nullptr);
        // After three steps the cannon's shell is still in the air, while the tank shot at speed 3
        // has landed (8 / 3 rounded up is 3), so the checks of the shown parts cover a reuse from
        // both states.
        step(3);
        effects().removeEffect(first);
        EXPECT_FALSE(first->enemy.get()) << "a pooled shell holds no unit";
        EXPECT_FALSE(first->self.get());
        auto again = c.fire(false);
        // If the pool handed out another object, the checks that follow would say nothing about
        // leftovers.
        EXPECT_EQ(again, first) << "the same pooled object";
        c.expect(*again);
        EXPECT_TRUE(shown(*again, "baodan"));
        EXPECT_FALSE(shown(*again, "baozha"));
        effects().removeEffect(again);
    }
}

// With moveFrame 0 there is no fraction of the flight to divide out, so the position is also
// checked to be finite.
TEST_F(ArcShellTest, AShellWithNoFlightLandsInItsFirstStepAndHitsTwentyStepsLater) {
    struct Case {
        const char* name;
        engine::Vector3 from;
        float speed;
        // A distance of 0 is an ordinary shot and stays silent; a speed of 0 or less is reported
        // in the log.
        bool logged;
    };
    step();
    const engine::Vector3 on = target->transform().position();
    const Case cases[] = {
        {"fired from where the target stands", on, 0.5f, false},
        {"a tank shot of speed 0", kMuzzle, 0.0f, true},
        {"a tank shot of negative speed", kMuzzle, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        auto shell = fire<EffectMonster1027AttackEffect>(
            kTank, target, 100, [&c](EffectMonster1027AttackEffect& s) { s.speed = c.speed; }, c.from);
        EXPECT_EQ(shell->moveFrame, 0);
        EXPECT_EQ(log.contains("gives no flight"), c.logged);
        step();
        const engine::Vector3 at = shell->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_TRUE(tests::VectorNear(at, on));
        EXPECT_TRUE(shown(*shell, "baozha"));
        // The landing step, these 18 and the next one make 20, which is moveFrame 0 + 20: the life
        // is counted from the launch, not from the landing step.
        step(18);
        EXPECT_TRUE(target->blows.empty());
        step();
        EXPECT_EQ(target->blows.size(), 1u);
        target->blows.clear();
    }
}

} // namespace
} // namespace battle
