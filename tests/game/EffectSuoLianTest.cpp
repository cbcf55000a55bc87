/*
 * Checks a component that scrolls a material's texture along y, at a rate of its own or once a
 * rendered frame. A case builds the object, runs six frames and compares the offset with the
 * expected number of moves times the speed of 0.01.
 */
#include "battle/effects/EffectSuoLian.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/BattleFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectSuoLianTest : public BattleFixture {
protected:
    std::shared_ptr<EffectSuoLian> chain(int frame) {
        const auto object =
            engine::ObjectTemplate::parse(
                R"({"name": "suolian", "components": [{"type": "MeshFilter", "plane": [4, 0.5]},
                    {"type": "MeshRenderer"}, {"type": "EffectSuoLian", "speed": 0.01}]})",
                "suolian")
                ->instantiate(nullptr);
        auto scroller = object->getComponent<EffectSuoLian>();
        scroller->frame = frame;
        return scroller;
    }
};

TEST_F(EffectSuoLianTest, TheTextureStepsAtItsFrameRateOrEveryFrameWithoutOne) {
    struct Case {
        const char* name;
        int frame;
        int stepsInSixFrames;
    };
    // Six frames last 0.2 s at 30 a second, so a rate of 30 gives 6 moves and a rate of 15 gives
    // 3. Zero or a negative rate means a move at each frame, again 6.
    const Case cases[] = {
        {"30 a second", 30, 6}, {"15 a second", 15, 3}, {"no rate", 0, 6}, {"a rate below 0", -3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scroller = chain(c.frame);
        for (int i = 0; i < 6; ++i) {
            frame();
        }
        EXPECT_NEAR(scroller->offset.y, 0.01f * static_cast<float>(c.stepsInSixFrames), 1e-6f);
        EXPECT_EQ(scroller->offset.x, 0);
        EXPECT_EQ(scroller->Renderer->material()->mainTextureOffset, scroller->offset);
        EXPECT_GE(scroller->_frameSpeed, 0);
    }
}

} // namespace
} // namespace battle
