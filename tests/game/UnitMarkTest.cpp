/*
 * Fires marks, the effects shown over a unit, and checks how long they last, where they stand and
 * what they release at the end. The tests that cover several kinds run one table, whose rows hold
 * a component name, a function that fires that kind and the way it follows its unit. A test sets
 * `victim` before firing, since mark() reads it, and then moves battle time on with step(). The
 * returned handle outlives the effect, so its position and fields can still be read after it has
 * left the active effects.
 */
#include "battle/effects/UnitMark.h"

#include "battle/effects/EffectLifeOver.h"
#include "tests/game/AreaEffectFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace battle {
namespace {

class UnitMarkTest : public AreaEffectFixture {
protected:
    // The three differ in where the mark stands once it has ended: Always moves with the unit on
    // the final step too, WhileRunning stays where the step before left it, and Never keeps the
    // place it was fired at.
    enum class Follows { Always, WhileRunning, Never };
    struct Case {
        const char* type;
        // A pointer to a member function lets one table hold different instantiations of mark<T>;
        // it is called as (this->*c.fire)(type, count).
        std::shared_ptr<UnitMark> (UnitMarkTest::*fire)(const std::string& type, int totalFrame);
        Follows follows;
    };

    void SetUp() override {
        AreaEffectFixture::SetUp();
        caster = unit<FakeTower>("caster");
        frame();
    }

    // The mark T over `victim`, placed where the creators place it: at the unit.
    template <class T>
    std::shared_ptr<UnitMark> mark(const std::string& type, int totalFrame) {
        // The component name in the template must be the name of T, because the effect is built
        // from this text and then handled as a T.
        const std::string path =
            addTemplate(type + ".prefab", R"({"name": "mark", "components": [{"type": ")" + type + R"("}]})");
        return fire<T>(path, victim->transform().position(), [&](T& m) {
            // With no delay the first step already counts, so the number of steps a mark lasts
            // equals its total.
            m.delayFrame = 0;
            m.TotalFrame(totalFrame);
            m.self = caster;
            m.target = victim;
        });
    }

    static const std::vector<Case>& kinds() {
        static const std::vector<Case> all{
            {"EffectBloodLoss", &UnitMarkTest::mark<EffectBloodLoss>, Follows::Always},
            {"EffectThornsLoop", &UnitMarkTest::mark<EffectThornsLoop>, Follows::Always},
            {"EffectReflectionDamage", &UnitMarkTest::mark<EffectReflectionDamage>, Follows::Always},
            {"EffectBlackWaterTowerSkillA", &UnitMarkTest::mark<EffectBlackWaterTowerSkillA>,
             Follows::WhileRunning},
            {"EffectIceTowerSkillA", &UnitMarkTest::mark<EffectIceTowerSkillA>, Follows::Never},
            {"EffectVineTowerSkillA", &UnitMarkTest::mark<EffectVineTowerSkillA>, Follows::Never},
        };
        return all;
    }

