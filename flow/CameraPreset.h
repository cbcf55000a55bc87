#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace flow {

class CameraControl;

// The main camera's pose and limits for one kind of screen, set at every screen switch.
struct CameraPreset {
    // Battle and map editor: the field of view widens on screens narrower than 16:9.
    static CameraPreset battle();
    // The battle's, looking at `map` as BattleFraming frames it on the main camera's screen.
    static CameraPreset battle(const ConfigProtobuf::MapData& map);
    // World map: the field of view stays as it is.
    static CameraPreset worldMap();
    // (16/9) / (screen width / screen height) * 30: 30 at 16:9.
    static float getFieldOfView();

    // Places the main camera looking straight down at `ground` and gives its CameraControl the limits;
    // without a main camera, logs and does nothing.
    void apply() const;
    void applyLimits(CameraControl& control) const;

    std::optional<float> fieldOfView;
    engine::Vector2 zoom;
    engine::Vector2 moveHorizontal;
    engine::Vector2 moveVertical;
    // The ground point (x, z) under the camera and the half height of its view in world units.
    engine::Vector2 ground;
    float orthographicSize = 0;
};

} // namespace flow
