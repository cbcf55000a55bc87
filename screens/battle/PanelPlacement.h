#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace screens {

// Puts a battle-screen widget (a pop-up panel, a wave button) over a point of the battlefield.
// Positions are anchored positions in canvas units from the canvas's centre, y up; the widget
// is anchored at the centre of a parent that covers the canvas.
class PanelPlacement final {
public:
    PanelPlacement() = delete;

    // A screen point (pixels, y down, as the camera gives it) on a screen of `screenSize`
    // pixels, in the canvas of `canvasSize` units.
    static engine::Vector2 screenToCanvas(engine::Vector2 screen, engine::Vector2 screenSize,
                                          engine::Vector2 canvasSize);
    // Moves `position` only as far as it takes for `shown` (what the widget shows, from its pivot)
    // to stay inside `area`; on an axis where it cannot fit, it is centred in the area.
    static engine::Vector2 clampInArea(engine::Vector2 position, engine::Rect area, engine::Rect shown);
    // What `widget` shows, from its pivot in its own canvas units: the rects of it and its active
    // descendants that draw, at full scale, so a widget growing in is measured as it will stand.
    // Empty at the pivot when nothing draws.
    static engine::Rect shownBounds(const engine::RectTransform& widget);
    // Both steps for the world point seen through the main camera, keeping what the widget shows
    // inside `area`; false (nothing moved, logged) without a main camera.
    static bool place(engine::RectTransform& widget, const engine::Canvas& canvas, engine::Vector3 world,
                      engine::Rect area);
};

} // namespace screens
