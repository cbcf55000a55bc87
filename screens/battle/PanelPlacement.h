#pragma once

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
    // Moves `position` inwards so that a widget of `panelSize` (canvas units, centred on it)
    // stays inside the canvas; a widget larger than the canvas on an axis is centred on it.
    static engine::Vector2 clampInCanvas(engine::Vector2 position, engine::Vector2 canvasSize,
                                         engine::Vector2 panelSize);
    // Both steps for the world point seen through the main camera; false (nothing moved, logged)
    // without a main camera.
    static bool place(engine::RectTransform& panel, const engine::Canvas& canvas, engine::Vector3 world);
};

} // namespace screens