    std::shared_ptr<FakeTower> caster;
    std::shared_ptr<FakeEnemy> victim;
};

// With a count of 3 the mark is active after steps 1 and 2 and gone after step 3.
TEST_F(UnitMarkTest, AMarkLastsItsStepsKeepingToItsUnitAsItsKindDoes) {
    for (const Case& c : kinds()) {
        SCOPED_TRACE(c.type);
        victim = monster({2, 0, 1});
        frame();
        step();
        const engine::Vector3 placed = victim->transform().position();
        const auto made = (this->*c.fire)(c.type, 3);
        ASSERT_NE(made, nullptr);
        engine::Vector3 last = placed;
        for (int i = 1; i <= 3; ++i) {
            // The unit moves before each step, to x = 3, 4 and 5. After the third step an Always
            // mark is at 5, a WhileRunning mark is still at 4 and a Never mark is at the original
            // 2.
            victim->transform().setPosition({2.0f + static_cast<float>(i), 0, 1});
            step();
            EXPECT_EQ(effects().contains(made), i < 3) << "step " << i;
            const bool onUnit = c.follows == Follows::Always || (c.follows == Follows::WhileRunning && i < 3);
            if (onUnit) {
                last = victim->transform().position();
            }
            EXPECT_TRUE(
                tests::VectorNear(made->transform().position(), c.follows == Follows::Never ? placed : last))
                << "step " << i;
        }
        EXPECT_EQ(victim->damages, 0) << "a mark deals nothing";
        // An ended mark goes back to the pool for reuse, so a handle left in it would tie it to a
        // unit it no longer belongs to.
        EXPECT_FALSE(made->target.get()) << "a pooled mark holds no unit";
    }
}

TEST_F(UnitMarkTest, AMarkEndsTheStepItsUnitIsFoundDeadOrGone) {
    // Two ways to lose a unit: one still exists but is flagged dead, the other has its component
    // destroyed, so the mark must check for both.
    const std::vector<std::pair<const char*, std::function<void(FakeEnemy&)>>> endings{
        {"killed",
         [](FakeEnemy& m) {
             m.isDead = true;
         }},
        {"destroyed",
         [](FakeEnemy& m) {
             engine::Component::destroy(m.shared_from_this());
         }},
    };
    for (const Case& c : kinds()) {
        for (const auto& [how, end] : endings) {
            SCOPED_TRACE(std::string(c.type) + " " + how);
            victim = monster({2, 0, 1});
            frame();
            // A count of 300 is far beyond the three steps taken, so the mark can end here only
            // because of its unit.
            const auto made = (this->*c.fire)(c.type, 300);
            step(2);
            ASSERT_TRUE(effects().contains(made));
            const engine::Vector3 before = made->transform().position();
            end(*victim);
            step();
            EXPECT_FALSE(effects().contains(made));
            // The unit is checked before the count and the move: after two counted steps the third
            // ends the mark with currentFrame still 2 and the position untouched.
            EXPECT_EQ(made->currentFrame, 2) << "the last step counts nothing";
            EXPECT_TRUE(tests::VectorNear(made->transform().position(), before));
        }
    }
}

TEST_F(UnitMarkTest, AFreshMarkFromThePoolStartsItsCountAgain) {
    victim = monster({2, 0, 1});
    frame();
    const auto first = mark<EffectThornsLoop>("EffectThornsLoop", 2);
    step(2);
    ASSERT_FALSE(effects().contains(first));
    // Reuse must reset the count. Had the 2 from the first run stayed, the second mark would end
    // after 3 steps; it lasts the full 5.
    const auto again = mark<EffectThornsLoop>("EffectThornsLoop", 5);
    EXPECT_EQ(again, first) << "the pooled object";
    EXPECT_EQ(again->currentFrame, 0);
    step(4);
    EXPECT_TRUE(effects().contains(again));
    step();
    EXPECT_FALSE(effects().contains(again));
}

// The plain marks (dodge, fatal blow, critical hit) end at or past their count, so one given
// a count of 0 or less still ends after one step.
TEST_F(UnitMarkTest, AStandingMarkEndsAtOrPastItsCount) {
    const std::string path =
        addTemplate("jisha.prefab", R"({"name": "jisha", "components": [{"type": "EffectLifeOver"}]})");
    struct Standing {
        const char* name;
        int totalFrame;
        int steps;
    };
    // The steps given are the one on which the mark ends. For counts of 0 and -4 that is the
    // first, which an exact comparison with the count could miss.
    for (const Standing& c :
         {Standing{"thirty", 30, 30}, Standing{"none", 0, 1}, Standing{"negative", -4, 1}}) {
        SCOPED_TRACE(c.name);
        const auto made =
            fire<EffectLifeOver>(path, {1, 0, 1}, [&](EffectLifeOver& m) { m.TotalFrame(c.totalFrame); });
        // For the last two rows this is step(0), so the check that follows shows the mark exists
        // before it has had a step.
        step(c.steps - 1);
        EXPECT_TRUE(effects().contains(made));
        step();
        EXPECT_FALSE(effects().contains(made));
        EXPECT_TRUE(tests::VectorNear(made->transform().position(), {1, 0, 1}))
            << "it stands where it was put";
    }
}

} // namespace
} // namespace battle
