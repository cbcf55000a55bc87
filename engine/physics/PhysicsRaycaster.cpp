/*
 * Turns a screen point into a pointer hit by casting a ray from the camera on the same object
 * through Physics. A disabled camera yields nothing, just as a disabled raycaster does.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<PointerHit> PhysicsRaycaster::raycast(Vector2 screen) const {
    if (!alive() || !isActiveAndEnabled()) {
        return std::nullopt;
    }
    const auto camera = getComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) {
        return std::nullopt;
    }
    RaycastHit hit;
    // The reach is the depth between the clip planes, measured along the ray: planes at 0.5 and
    // 100 allow 99.5.
    if (!Physics::Raycast(camera->ScreenPointToRay(screen), hit,
                          camera->farClipPlane - camera->nearClipPlane)) {
        return std::nullopt;
    }
    return PointerHit{hit.collider->gameObjectPtr(), hit.point, hit.distance};
}

} // namespace engine
