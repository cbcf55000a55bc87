/*
 * Throws shells from a puppet at a monster and follows them through two phases: an arc to the
 * target, then a wait of 20 steps with the other model showing, after which the shell asks its
 * skill to release. The shell deals no damage itself, so the tests count those requests in
 * `released`, through a skill that holds a reference to it. The shell holds the skill weakly, and
 * the request is made only if target, skill and thrower have all lasted until then. SetUp builds
 * these three, and fire puts them into a shell before launching it.
 */
#include "battle/effects/EffectJinPuppetPaoDan.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/skills/Skill.h"
#include "tests/game/ShellFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace battle {
namespace {

const std::string kShell = "jinPuppetPaoDan.prefab";
constexpr engine::Vector3 kHand{0, 0.5f, 0};
// The battle fixture's skill row.
constexpr int kRow = 1008;

// The puppet's skill: counts the releases the shell asks for into `releases`, which outlives it.
class CountedSkill final : public Skill {
public:
    CountedSkill(const std::shared_ptr<GameEntity>& owner, int& releases)
        : Skill(kRow, 1, owner), releases(releases) {}
    // Counts before calling the base, so a request counts whatever the base returns.
    bool ReleaseSkill() override {
        ++releases;
        return Skill::ReleaseSkill();
    }
    int& releases;
};

class EffectJinPuppetPaoDanTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addTemplate(kShell, "EffectJinPuppetPaoDan", R"("line": 1)", {"baodan", "baozha"});
        puppet = unit<FakeSoldier>("puppet", {0, 0, 0});
        level->AddSolider(puppet);
        skill = std::make_shared<CountedSkill>(puppet, released);
        target = struckMonster({3, 0, 0});
        step();
    }

    // The firing sequence of the puppet's skill: a shell from its hand at the target.
    std::shared_ptr<EffectJinPuppetPaoDan>
    fire(const std::function<void(EffectJinPuppetPaoDan&)>& fill = nullptr, engine::Vector3 from = kHand) {
        auto shell = EffectLauncher::take<EffectJinPuppetPaoDan>(kRoot + kShell, from);
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(shell, nullptr);
        if (!shell) {
            return nullptr;
        }
        shell->enemy = target;
        shell->self = puppet;
        shell->path = kRoot + kShell;
        shell->releaseSkill = skill;
        if (fill) {
            // Runs after the defaults and before launch, because lifeFrameTime and the starting
            // velocity are worked out at launch from fields such as speed and g.
            fill(*shell);
        }
        EffectLauncher::launch(shell, level->battle());
        return shell;
    }

    std::shared_ptr<FakeSoldier> puppet;
    std::shared_ptr<CountedSkill> skill;
    std::shared_ptr<StruckMonster> target;
    int released = 0;
};

TEST_F(EffectJinPuppetPaoDanTest, TheShellArcsUpLandsWhereTheTargetStoodAndReleasesItsSkillTwentyStepsLater) {
    const engine::Vector3 end = target->transform().position();
    auto shell = fire();
    // 3 at 0.33 a step: 10 steps.
    EXPECT_EQ(shell->lifeFrameTime, 30);
    EXPECT_NEAR(shell->velocity.y, 0.025f, 1e-6) << "the upward start: -0.5 g line n";
    float top = kHand.y;
    for (int s = 1; s < 10; ++s) {
        step();
        top = std::max(top, shell->transform().position().y);
        EXPECT_TRUE(shown(*shell, "baodan")) << "step " << s;
    }
    // With g applied before each move, the rises are 0.02, 0.015, 0.01 and 0.005, which add up to
    // 0.05; the bound of 0.049 leaves room for rounding.
    EXPECT_GT(top, kHand.y + 0.049f) << "an arc, not a line: 0.05 up at its top";
    step();
    EXPECT_TRUE(tests::VectorNear(shell->transform().position(), end)) << "landed in its 10th step";
    EXPECT_FALSE(shown(*shell, "baodan"));
    EXPECT_TRUE(shown(*shell, "baozha"));
    // Steps 11 to 29 are the wait; the release comes in step 30.
    step(19);
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(target->blows.empty()) << "the shell itself deals nothing";
    step();
    EXPECT_EQ(released, 1) << "at lifeFrameTime";
    EXPECT_EQ(effects().count(), 0u);
    step(5);
    EXPECT_EQ(released, 1) << "once";
}

