#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace flow {

class CameraControl;

// The main camera's pose and limits for one kind of screen, set at every screen switch.
struct CameraPreset {
    // Battle and map editor: the field of view widens on screens narrower than 16:9.
    static CameraPreset battle();
    // World map: the field of view stays as it is.
    static CameraPreset worldMap();
    // (16/9) / (screen width / screen height) * 30: 30 at 16:9.
    static float getFieldOfView();

    // Places the main camera looking straight down and gives its CameraControl the limits;
    // without a main camera, logs and does nothing.
    void apply() const;
    void applyLimits(CameraControl& control) const;

    std::optional<float> fieldOfView;
    engine::Vector2 zoom;
    engine::Vector2 moveHorizontal;
    engine::Vector2 moveVertical;
};

} // namespace flow
