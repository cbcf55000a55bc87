#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace screens {

// Stands the unit panel in a bottom corner of the battle screen, left or right, whichever covers
// less of the tower menus open beside it: a tap on a tower opens its menu and the panel together,
// and the player reads one while choosing in the other.
class PanelCorner final {
public:
    PanelCorner() = delete;

    // `inset` from the canvas's bottom and side edges; `menus` in canvas units from the centre of
    // a canvas of `canvasSize`, y up. The left corner on a tie.
    static void place(engine::RectTransform& panel, engine::Vector2 inset, engine::Vector2 canvasSize,
                      const std::vector<engine::Rect>& menus);
};

} // namespace screens
