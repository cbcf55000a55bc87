/*
 * Turns pointer events on the battle ground into closed menus and a moving camera. The start of a
 * drag stores the camera's place and the finger's window point, and each drag event measures from
 * those two instead of from the event before, so small errors do not add up. updatePos does the
 * measuring by casting a ray onto the floor plane.
 */
#include "flow/level/MapView.h"

#include "data/GameLogicEventConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/CameraControl.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

namespace flow {
namespace {

using data::GameLogicEventConst;

// The scene owns the marker: a static strong copy would outlive the scene's renderers.
std::weak_ptr<engine::GameObject>& skillRangeObject() {
    static std::weak_ptr<engine::GameObject> object;
    return object;
}

} // namespace

std::shared_ptr<engine::GameObject> MapView::skillRange() {
    // The weak pointer can still lock an object that was already destroyed, so alive() is asked as
    // well.
    if (auto kept = skillRangeObject().lock(); kept && kept->alive()) {
        return kept;
    }
    auto made = GameControl::createObject("skillRange", kSkillRangePath);
    if (made) {
        made->setActive(false);
        // Remembered only when it was made, so a failed attempt is repeated at the next call.
        skillRangeObject() = made;
    }
    return made;
}

void MapView::closeMenus() {
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, false);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo);
}

void MapView::start() {
    if (const auto camera = engine::Camera::main()) {
        cc = camera->getComponent<CameraControl>();
    }
}

engine::Vector3 MapView::updatePos(engine::Vector2 screen) const {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return engine::Vector3::zero();
    }
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    float enter = 0;
    if (!_floor.Raycast(ray, enter)) {
        return engine::Vector3::zero();
    }
    return ray.GetPoint(enter);
}

void MapView::OnPointerClick(engine::PointerEventData& /*data*/) {
    closeMenus();
}

void MapView::OnBeginDrag(engine::PointerEventData& data) {
    if (const auto camera = engine::Camera::main()) {
        moveStartPos = camera->transform().position();
    }
    _startMousePos = {data.position.x, data.position.y, 0};
    closeMenus();
}

void MapView::OnDrag(engine::PointerEventData& data) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    _endMousePos = {data.position.x, data.position.y, 0};
    // Both through the camera where it stands now: their difference is the ground the finger
    // covered, so the camera moves back by it from where the drag began.
    const engine::Vector3 s = updatePos(_startMousePos.xy());
    const engine::Vector3 e = updatePos(_endMousePos.xy());
    engine::Transform& t = camera->transform();
    // With the camera at x 10 when the drag began and the finger going from ground x 2 to 5, the
    // camera goes to 10 - 3 = 7. Its height is left as it is.
    t.setPosition({moveStartPos.x - (e.x - s.x), t.position().y, moveStartPos.z - (e.z - s.z)});
    if (const auto control = cc.lock(); control && control->alive()) {
        // The clamp follows the move and the event follows both, so listeners see the camera where
        // it ends up.
        control->ClampCameraPos();
    }
    library::EventCenter::dispatchEvent(GameLogicEventConst::cameraScale);
}

} // namespace flow
