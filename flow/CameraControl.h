#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Camera;
}

namespace flow {

// On the main camera: keeps the ground area the camera sees (its footprint on y = 0) inside the
// movement limits the game controller sets for the current screen. Whatever moves the camera
// calls ClampCameraPos afterwards.
class CameraControl final : public engine::Component {
public:
    // Lowest and highest x, and z, the footprint may reach; lowest and highest field of view.
    engine::Vector2 moveHorizontal;
    engine::Vector2 moveVertical;
    engine::Vector2 zoom;
    // The footprint at the last clamp: x min, z min, width, depth.
    engine::Rect xzRect;

    // Recomputes the footprint and moves the camera into the limits; the height stays.
    void ClampCameraPos();
    // The footprint for this object's pose and the main camera's field of view and aspect, as
    // if the view were a perspective one; zero unless the view's upper edge meets the ground.
    engine::Rect getCameraProXZRect() const;

protected:
    void awake() override;

private:
    std::shared_ptr<engine::Camera> camera;
};

} // namespace flow
