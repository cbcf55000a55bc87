/*
 * Compares how much menu area each bottom corner would cover at the panel's current size, then
 * pins the panel's anchors and pivot to the better corner.
 */
#include "screens/battle/PanelCorner.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace screens {
namespace {

// Touching or separate rects give a width or height of zero or less and count as 0. Testing both
// sides matters: two negative ones would multiply to a positive area.
float overlap(engine::Rect a, engine::Rect b) {
    const float width = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float height = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return width > 0 && height > 0 ? width * height : 0;
}

// The rect's lower left point, measured from the canvas centre. On a canvas 1000 wide, a panel of
// 300 with inset 20 starts at -480 on the left and at 500 - 20 - 300 = 180 on the right.
engine::Rect inCorner(bool right, engine::Vector2 size, engine::Vector2 inset, engine::Vector2 canvas) {
    const float x = right ? canvas.x / 2 - inset.x - size.x : -canvas.x / 2 + inset.x;
    return {x, -canvas.y / 2 + inset.y, size.x, size.y};
}

} // namespace

void PanelCorner::place(engine::RectTransform& panel, engine::Vector2 inset, engine::Vector2 canvasSize,
                        const std::vector<engine::Rect>& menus) {
    const engine::Vector2 size = panel.rect().size();
    float left = 0;
    float right = 0;
    for (const engine::Rect& menu : menus) {
        left += overlap(menu, inCorner(false, size, inset, canvasSize));
        right += overlap(menu, inCorner(true, size, inset, canvasSize));
    }
    const float side = right < left ? 1.0f : 0.0f;
    panel.setAnchors({side, 0}, {side, 0});
    panel.setPivot({side, 0});
    // Anchor and pivot share the corner, so the inset alone is the offset; on the right it is
    // negative to point inwards.
    panel.setAnchoredPosition({side > 0 ? -inset.x : inset.x, inset.y});
}

} // namespace screens
