#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {
namespace {

Vector2& screen() {
    static Vector2 pixels{1280.0f, 720.0f};
    return pixels;
}

} // namespace

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return constantScaleFactor;
    }
    const Vector2 window = screenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || window.x <= 0 || window.y <= 0) {
        return 1.0f;
    }
    // Blending in log space keeps the result between the two ratios for every match value.
    const float byWidth = std::log2(window.x / referenceResolution.x);
    const float byHeight = std::log2(window.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

RectGeometry Canvas::rootGeometry() const {
    const Vector2 window = screenSize();
    const float s = scaleFactor();
    const Vector2 units = size();
    // Pivot in the window's centre; y flips from the canvas's up to the window's down.
    return {Affine2{s, 0, 0, -s, window.x * 0.5f, window.y * 0.5f}, Rect(units * -0.5f, units)};
}

Vector2 Canvas::screenSize() {
    return screen();
}

void Canvas::setScreenSize(Vector2 pixels) {
    screen() = pixels;
}

void Canvas::awake() {
    requireRectTransform(gameObject());
}

} // namespace engine
