#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace library {

class ColorPickClick;

// A hue, saturation and brightness colour picker made of UI images: a vertical hue bar, a
// square area for the chosen hue (saturation across, brightness down), a marker on each and a
// swatch showing the picked colour. Draws the bar and the area into textures of its own. The
// screen wires the Click of each ColorPickClick to OnHueClick and OnStaurationClick. The map
// editor's colour panel holds one.
class ColorPick final : public engine::Component {
public:
    std::shared_ptr<engine::Image> Saturation;
    std::shared_ptr<engine::Image> Hue;
    // Its colour is the picked colour; it keeps the screen's colour until the first press.
    std::shared_ptr<engine::Image> Paint;
    std::shared_ptr<engine::RectTransform> Point_Stauration;
    std::shared_ptr<engine::RectTransform> Point_Hue;
    std::shared_ptr<engine::Sprite> Saturation_Sprite;
    std::shared_ptr<engine::Sprite> Hue_Sprite;
    // The hue the area is drawn for.
    engine::Color32 currentHue{255, 0, 0, 255};
    // The area texture's size in pixels.
    float sWidth = 200;
    float sHeight = 200;
    // The last point picked in the area, from its centre, in UI units.
    engine::Vector2 clickPoint;

    // For each sixth of the bar, the channel that ramps in it (0 red, 1 green, 2 blue), and
    // the sixth's base colour.
    static constexpr std::array<std::int32_t, 6> hues{2, 0, 1, 2, 0, 1};
    static constexpr std::array<engine::Color, 6> colors{engine::Color::red(),   engine::Color::blue(),
                                                         engine::Color::blue(),  engine::Color::green(),
                                                         engine::Color::green(), engine::Color::red()};
    static constexpr float c = 1.0f / static_cast<float>(hues.size());

    // A press outside the area picks the nearest point on its edge.
    void OnStaurationClick(const ColorPickClick& sender);
    void OnHueClick(const ColorPickClick& sender);
    void UpdateColor();

    // y from 0 at the top of the bar to 1 at its bottom: red, magenta, blue, cyan, green,
    // yellow and almost red again.
    static engine::Color GetHue(float y);
    // x the saturation (0 white .. 1 the hue), y the darkness (1 black); alpha 1.
    static engine::Color GetSaturation(engine::Color hue, float x, float y);

protected:
    void start() override;

private:
    void drawSaturation();
    void drawHue();
};

} // namespace library
