/*
 * A brush writes one of three characters, chosen by `playType`, and the tests follow the drawing
 * through the values of its material. Writing lasts as long as the brush's animation state, and
 * meanwhile the stroke count climbs from 1 to the number of strokes. When it is complete, the
 * callback runs once, the brush is hidden, and the character stands for thirty more steps. The
 * textures are made here and handed to the effect before its launch.
 */
#include "battle/effects/EffectDaDaoBi.h"

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/game/AreaEffectFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectDaDaoBiTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        // The lengths are in seconds and the tests expect 60, 60 and 90 steps, so thirty steps
        // make one second. The pen starts inactive, which lets a test see that the effect itself
        // shows it.
        path = addTemplate("dadaobiEffect.prefab", R"({"name": "dadaobi",
            "components": [{"type": "EffectDaDaoBi", "penAni": "Pen", "penMR": "Character"}],
            "children": [
              {"name": "Pen", "active": false, "components": [{"type": "Animator", "states": [
                {"name": "mie", "length": 2}, {"name": "ding", "length": 2}, {"name": "jing", "length": 3}]}]},
              {"name": "Character", "components": [{"type": "MeshFilter", "plane": [10, 10]},
                                                   {"type": "MeshRenderer"}]}]})");
    }
    // The brush writing the character of `playType`; the item's callback counts in `calls`.
    std::shared_ptr<EffectDaDaoBi> write(int playType) {
        return fire<EffectDaDaoBi>(path, {0, 0.1f, 0}, [&](EffectDaDaoBi& brush) {
            brush.mie = mie;
            brush.ding = ding;
            brush.jing = jing;
            brush.delayFrame = 0;
            brush.playType = playType;
            brush.attackCallBack = [this](const std::shared_ptr<GameEntity>& unit) {
                ++calls;
                EXPECT_EQ(unit, nullptr) << "the item's action takes no unit";
            };
        });
    }

    std::string path;

public:
    // Public, because the test bodies are derived classes and form pointers to these members
    // through the base class name, which C++ does not allow for protected ones. Each texture is as
    // many pixels wide as its character has strokes: 6, 10 and 17.
    std::shared_ptr<engine::Texture2D> mie = std::make_shared<engine::Texture2D>(6, 1, "mie");
    std::shared_ptr<engine::Texture2D> ding = std::make_shared<engine::Texture2D>(10, 1, "ding");
    std::shared_ptr<engine::Texture2D> jing = std::make_shared<engine::Texture2D>(17, 1, "jing");
    int calls = 0;
};

TEST_F(EffectDaDaoBiTest, EachCharacterIsWrittenStrokeByStrokeThenStandsThirtySteps) {
    struct Case {
        int playType;
        const char* state;
        int writing;
        float strokes;
        std::shared_ptr<engine::Texture2D> EffectDaDaoBiTest::*texture;
    };
    // Type 7 is none of the known ones and is written like 2.
    for (const Case& c :
         {Case{0, "mie", 60, 6, &EffectDaDaoBiTest::mie}, Case{1, "ding", 60, 10, &EffectDaDaoBiTest::ding},
          Case{2, "jing", 90, 17, &EffectDaDaoBiTest::jing},
          Case{7, "jing", 90, 17, &EffectDaDaoBiTest::jing}}) {
        SCOPED_TRACE(c.playType);
        calls = 0;
        const auto brush = write(c.playType);
        ASSERT_NE(brush, nullptr);
        const auto pen = brush->penAni.lock();
        ASSERT_NE(pen, nullptr);
        EXPECT_TRUE(pen->gameObject().activeSelf()) << "the brush shows";
        EXPECT_EQ(pen->GetCurrentAnimatorStateInfo(0).name, c.state);
        EXPECT_EQ(brush->penMaterial->GetTexture("fontTexture"), this->*c.texture);
        EXPECT_EQ(brush->penMaterial, brush->penMR.lock()->material()) << "the renderer's own copy";

        step(c.writing / 2);
        // Halfway, the frame is half of the way from 1 to the stroke count: for ten strokes 0.5 *
        // 9 + 1 = 5.5.
        EXPECT_FLOAT_EQ(brush->penMaterial->GetFloat("frame"), 0.5f * (c.strokes - 1) + 1);
        // Stops one step short of the end, so that the next single step shows the callback comes
        // neither early nor late.
        step(c.writing / 2 - 1);
        EXPECT_EQ(calls, 0);
        step();
        EXPECT_EQ(calls, 1) << "the character is complete";
        EXPECT_FLOAT_EQ(brush->penMaterial->GetFloat("frame"), c.strokes);
        EXPECT_FALSE(pen->gameObject().activeSelf()) << "the brush is put away";
        step(29);
        EXPECT_TRUE(effects().contains(brush));
        step();
        EXPECT_FALSE(effects().contains(brush)) << "ends at step " << c.writing + 30;
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(EffectDaDaoBiTest, TheCharacterShowsTheCellOfTheStrokesDrawnSoFar) {
    const auto brush = write(1);
    const auto& material = *brush->penMaterial;
    EXPECT_EQ(material.mainTexture, ding);
    EXPECT_FLOAT_EQ(material.mainTextureScale.x, 0.1f) << "one of ten cells";
    EXPECT_FLOAT_EQ(material.mainTextureOffset.x, 0.0f) << "the first stroke";
    step(30);
    // The offset counts whole strokes from zero: 5.5 is cut to 5, and (5 - 1) * 0.1 = 0.4. At the
    // end, (10 - 1) * 0.1 = 0.9 keeps the last cell inside the texture.
    EXPECT_FLOAT_EQ(material.mainTextureOffset.x, 0.4f) << "frame 5.5: five strokes, the fifth cell";
    step(30);
    EXPECT_FLOAT_EQ(material.mainTextureOffset.x, 0.9f) << "all ten";
}

} // namespace
} // namespace battle
