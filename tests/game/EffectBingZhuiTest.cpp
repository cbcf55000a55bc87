/*
 * Icicles are placed on a monster and strike it when the life given in their template has run out.
 * The place is taken once, at the launch, while the damage goes to the unit itself, so a target
 * that walks away is still hit. A target that dies is spared, but the icicle runs its full life. A
 * life of zero or less is logged and counts as one step.
 */
#include "battle/effects/EffectBingZhui.h"

#include "tests/game/AreaEffectFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectBingZhuiTest : public AreaEffectFixture {
protected:
    // An icicle template of `life` steps; its path.
    std::string icicleOf(int life) {
        // The life is part of the file name, so templates of different lives have different paths.
        return addTemplate(
            "bingrenbingci" + std::to_string(life) + ".prefab",
            R"({"name": "bingrenbingci", "components": [{"type": "EffectBingZhui", "lifeFrameTime": )" +
                std::to_string(life) + "}]}");
    }
    std::shared_ptr<EffectBingZhui> strike(const std::string& path, const std::shared_ptr<GameEntity>& at) {
        return fire<EffectBingZhui>(path, at->transform().position(), [&](EffectBingZhui& icicle) {
            icicle.enemy = at;
            icicle.damage = 25;
            icicle.damageType = data::GameConst::P_DAMAGE;
        });
    }
};

TEST_F(EffectBingZhuiTest, TheIcicleStrikesWhenItsTemplateLifeIsUpWhereItWasPlaced) {
    const auto target = monster({1, 0, 1}, 100);
    frame();
    const auto icicle = strike(icicleOf(12), target);
    const engine::Vector3 placed = icicle->transform().position();
    target->transform().setPosition({4, 0, 1});
    // Eleven of the twelve steps pass without damage; the twelfth takes 25 from 100.
    step(11);
    EXPECT_DOUBLE_EQ(target->hp(), 100);
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 75) << "wherever the target went";
    EXPECT_FALSE(effects().contains(icicle));
    EXPECT_TRUE(tests::VectorNear(icicle->transform().position(), placed));
}

TEST_F(EffectBingZhuiTest, ADeadTargetIsNotStruckButTheIcicleStillRunsToItsEnd) {
    const auto target = monster({1, 0, 1}, 100);
    frame();
    const auto icicle = strike(icicleOf(12), target);
    step(3);
    target->isDead = true;
    // With the three steps above this makes eleven, so the icicle has one step left although its
    // target is dead.
    step(8);
    EXPECT_TRUE(effects().contains(icicle)) << "its target's death does not end it";
    const int damages = target->damages;
    step();
    EXPECT_FALSE(effects().contains(icicle));
    EXPECT_EQ(target->damages, damages);
}

TEST_F(EffectBingZhuiTest, AnIcicleWithNoLifeInItsTemplateLivesOneStep) {
    for (const int life : {0, -5}) {
        SCOPED_TRACE(life);
        const auto target = monster({1, 0, 1}, 100);
        frame();
        // The capture must exist before the strike, because the message is logged during the
        // launch and not in the first step.
        tests::LogCapture log;
        const auto icicle = strike(icicleOf(life), target);
        EXPECT_TRUE(log.contains("never ends"));
        step();
        EXPECT_FALSE(effects().contains(icicle));
        EXPECT_DOUBLE_EQ(target->hp(), 75) << "it strikes at its one step's end";
        EXPECT_EQ(icicle->lifeFrameTime, life) << "the template's value stays";
    }
}

} // namespace
} // namespace battle
