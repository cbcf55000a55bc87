/*
 * Drives a whole-number slider with maximum 10, first by pointer and then from code, and compares
 * the values its listener receives and the right anchor of its fill. Pointer input is followed by
 * step() before the results are read.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class SliderTest : public tests::UIFixture {
protected:
    // Event state is reached through static calls, so it is cleared on both sides to keep one
    // test's pointer from reaching the next.
    SliderTest() { EventSystem::reset(); }
    ~SliderTest() override { EventSystem::reset(); }
};

TEST_F(SliderTest, PointerAndCodeSetTheClampedValueAndMoveTheFill) {
    // The track spans window x 300..500.
    auto object = makeRect("slider", *canvasObject, {}, {200, 20});
    object->addComponent<Image>();
    auto slider = object->addComponent<Slider>();
    auto fill = makeRect("fill", *object, {}, {});
    fill->getComponent<RectTransform>()->setAnchors({0, 0}, {1, 1});
    slider->fillRect = fill->getComponent<RectTransform>();
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.addListener([&](float v) { values.push_back(v); });

    // 61 of 200 pixels is 3.05, which rounds to 3.
    press({361, 300}); // 30.5 % of the way
    step();
    // 150 of 200 pixels is 7.5, which rounds up to 8.
    move({450, 300});
    step();
    move({700, 300}); // past the end
    release({700, 300});
    step();
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_EQ(fill->getComponent<RectTransform>()->anchorMax().x, 1.0f);

    // Clamped to 0 and reported, since the value was 10.
    slider->setValue(-4);
    slider->setValue(0.2f); // rounds to the same whole number: no event
    // The listener hears nothing, yet the fill still moves to 5 / 10.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10, 0}));
    EXPECT_EQ(fill->getComponent<RectTransform>()->anchorMax().x, 0.5f);
}

} // namespace
} // namespace engine
