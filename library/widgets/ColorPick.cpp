/*
 * Turns presses on two UI images into one colour. A press on the hue bar sets currentHue and
 * redraws the area's texture for it, while a press on the area sets clickPoint; both then call
 * UpdateColor, which joins the two values into the swatch's colour. GetHue and GetSaturation fill
 * the textures as well as compute the pick, so both follow the same formulas.
 */
#include "library/widgets/ColorPick.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/widgets/ColorPickClick.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>

namespace library {
namespace {

constexpr int kHueSize = 50;

// A new texture of `width` x `height` with a sprite over all of it, pivot at the lower left.
// Row counter k runs from 1 at the top to `height` at the bottom; every write stays inside.
std::shared_ptr<engine::Sprite> drawPicture(int width, int height,
                                            const std::function<engine::Color(int column, int k)>& colourAt) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    for (int k = 1; k <= height; ++k) {
        for (int column = 0; column < width; ++column) {
            texture->setPixel(column, k - 1, colourAt(column, k));
        }
    }
    // One upload after the whole loop, since set pixels do not count as applied until this call.
    texture->apply();
    return std::make_shared<engine::Sprite>(
        texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
        engine::Vector2(0, 1));
}

engine::Vector2 halfSize(const engine::Image& image) {
    return engine::requireRectTransform(image.gameObject()).rect().size() * 0.5f;
}

} // namespace

void ColorPick::OnStaurationClick(const ColorPickClick& sender) {
    if (!Saturation) {
        return;
    }
    const engine::Vector2 half = halfSize(*Saturation);
    const engine::Vector3 point = sender.ClickPoint();
    // The clamp takes the point as measured from the image's centre, so the pivot must be its
    // middle. Staying within -half..half keeps UpdateColor's fractions in 0..1.
    clickPoint = {std::clamp(point.x, -half.x, half.x), std::clamp(point.y, -half.y, half.y)};
    if (Point_Stauration) {
        Point_Stauration->setAnchoredPosition(clickPoint);
    }
    UpdateColor();
}

void ColorPick::OnHueClick(const ColorPickClick& sender) {
    if (!Hue) {
        return;
    }
    const float half = halfSize(*Hue).y;
    // Written as a negation so that NaN is refused too; the mapping below divides by 2 * half.
    if (!(half > 0)) {
        spdlog::error("{}:{}: ColorPick on '{}': the hue bar has no height", __FILE__, __LINE__,
                      gameObject().name());
        return;
    }
    const float y = std::clamp(sender.ClickPoint().y, -half, half);
    if (Point_Hue) {
        Point_Hue->setAnchoredPosition({0, y});
    }
    // The bar's top gives 0 and its bottom 1: with half 100 and y 50 this is 1 - 150 / 200 = 0.25.
    // The assignment comes first because both calls below read currentHue.
    currentHue = engine::Color32(GetHue(1 - (half + y) / (2 * half)));
    drawSaturation();
    UpdateColor();
}

void ColorPick::UpdateColor() {
    if (!Saturation || !Paint) {
        return;
    }
    const engine::Vector2 size = halfSize(*Saturation) * 2.0f;
    if (!(size.x > 0) || !(size.y > 0)) {
        spdlog::error("{}:{}: ColorPick on '{}': the area has no size", __FILE__, __LINE__,
                      gameObject().name());
        return;
    }
    // For a 200 x 200 area, pure red and clickPoint (50, 50), x is 0.75 and y is 0.25, which gives
    // (0.75, 0.1875, 0.1875).
    Paint->color = GetSaturation(engine::Color(currentHue), (clickPoint.x + size.x / 2) / size.x,
                                 1 - (clickPoint.y + size.y / 2) / size.y);
}

engine::Color ColorPick::GetHue(float y) {
    // The cap keeps the index inside both tables: 0.99 falls in sixth 5, while 1 would ask for a
    // seventh entry.
    y = std::clamp(y, 0.0f, 0.99f);
    const int sixth = static_cast<int>(y / c);
    // The position within the sixth, 0..1; even sixths ramp their channel up and odd ones down.
    // For y 0.25, sixth is 1 and t is 0.5, so blue gets red 0.5.
    const float t = (y - c * static_cast<float>(sixth)) / c;
    engine::Color result = colors[static_cast<std::size_t>(sixth)];
    float* channels[] = {&result.r, &result.g, &result.b};
    *channels[hues[static_cast<std::size_t>(sixth)]] = sixth % 2 == 0 ? t : 1 - t;
    return result;
}

engine::Color ColorPick::GetSaturation(engine::Color hue, float x, float y) {
    const auto lighten = [x](float channel) {
        // Moves the channel towards white by the missing saturation; darkening follows as a plain
        // factor.
        return channel != 1 ? channel + (1 - x) * (1 - channel) : 1.0f;
    };
    const float bright = 1 - y;
    return {lighten(hue.r) * bright, lighten(hue.g) * bright, lighten(hue.b) * bright, 1.0f};
}

void ColorPick::start() {
    drawSaturation();
    drawHue();
}

void ColorPick::drawSaturation() {
    const int width = static_cast<int>(sWidth);
    const int height = static_cast<int>(sHeight);
    if (width <= 0 || height <= 0) {
        spdlog::error("{}:{}: ColorPick on '{}': area texture of {} x {} pixels", __FILE__, __LINE__,
                      gameObject().name(), sWidth, sHeight);
        return;
    }
    const engine::Color hue(currentHue);
    Saturation_Sprite = drawPicture(width, height, [&](int column, int k) {
        // At 200 x 200 pixels, x runs from 0 to 0.995 and y from 0.005 to 1, so the bottom row is
        // black.
        return GetSaturation(hue, static_cast<float>(column) / sWidth, static_cast<float>(k) / sHeight);
    });
    if (Saturation) {
        Saturation->sprite = Saturation_Sprite;
    }
}

void ColorPick::drawHue() {
    // The colour depends on the row alone and not on the pick, so start draws the bar once.
    Hue_Sprite = drawPicture(kHueSize, kHueSize, [](int, int k) {
        return GetHue(static_cast<float>(k) / static_cast<float>(kHueSize));
    });
    if (Hue) {
        Hue->sprite = Hue_Sprite;
    }
}

} // namespace library
