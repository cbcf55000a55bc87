/*
 * Checks an effect that draws a line object to the towers present when it fires and calls back
 * when its frames run out. The fixture registers one template for the effect and one for its
 * lines, so the lines turn up as root objects of the scene and are found by scanning it. A test
 * fires through the fixture, advances logic steps, then reads the call counter and the running
 * effects.
 */
#include "battle/effects/EffectShaLuJian.h"

#include "battle/effects/EffectShaLuJianLine.h"
#include "engine/scene/Scene.h"
#include "tests/game/AreaEffectFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle {
namespace {

class EffectShaLuJianTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        path = addTemplate("shalujian.prefab",
                           R"({"name": "shalujian", "components": [{"type": "EffectShaLuJian"}]})");
        addTemplate("shalujianline.prefab", R"({"name": "shalujianline", "components": [
            {"type": "EffectShaLuJianLine", "speed": 0.5}, {"type": "LineRenderer"}]})");
    }
    // The sword's lines in the scene, shown or not, in the order they were made.
    static std::vector<std::shared_ptr<EffectShaLuJianLine>> lines() {
        std::vector<std::shared_ptr<EffectShaLuJianLine>> found;
        for (const auto& object : engine::Scene::current().rootObjects()) {
            if (auto line = object->getComponent<EffectShaLuJianLine>(); line && object->activeSelf()) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::shared_ptr<EffectShaLuJian> sword() {
        return fire<EffectShaLuJian>(path, {0, 5, -2.5f}, [this](EffectShaLuJian& s) {
            // With no delay the 60 frames count from the first step after firing, which the 59 + 1
            // steps below rely on.
            s.delayFrame = 0;
            s.TotalFrame(60);
            // The callback counts its runs and insists on a null unit itself, so the tests need to
            // look only at the counter.
            s.attackCallBack = [this](const std::shared_ptr<GameEntity>& unit) {
                ++calls;
                EXPECT_EQ(unit, nullptr);
            };
        });
    }

    std::string path;
    int calls = 0;
};

TEST_F(EffectShaLuJianTest, TheSwordDrawsALineToEveryTowerThenCallsTheItemBackAfterSixtySteps) {
    const auto a = tower(kMetal, {1, 0, 1});
    const auto b = tower(kWood, {-2, 0, 0});
    frame();
    const auto s = sword();
    const auto drawn = lines();
    // An ASSERT, because the next lines index the first two entries.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->enemy.get(), a);
    EXPECT_EQ(drawn[1]->enemy.get(), b);
    for (const auto& line : drawn) {
        EXPECT_EQ(line->path, EffectShaLuJian::kLinePath);
        EXPECT_TRUE(tests::VectorNear(line->startPos, {0, 6, -2.5f})) << "one unit above the sword";
        EXPECT_TRUE(line->isRun);
        EXPECT_TRUE(effects().contains(line));
    }
    step(59);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(effects().contains(s));
    const auto later = tower(kMetal, {3, 0, 0});
    step(5);
    for (const auto& line : lines()) {
        EXPECT_NE(line->enemy.get(), later) << "a tower built later gets no line";
    }
}

TEST_F(EffectShaLuJianTest, WithoutTowersTheSwordStillRunsItsCourse) {
    sword();
    EXPECT_TRUE(lines().empty());
    step(60);
    // The end hangs on the frame count and not on the lines: with none drawn, the callback still
    // comes once.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace battle
