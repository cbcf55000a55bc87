/*
 * Converts between world and screen points through a ViewProjection, a snapshot of the camera's
 * transform, view size and screen size. The two conversions are exact inverses in form, so a
 * change to one needs the matching change in the other. A snapshot does not follow later camera
 * moves; the Camera methods take a fresh one per call.
 */
#include "engine/render/Camera.h"

#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

namespace engine {

// With half height 5 on a 720-pixel-high screen, a point 2.5 above the centre lands at y = (1 -
// 0.5) * 0.5 * 720 = 180; y is subtracted because screen y grows downwards.
Vector3 ViewProjection::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = inverseRotation * (world - position);
    return {(local.x / halfWidth + 1.0f) * 0.5f * screenWidth,
            (1.0f - local.y / halfHeight) * 0.5f * screenHeight, local.z};
}

Vector3 ViewProjection::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 local((screen.x / screenWidth * 2.0f - 1.0f) * halfWidth,
                        (1.0f - screen.y / screenHeight * 2.0f) * halfHeight, screen.z);
    return position + rotation * local;
}

std::shared_ptr<Camera> Camera::main() {
    if (!Scene::hasCurrent()) {
        return nullptr;
    }
    Camera* first = nullptr;
    // An untagged camera is kept only while nothing else is found; a tagged one replaces it and
    // ends the walk.
    InstanceRegistry<Camera>::forEachLive(Scene::current(), [&](Camera& camera) {
        const bool tagged = camera.gameObject().tag() == kMainCameraTag;
        if (tagged || first == nullptr) {
            first = &camera;
        }
        return !tagged;
    });
    return first != nullptr ? std::static_pointer_cast<Camera>(first->shared_from_this()) : nullptr;
}

void Camera::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        spdlog::error("{}:{}: camera screen size {}x{} ignored", __FILE__, __LINE__, width, height);
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

// Zero or less means no override. The casts matter: in integers 1280 / 720 would be 1.
// setScreenSize refuses sizes that would make the divisor zero.
float Camera::aspect() const {
    return aspectOverride > 0 ? aspectOverride
                              : static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
}

ViewProjection Camera::projection() const {
    ViewProjection view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.inverseRotation = Quaternion::Inverse(view.rotation);
    view.halfHeight = orthographicSize;
    view.halfWidth = orthographicSize * aspect();
    view.screenWidth = static_cast<float>(screenWidth);
    view.screenHeight = static_cast<float>(screenHeight);
    return view;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const ViewProjection view = projection();
    return Ray(view.ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane)), view.forward());
}

} // namespace engine
