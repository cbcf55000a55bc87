/*
 * Makes a tower site respond to the pointer: a tap passes it to call, and both drag events go to
 * moveTo, which casts a ray from the main camera into the scene and sets the site at the hit's x
 * and z. No grab offset is kept, so the site's origin goes straight to the point under the
 * pointer.
 */
#include "editor/MapEditorTowerHolder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

#include <vector>

namespace editor {

void MapEditorTowerHolder::OnPointerClick(engine::PointerEventData& /*data*/) {
    spdlog::info("11111111111111");
    if (call) {
        call(std::static_pointer_cast<MapEditorTowerHolder>(shared_from_this()));
    }
}

void MapEditorTowerHolder::OnBeginDrag(engine::PointerEventData& data) {
    moveTo(data.position);
}

void MapEditorTowerHolder::OnDrag(engine::PointerEventData& data) {
    moveTo(data.position);
}

bool MapEditorTowerHolder::moveTo(engine::Vector2 screen) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return false;
    }
    // The site's own shape would catch the ray above the ground and walk it towards the camera.
    std::vector<std::shared_ptr<engine::Collider>> own;
    for (const auto& collider : gameObject().getComponentsInChildren<engine::Collider>()) {
        // Only colliders that were on are collected, so one that was already off stays off
        // afterwards.
        if (collider->enabled()) {
            collider->setEnabled(false);
            own.push_back(collider);
        }
    }
    engine::Vector3 point;
    const bool hit = engine::Physics::ScenePoint(camera->ScreenPointToRay(screen), point);
    // Switched back on before the result is checked, so a miss does not leave the site
    // untouchable.
    for (const auto& collider : own) {
        collider->setEnabled(true);
    }
    if (!hit) {
        return false;
    }
    transform().setPosition({point.x, 0, point.z});
    return true;
}

} // namespace editor
