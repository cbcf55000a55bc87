/*
 * Checks the bar that HpMpBar::create hangs on a unit, first by the local scales of its parts and
 * then by the colours that reach the screen. The fixture installs the templates, then makes the
 * display, the camera and the unit, and creates the bar last. A pixel test changes the bar or
 * moves the unit and calls drawnAt, which renders a fresh frame and hands back one pixel for
 * isFill or isFrame to judge.
 */
#include "battle/units/HpMpBar.h"

#include "battle/BattleTypes.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderSystem.h"
#include "flow/GameControl.h"
#include "screens/ScreenTypes.h"
#include "tests/game/BattleFixture.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

// The game's bar template over the generated battle atlas, seen by a top-down camera of 100
// pixels per world unit centred on the origin: (x, z) lands on pixel (50 + 100 x, 50 - 100 z).
class HpMpBarTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        flow::GameControl::reset();
        screens::ScreenTypes::registerAll();
        registerBattleTypes();
        bundles.add("battle", barTemplates());
        bundles.install();
        display = tests::openTestDisplay(100, 100);
        ASSERT_NE(display, nullptr);
        auto eye = engine::GameObject::create("Main Camera");
        eye->setTag(engine::Camera::kMainCameraTag);
        eye->transform().setPosition({0, 10, 0});
        eye->transform().setEulerAngles({90, 0, 0});
        // Half the view's height: 2 x 0.5 is one world unit over 100 pixels, which the pixel
        // positions in the tests rely on.
        eye->addComponent<engine::Camera>()->orthographicSize = 0.5f;
        unitObject = engine::GameObject::create("monster");
        // The unit stands low, at pixel row 50 + 45 = 95, so that a bar 0.45 above it falls on z =
        // 0, row 50.
        unitObject->transform().setPosition({0, 0, -0.45f});
        bar = HpMpBar::create(unitObject->transform());
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        flow::GameControl::reset();
    }

    engine::Color32 drawnAt(int x, int y) {
        // White matches neither isFill nor isFrame, so a pixel nothing was drawn on cannot pass
        // for part of the bar.
        display->renderer().clear(engine::Color::white());
        engine::WorldRenderSystem::draw(display->renderer());
        const auto frame = display->renderer().readPixels();
        return frame ? tests::pixelAt(*frame, x, y) : engine::Color32{};
    }
    engine::Transform& part(const char* name) { return *bar->transform().find(name); }

    tests::BundleFolder bundles;
    std::unique_ptr<engine::Display> display;
    std::shared_ptr<engine::GameObject> unitObject;
    std::shared_ptr<HpMpBar> bar;
};

bool isFill(engine::Color32 c) {
    return c.r > 150 && c.g < 90 && c.b < 90;
}
bool isFrame(engine::Color32 c) {
    return c.r < 60 && c.g < 60 && c.b < 60;
}

TEST_F(HpMpBarTest, TheFillFollowsHpAndNothingElseChanges) {
    EXPECT_EQ(bar->transform().parent(), &unitObject->transform());
    EXPECT_FALSE(bar->hpProperty().has_value());
    const engine::Vector3 backScale = part("back").localScale();
    const engine::Vector3 manaScale = part("mp").localScale();
    bar->updateHp(0.25f);
    EXPECT_EQ(bar->hpProperty(), 0.25f);
    EXPECT_FLOAT_EQ(part("hp").localScale().x, 0.25f);
    EXPECT_EQ(part("back").localScale(), backScale);
    EXPECT_EQ(part("mp").localScale(), manaScale);
    // The property keeps the value as given, 1.5, while the width of the fill is clamped to 0..1.
    bar->updateHp(1.5f);
    EXPECT_EQ(bar->hpProperty(), 1.5f);
    EXPECT_FLOAT_EQ(part("hp").localScale().x, 1.0f) << "never wider than the bar";
    bar->updateHp(-1.0f);
    EXPECT_FLOAT_EQ(part("hp").localScale().x, 0.0f);
    bar->updateMp(0.5f);
    EXPECT_EQ(part("mp").localScale(), engine::Vector3(0.5f, manaScale.y, manaScale.z));
}

TEST_F(HpMpBarTest, ABarIsDrawnOverItsUnitWithTheFillFromTheLeft) {
    // The bar stands 0.45 above the unit: on the screen's middle row, 0.4 wide.
    EXPECT_TRUE(isFill(drawnAt(45, 50))) << "full at first";
    EXPECT_TRUE(isFill(drawnAt(65, 50)));
    // The bar spans pixels 30 to 70, so a quarter fill covers 30 to 40: 33 and 38 are red, while
    // 45 and 65 show the frame.
    bar->updateHp(0.25f);
    EXPECT_TRUE(isFill(drawnAt(33, 50)));
    EXPECT_TRUE(isFill(drawnAt(38, 50)));
    EXPECT_TRUE(isFrame(drawnAt(45, 50))) << "the frame shows where health is gone";
    EXPECT_TRUE(isFrame(drawnAt(65, 50)));
    EXPECT_EQ(drawnAt(50, 60), engine::Color32(255, 255, 255)) << "nothing below the bar";
    EXPECT_EQ(drawnAt(25, 50), engine::Color32(255, 255, 255)) << "nothing left of it";
    // A shift of 0.1 is 10 pixels, so the fill now covers 40 to 50; pixel 43 showed the frame
    // before the move.
    unitObject->transform().setPosition({0.1f, 0, -0.45f});
    EXPECT_TRUE(isFill(drawnAt(43, 50))) << "the bar moves with its unit";
}

} // namespace
} // namespace battle
