/*
 * Builds the camera settings for battle, map editor and world map, and writes them to the main
 * camera. The factories only read the camera, for its screen shape, and assume 16:9 when there is
 * none. The apply method then sets pose and view, and passes the limits on if the camera carries a
 * CameraControl.
 */
#include "flow/CameraPreset.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/BattleFraming.h"
#include "flow/CameraControl.h"

#include <spdlog/spdlog.h>

namespace flow {

CameraPreset CameraPreset::battle() {
    return {getFieldOfView(), {30, 30}, {-31, 41}, {-21, 24}, {0, 0}, 5.4f};
}

CameraPreset CameraPreset::battle(const ConfigProtobuf::MapData& map) {
    CameraPreset preset = battle();
    const auto camera = engine::Camera::main();
    const BattleFraming::Frame frame = BattleFraming::of(map, camera ? camera->aspect() : 16.0f / 9.0f);
    preset.ground = frame.ground;
    preset.orthographicSize = frame.orthographicSize;
    return preset;
}

CameraPreset CameraPreset::worldMap() {
    return {std::nullopt, {30, 60}, {0, 0}, {110, 110}, {0, 0}, 5.4f};
}

float CameraPreset::getFieldOfView() {
    const auto camera = engine::Camera::main();
    const float screenAspect =
        camera ? static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight())
               : 16.0f / 9.0f;
    // A 4:3 screen gives 1.778 / 1.333 * 30 = 40; without a camera the fallback cancels out to 30.
    return (16.0f / 9.0f) / screenAspect * 30.0f;
}

void CameraPreset::apply() const {
    const auto camera = engine::Camera::main();
    if (!camera) {
        spdlog::error("CameraPreset::apply: there is no main camera");
        return;
    }
    engine::Transform& t = camera->transform();
    t.setPosition({ground.x, 10, ground.y});
    t.setEulerAngles({90, 0, 0});
    camera->orthographicSize = orthographicSize;
    // An empty value, as worldMap gives, keeps whatever field of view the camera already has.
    if (fieldOfView) {
        camera->fieldOfView = *fieldOfView;
    }
    if (const auto control = camera->getComponent<CameraControl>()) {
        applyLimits(*control);
    }
}

void CameraPreset::applyLimits(CameraControl& control) const {
    control.zoom = zoom;
    control.moveHorizontal = moveHorizontal;
    control.moveVertical = moveVertical;
}

} // namespace flow
