/*
 * Projects a world point to camera pixels, converts those to canvas units and shifts the result
 * until the widget's drawn area lies within the allowed one. The drawn area is gathered by walking
 * the widget's tree and merging the rects that carry a graphic. The conversion, the measuring and
 * the clamping can each be used alone; place() chains them and is the one step that moves the
 * widget.
 */
#include "screens/battle/PanelPlacement.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

namespace screens {
namespace {

// The value is the pivot's position, so the limits are the area's edges less the shown extents.
// With an area of -500 to 500 and a widget reaching from -100 to 150 around its pivot, the pivot
// may lie from -400 to 350, and 450 becomes 350.
float clampAxis(float value, float areaMin, float areaMax, float shownMin, float shownMax) {
    const float lower = areaMin - shownMin;
    const float upper = areaMax - shownMax;
    // A widget larger than the area makes the limits cross, and std::clamp is undefined for that.
    // Shown from -600 to 700 in the same area, the limits are 100 and -200, and their midpoint -50
    // lets it stick out equally on both sides.
    if (lower > upper) {
        return (areaMin + areaMax - shownMin - shownMax) / 2;
    }
    return std::clamp(value, lower, upper);
}

// Adds what `rect` and its active descendants draw, `rect` lying at `placed` in the widget's units.
void addShown(const engine::RectTransform& rect, engine::Rect placed, std::optional<engine::Rect>& bounds) {
    // The first drawn rect is taken as it is. Merging it with a default rect would stretch the
    // bounds to the origin even when nothing is drawn there. A rect without a graphic adds nothing
    // itself, but its children are still visited.
    if (rect.getComponent<engine::Graphic>()) {
        bounds = bounds ? engine::Rect::MinMaxRect(std::min(bounds->xMin(), placed.xMin()),
                                                   std::min(bounds->yMin(), placed.yMin()),
                                                   std::max(bounds->xMax(), placed.xMax()),
                                                   std::max(bounds->yMax(), placed.yMax()))
                        : placed;
    }
    const engine::Transform& t = rect.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        const engine::GameObject& child = t.getChild(i)->gameObject();
        const auto childRect = child.getComponent<engine::RectTransform>();
        // Skipping a child skips its whole subtree, so a graphic below an inactive object is not
        // measured.
        if (!child.activeSelf() || !childRect) {
            continue;
        }
        // Anchors and offsets place a child in its parent's rect, whatever the scales on the way.
        const auto at = [&](engine::Vector2 anchor, engine::Vector2 offset) {
            return engine::Vector2{placed.xMin() + anchor.x * placed.width + offset.x,
                                   placed.yMin() + anchor.y * placed.height + offset.y};
        };
        // The two corners are placed separately, which covers stretched children as well. In a
        // parent starting at -100 with width 200, an anchor of 0.5 and an offset of -30 give -100
        // + 100 - 30 = -30.
        const engine::Vector2 low = at(childRect->anchorMin(), childRect->offsetMin());
        const engine::Vector2 high = at(childRect->anchorMax(), childRect->offsetMax());
        addShown(*childRect, engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y), bounds);
    }
}

} // namespace

// On a 1920 by 1080 screen and a 960 by 540 canvas, the pixel (1440, 270) becomes (240, 135). A
// screen without size yields the canvas centre instead of a division by zero.
engine::Vector2 PanelPlacement::screenToCanvas(engine::Vector2 screen, engine::Vector2 screenSize,
                                               engine::Vector2 canvasSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        return {};
    }
    // The canvas's y runs up, the screen's down.
    return {(screen.x - screenSize.x / 2) / screenSize.x * canvasSize.x,
            (screenSize.y / 2 - screen.y) / screenSize.y * canvasSize.y};
}

engine::Vector2 PanelPlacement::clampInArea(engine::Vector2 position, engine::Rect area, engine::Rect shown) {
    return {clampAxis(position.x, area.xMin(), area.xMax(), shown.xMin(), shown.xMax()),
            clampAxis(position.y, area.yMin(), area.yMax(), shown.yMin(), shown.yMax())};
}

engine::Rect PanelPlacement::shownBounds(const engine::RectTransform& widget) {
    std::optional<engine::Rect> bounds;
    addShown(widget, widget.rect(), bounds);
    return bounds.value_or(engine::Rect{});
}

bool PanelPlacement::place(engine::RectTransform& widget, const engine::Canvas& canvas, engine::Vector3 world,
                           engine::Rect area) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        spdlog::error("PanelPlacement::place({}): there is no main camera", widget.gameObject().name());
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // The size comes from the camera that projected the point, so both are in the same pixels.
    const engine::Vector2 screenSize{static_cast<float>(camera->pixelWidth()),
                                     static_cast<float>(camera->pixelHeight())};
    const engine::Vector2 at = screenToCanvas({screen.x, screen.y}, screenSize, canvas.size());
    widget.setAnchoredPosition(clampInArea(at, area, shownBounds(widget)));
    return true;
}

} // namespace screens