TEST_F(EffectJinPuppetPaoDanTest, ThePitchIsANumberAlsoForAThrowAlongXWithoutGravity) {
    struct Case {
        const char* name;
        float g;
    };
    // The target lies straight along x, so vz is 0; with g at 0 the upward start is 0 too, and a
    // plain division of the two would give NaN.
    for (const Case& c : {Case{"with gravity", -0.005f}, Case{"flat: vy and vz both 0", 0.0f}}) {
        SCOPED_TRACE(c.name);
        auto shell = fire([&c](EffectJinPuppetPaoDan& s) { s.g = c.g; });
        for (int s = 0; s < 30; ++s) {
            step();
            const engine::Vector3 angles = shell->currentAngle;
            ASSERT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y) && std::isfinite(angles.z))
                << "step " << s;
            const engine::Quaternion q = shell->transform().rotation();
            ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.w)) << "step " << s;
        }
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectJinPuppetPaoDanTest, NothingIsReleasedWhenTheTargetTheSkillOrTheThrowerIsGone) {
    // The lambdas capture `this`, not the objects, so they act on the units the loop makes later
    // for each case.
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"target killed",
         [this] {
             target->isDead = true;
         }},
        {"target destroyed",
         [this] {
             engine::Component::destroy(target);
         }},
        {"skill finished",
         [this] {
             skill->Finish();
         }},
        {"skill dropped",
         [this] {
             skill.reset();
         }},
        {"thrower killed",
         [this] {
             puppet->isDead = true;
         }},
        {"thrower destroyed",
         [this] {
             engine::Component::destroy(puppet);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        puppet = unit<FakeSoldier>("puppet", {0, 0, 0});
        level->AddSolider(puppet);
        skill = std::make_shared<CountedSkill>(puppet, released);
        target = struckMonster({3, 0, 0});
        step();
        released = 0;
        fire();
        // Step 12 is 2 steps into the wait, so the shell has already landed when the loss happens;
        // the 30 steps that follow run past the 18 left.
        step(12);
        c.end();
        frame();
        step(30);
        EXPECT_EQ(released, 0);
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectJinPuppetPaoDanTest, APooledShellStartsFromItsTemplateAndHoldsNoSkill) {
    auto first = fire([](EffectJinPuppetPaoDan& s) {
        s.speed = 1;
        s.g = -0.5f;
        s.line = 3;
    });
    step(2);
    effects().removeEffect(first);
    // The fixture still owns the skill, so an expired handle means the removal cleared it.
    EXPECT_TRUE(first->releaseSkill.expired());
    EXPECT_FALSE(first->enemy.get());
    const auto again = EffectLauncher::take<EffectJinPuppetPaoDan>(kRoot + kShell, kHand);
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->speed, 0.33f);
    EXPECT_FLOAT_EQ(again->g, -0.005f);
    EXPECT_EQ(again->line, 1);
    EXPECT_FALSE(shown(*again, "baozha"));
}

TEST_F(EffectJinPuppetPaoDanTest, AShellThatCannotFlyLandsInItsFirstStepAndStillReleasesItsSkill) {
    tests::LogCapture log;
    auto shell = fire([](EffectJinPuppetPaoDan& s) { s.speed = 0; });
    EXPECT_TRUE(log.contains("gives no flight"));
    // No flight steps, only the wait of 20; the landing takes the first of them, which leaves 19
    // until the release.
    EXPECT_EQ(shell->lifeFrameTime, 20);
    step();
    EXPECT_TRUE(tests::VectorNear(shell->transform().position(), target->transform().position()));
    step(19);
    EXPECT_EQ(released, 1);
}

} // namespace
} // namespace battle
