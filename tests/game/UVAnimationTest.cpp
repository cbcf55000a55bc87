/*
 * Checks an animation that plays a sheet of cells by shifting a material's texture offset. play()
 * sets the scale to one cell and shows the first; frames then add time and move spriteIndex on by
 * one per interval. The renderer's own material changes while the shared one must not.
 */
#include "flow/UVAnimation.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/FrameAnimationTypes.h"
#include "screens/ScreenTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace flow {
namespace {

class UVAnimationTest : public tests::EngineFixture {
protected:
    // A sheet of `x` by `y` cells on a renderer sharing its material with another.
    std::shared_ptr<UVAnimation> make(int x, int y, std::int32_t playType = 1) {
        shared = std::make_shared<engine::Material>();
        // Created inactive and switched on once its fields are set, so activation already sees
        // them. With isAutoStart off, nothing runs until a test calls play().
        auto object = engine::GameObject::create("sheet", false);
        renderer = object->addComponent<engine::MeshRenderer>();
        renderer->setSharedMaterial(shared);
        auto animation = object->addComponent<UVAnimation>();
        animation->isAutoStart = false;
        animation->sizeX = x;
        animation->sizeY = y;
        animation->playType = playType;
        object->setActive(true);
        return animation;
    }
    engine::Vector2 offsetShown() { return renderer->material()->mainTextureOffset; }

    std::shared_ptr<engine::Material> shared;
    std::shared_ptr<engine::MeshRenderer> renderer;
};

// Texture y grows upwards, so the top row has the larger offset. Cell i sits in column i % 2 and
// row i / 2 from the top: cell 1 is at (0.5, 0.5), cell 2 wraps to the lower row at (0, 0).
TEST_F(UVAnimationTest, ATwoByTwoSheetRunsAlongEachRowFromTheTopDown) {
    auto animation = make(2, 2);
    animation->play();
    EXPECT_EQ(renderer->material()->mainTextureScale, engine::Vector2(0.5f, 0.5f));
    const std::vector<engine::Vector2> offsets{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
    EXPECT_EQ(offsetShown(), offsets[0]) << "play starts on the first cell";
    for (int cell = 1; cell < 4; ++cell) {
        SCOPED_TRACE(cell);
        loop.frame(0.03f);
        EXPECT_EQ(animation->spriteIndex, cell);
        EXPECT_EQ(animation->offset, offsets[static_cast<std::size_t>(cell)]);
        EXPECT_EQ(offsetShown(), animation->offset);
    }
    EXPECT_EQ(shared->mainTextureOffset, engine::Vector2::zero()) << "the shared material stays still";
    EXPECT_EQ(shared->mainTextureScale, engine::Vector2::one());
}

TEST_F(UVAnimationTest, PlayRestartsFromTheFirstCellEvenWhilePlaying) {
    auto animation = make(4, 1);
    animation->play();
    // At 0.03 a cell, 0.07 passes two cells and leaves a remainder of 0.01, which the second
    // play() must drop along with the index.
    loop.frame(0.07f);
    ASSERT_EQ(animation->spriteIndex, 2);
    animation->play();
    EXPECT_EQ(animation->spriteIndex, 0);
    EXPECT_FLOAT_EQ(animation->time, 0);
    EXPECT_EQ(offsetShown(), engine::Vector2(0, 0));
}

// Half a second is far longer than six cells need. Cell 5 of a 3 by 2 sheet is column 2 of the
// bottom row, hence the offset (2/3, 0).
TEST_F(UVAnimationTest, AOncePlayRestsOnItsLastCell) {
    auto animation = make(3, 2, 0);
    animation->play();
    loop.frame(0.5f);
    EXPECT_FALSE(animation->isRun);
    EXPECT_EQ(animation->spriteIndex, 5);
    EXPECT_FLOAT_EQ(animation->offset.x, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(animation->offset.y, 0);
}

TEST_F(UVAnimationTest, ASheetWithoutCellsOrFrameTimeNeverDividesByZero) {
    struct Case {
        const char* name;
        int x, y;
        float interval;
        bool plays;
    };
    const Case cases[] = {
        {"no columns", 0, 2, 0.03f, false},
        {"no rows", 3, 0, 0.03f, false},
        {"negative size", -2, 2, 0.03f, false},
        {"no frame time", 2, 2, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        auto animation = make(c.x, c.y);
        animation->frameInterval = c.interval;
        animation->play();
        EXPECT_EQ(animation->isRun, c.plays);
        EXPECT_EQ(log.contains("nothing to show"), !c.plays);
        step(3);
        EXPECT_GE(animation->spriteIndex, 0);
        // The bound is at least 1, so for the sheets without cells, where x * y is 0 or -4, the
        // index has to be 0.
        EXPECT_LT(animation->spriteIndex, std::max(1, c.x * c.y));
        EXPECT_TRUE(std::isfinite(offsetShown().x) && std::isfinite(offsetShown().y));
        EXPECT_TRUE(std::isfinite(renderer->material()->mainTextureScale.x));
        // A sheet emptied while playing stops rather than reading a cell.
        animation->sizeX = c.plays ? 0 : animation->sizeX;
        step();
        EXPECT_FALSE(c.plays && animation->isRun);
        engine::GameObject::destroy(animation->gameObjectPtr());
        step();
    }
}

// The template names its renderer by the child object "Quad", and the animation must end up
// holding that child's component. The template does not set isAutoStart, and the animation runs
// after the first frame without a play() call.
TEST_F(UVAnimationTest, ATemplateNamesTheRendererBelowIt) {
    // The renderers come with the world toolkit.
    screens::ScreenTypes::registerAll();
    FrameAnimationTypes::registerAll();
    const auto made = engine::ObjectTemplate::parse(R"({"name": "bolt", "components": [
        {"type": "UVAnimation", "sizeX": 4, "sizeY": 2, "frameInterval": 0.05, "playType": 1, "mr": "Quad"}],
        "children": [{"name": "Quad", "components": [{"type": "MeshRenderer"}]}]})",
                                                    "bolt")
                          ->instantiate(nullptr);
    const auto animation = made->getComponent<UVAnimation>();
    ASSERT_NE(animation, nullptr);
    const auto quad = made->transform().find("Quad")->gameObject().getComponent<engine::MeshRenderer>();
    EXPECT_EQ(animation->mr, quad);
    loop.frame(0.001f);
    EXPECT_TRUE(animation->isRun);
    EXPECT_EQ(quad->material()->mainTextureScale, engine::Vector2(0.25f, 0.5f));
    // Two intervals of 0.05 lead to cell 2, the third column of the top row: 2/4 across and 0.5
    // up.
    loop.frame(0.1f);
    EXPECT_EQ(animation->spriteIndex, 2);
    EXPECT_EQ(quad->material()->mainTextureOffset, engine::Vector2(0.5f, 0.5f));
}

} // namespace
} // namespace flow
