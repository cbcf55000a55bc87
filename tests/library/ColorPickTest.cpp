#include "library/widgets/ColorPick.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/library/WidgetScenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace library {
namespace {

void expectColour(engine::Color actual, engine::Color expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// `c` darkened by `f`, alpha kept at 1 as the picker draws it.
engine::Color shade(engine::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, 1};
}

// A rect's top edge is outside it: the highest point a press can hit.
constexpr float kTop = 99.99f;

class ColorPickTest : public tests::UIFixture {
protected:
    ColorPickTest() : view(tests::makeColorPick(*canvasObject, {})) { step(); }

    // Presses at a point of the area or the bar given from its centre (UI units, y up).
    void pressAt(engine::Vector2 part, engine::Vector2 local) {
        const engine::Vector2 at = screenOf(part + local);
        press(at);
        step();
        release(at);
        step();
    }
    engine::Color swatch() const { return view.pick->Paint->color; }

    tests::ColorPickView view;
};

TEST_F(ColorPickTest, HueBarRunsRoundTheColourWheel) {
    struct Case {
        const char* name;
        float y;
        engine::Color expected;
    };
    const Case cases[] = {
        {"top", 0, engine::Color::red()},
        {"one sixth", 1.0f / 6, engine::Color::magenta()},
        {"two sixths", 2.0f / 6, engine::Color::blue()},
        {"middle", 0.5f, engine::Color::cyan()},
        {"four sixths", 4.0f / 6, engine::Color::green()},
        {"five sixths", 5.0f / 6, engine::Color(1, 1, 0)},
        {"inside a sixth", 0.25f, engine::Color(0.5f, 0, 1)},
        {"bottom", 1, engine::Color(1, 0.06f, 0)},
        {"below the bar", 2, engine::Color(1, 0.06f, 0)},
        {"above the bar", -1, engine::Color::red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectColour(ColorPick::GetHue(c.y), c.expected, 1e-5f);
    }
    EXPECT_EQ(ColorPick::GetHue(1), ColorPick::GetHue(0.99f));
}

TEST_F(ColorPickTest, SaturationLightensAndDarknessDarkens) {
    struct Case {
        const char* name;
        engine::Color hue;
        float x;
        float y;
        engine::Color expected;
    };
    const Case cases[] = {
        {"full hue", engine::Color::red(), 1, 0, engine::Color::red()},
        {"no saturation", engine::Color::red(), 0, 0, engine::Color::white()},
        {"black", engine::Color::cyan(), 0.3f, 1, engine::Color::black()},
        {"half of each", engine::Color::red(), 0.5f, 0.5f, engine::Color(0.5f, 0.25f, 0.25f)},
        {"a mixed hue", engine::Color(1, 0.5f, 0), 0.5f, 0, engine::Color(1, 0.75f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectColour(ColorPick::GetSaturation(c.hue, c.x, c.y), c.expected, 1e-6f);
    }
}

// A colour taken apart into hue, saturation and value, picked on the bar and in the area,
// comes back as the swatch.
TEST_F(ColorPickTest, PickingAColoursHueSaturationAndValueGivesItBack) {
    const engine::Color colours[] = {
        {0.2f, 0.6f, 0.9f}, {0.9f, 0.5f, 0.1f}, {0.3f, 0.8f, 0.3f}, {0.5f, 0.5f, 0.5f}, {0.7f, 0.1f, 0.4f},
    };
    for (const engine::Color& colour : colours) {
        SCOPED_TRACE(engine::ToHtmlRGB(colour));
        float h = 0;
        float s = 0;
        float v = 0;
        engine::Color::RGBToHSV(colour, h, s, v);
        // The bar runs the hue circle backwards from red at the top.
        const float down = h == 0 ? 0 : 1 - h;
        pressAt(tests::ColorPickView::kBar, {0, std::min(100 - down * 200, kTop)});
        pressAt(tests::ColorPickView::kArea, {s * 200 - 100, v * 200 - 100});
        expectColour(swatch(), colour, 0.01f);
    }
}

TEST_F(ColorPickTest, HuePressWithTheMarkerInTheCentreGivesHalfSaturationAndBrightness) {
    pressAt(tests::ColorPickView::kBar, {0, kTop});
    expectColour(swatch(), engine::Color(0.5f, 0.25f, 0.25f), 1e-6f);
    EXPECT_EQ(view.pick->Point_Hue->anchoredPosition().x, 0);
    EXPECT_NEAR(view.pick->Point_Hue->anchoredPosition().y, kTop, 1e-3f);
    // Half way down the bar is cyan, and the area is redrawn for it.
    pressAt(tests::ColorPickView::kBar, {0, 0});
    EXPECT_EQ(view.pick->currentHue, engine::Color32(0, 255, 255));
    const auto& texture = *view.pick->Saturation_Sprite->texture();
    EXPECT_EQ(texture.getPixel32(199, 0),
              engine::Color32(shade(engine::Color(1.0f / 200, 1, 1), 1 - 1.0f / 200)));
}

TEST_F(ColorPickTest, DraggingPastTheAreaStopsTheMarkerAtTheEdge) {
    const engine::Vector2 start = screenOf(tests::ColorPickView::kArea);
    press(start);
    step();
    move(start + engine::Vector2(40, 0));
    step();
    move(start + engine::Vector2(300, -250));
    step();
    release(start + engine::Vector2(300, -250));
    step();
    // Window y runs down: the pointer left by the right edge and the top.
    EXPECT_EQ(view.pick->clickPoint, engine::Vector2(100, 100));
    EXPECT_EQ(view.pick->Point_Stauration->anchoredPosition(), engine::Vector2(100, 100));
    expectColour(swatch(), engine::Color::red(), 1e-6f);
}

TEST_F(ColorPickTest, PicturesFillTheirTexturesFromTheTop) {
    const auto& area = *view.pick->Saturation_Sprite->texture();
    ASSERT_EQ(area.width(), 200);
    ASSERT_EQ(area.height(), 200);
    // Row k from the top shows darkness (k + 1) / 200; the last row is black.
    EXPECT_EQ(area.getPixel32(0, 0), engine::Color32(shade(engine::Color::white(), 1 - 1.0f / 200)));
    EXPECT_EQ(area.getPixel32(100, 199), engine::Color32(engine::Color::black()));
    EXPECT_EQ(view.pick->Saturation->sprite, view.pick->Saturation_Sprite);

    const auto& bar = *view.pick->Hue_Sprite->texture();
    ASSERT_EQ(bar.width(), 50);
    EXPECT_EQ(bar.getPixel32(10, 0), engine::Color32(ColorPick::GetHue(1.0f / 50)));
    EXPECT_EQ(bar.getPixel32(10, 24), engine::Color32(ColorPick::GetHue(25.0f / 50)));
    EXPECT_EQ(bar.getPixel32(10, 49), engine::Color32(ColorPick::GetHue(1)));
}

TEST_F(ColorPickTest, AreaWithoutPixelsIsLoggedAndKeepsItsPicture) {
    const auto before = view.pick->Saturation_Sprite;
    view.pick->sWidth = 0;
    tests::LogCapture log;
    pressAt(tests::ColorPickView::kBar, {0, 0});
    EXPECT_TRUE(log.contains("area texture of 0 x 200 pixels"));
    EXPECT_EQ(view.pick->Saturation_Sprite, before);
}

} // namespace
} // namespace library
