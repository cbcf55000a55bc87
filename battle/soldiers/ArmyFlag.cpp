/*
 * Turns a drag into a new rally point: each pointer position is cast as a ray onto the ground
 * plane, the flag follows at the offset fixed when the drag began, and the drop tests the spot
 * against the tower's range. OnBeginDrag must come before the other two drag calls, since it sets
 * flagPos, the place to spring back to, and _offsetPos.
 */
#include "battle/soldiers/ArmyFlag.h"

#include "battle/towers/Tower.h"
#include "battle/units/GameEntity.h"
#include "data/GameLogicEventConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "library/events/EventCenter.h"

namespace battle {
namespace {

using data::GameLogicEventConst;

// Adding and removing both build their handler here, so they name the same object and method.
library::EventHandler menuHandler(ArmyFlag& flag) {
    return library::EventHandler::member(&flag, &ArmyFlag::menuChangeFun);
}

} // namespace

void ArmyFlag::awake() {
    library::EventCenter::addListener(GameLogicEventConst::showTowerUpgrader, menuHandler(*this));
    library::EventCenter::addListener(GameLogicEventConst::showTowerMenu, menuHandler(*this));
    library::EventCenter::addListener(GameLogicEventConst::battleEnd, menuHandler(*this));
    listening = true;
}

void ArmyFlag::onDestroy() {
    // Only a flag whose awake ran has listeners to take back.
    if (listening) {
        library::EventCenter::removeListener(GameLogicEventConst::showTowerUpgrader, menuHandler(*this));
        library::EventCenter::removeListener(GameLogicEventConst::showTowerMenu, menuHandler(*this));
        library::EventCenter::removeListener(GameLogicEventConst::battleEnd, menuHandler(*this));
        listening = false;
    }
}

bool ArmyFlag::updatePos(engine::Vector2 screenPos) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    float enter = 0;
    if (!_floor.Raycast(ray, enter) || !(enter > 0)) {
        return false;
    }
    transform().setPosition(ray.GetPoint(enter));
    return true;
}

void ArmyFlag::updateDepth() {
    const engine::Vector3 p = transform().position();
    transform().setPosition({p.x, GameEntity::depthHeight(p.z), p.z});
}

bool ArmyFlag::ellipseInner(engine::Vector3 c, engine::Vector3 p, float ra, float rb) {
    return GameEntity::ellipseInner(c, p, ra, rb);
}

void ArmyFlag::OnBeginDrag(engine::PointerEventData& data) {
    flagPos = transform().position();
    _offsetPos = flagPos;
    if (updatePos(data.position)) {
        // Now the ground point minus the flag's old place: a flag at x 2 grabbed at x 2.5 keeps
        // 0.5, and a drag to x 4 puts it at 3.5.
        _offsetPos = transform().position() - _offsetPos;
    } else {
        _offsetPos = engine::Vector3::zero();
    }
    updateDepth();
}

void ArmyFlag::OnDrag(engine::PointerEventData& data) {
    // A ray that misses the ground leaves the flag where it was for this event.
    if (updatePos(data.position)) {
        transform().setPosition(transform().position() - _offsetPos);
    }
    // The offset has a height too, so y is set again from z after the move.
    updateDepth();
}

void ArmyFlag::OnEndDrag(engine::PointerEventData& data) {
    OnDrag(data);
    const auto t = tower.live();
    if (!t) {
        engine::GameObject::destroy(gameObjectPtr());
        return;
    }
    const float r = t->attackRange;
    const engine::Vector3 here = transform().position();
    // A range of 4 reaches 4 along x and 2 along z: a drop 3 aside and 1 deep gives 9/16 + 1/4 =
    // 0.81, which is inside.
    if (!(r > 0) || !ellipseInner(t->transform().position(), here, r, 0.5f * r)) {
        transform().setPosition(flagPos);
        return;
    }
    // Stored before the call, so the tower already holds the new point when it is told.
    t->rallyPoint = here;
    t->RallPointChange();
    dismiss();
}

void ArmyFlag::menuChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    // Destroyed already: its listeners go at the end of the frame.
    if (alive()) {
        dismiss();
    }
}

void ArmyFlag::dismiss() {
    if (const auto t = tower.live()) {
        t->ShowAttackRangeView(false);
    }
    engine::GameObject::destroy(gameObjectPtr());
}

} // namespace battle
