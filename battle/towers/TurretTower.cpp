/*
 * Keeps one facing direction and shares it between picture and shots: turn derives _dir from the
 * positions of tower and target and shows the matching mesh, and muzzle looks up the firing point
 * for the same _dir. When the guard fails, the last direction stays.
 */
#include "battle/towers/TurretTower.h"

#include "battle/towers/TowerPoints.h"
#include "battle/units/TemplateAnchor.h"
#include "engine/scene/GameObject.h"

namespace battle {
namespace {

// The component T at `path` below `owner`, or anywhere on or below it for an empty path.
template <class T>
std::weak_ptr<T> partOf(const engine::Component& owner, const std::string& path) {
    if (path.empty()) {
        return owner.gameObject().getComponentInChildren<T>(true);
    }
    if (const auto object = findBelow(owner, path).lock()) {
        return object->getComponent<T>();
    }
    return {};
}

} // namespace

void TurretTower::awake() {
    Tower::awake();
    ma = partOf<flow::MeshAnimation>(*this, maPath);
    ap = partOf<AttackPos>(*this, apPath);
}

void TurretTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    // Checked after the base step, which may have ended the tower.
    if (alive()) {
        turn();
    }
}

void TurretTower::turn() {
    const auto opponent = target.get();
    bool turns = false;
    // The guards differ in whose death counts: AliveAndTarget tests the tower's own, TargetAlive
    // the opponent's, and Target neither.
    switch (turnGuard()) {
    case Guard::AliveAndTarget:
        turns = !isDead && opponent;
        break;
    case Guard::TargetAlive:
        turns = opponent && !opponent->isDead;
        break;
    case Guard::Target:
        turns = opponent != nullptr;
        break;
    }
    if (!turns) {
        return;
    }
    const engine::Vector3 here = transform().position();
    const engine::Vector3 there = opponent->transform().position();
    // Direction is taken on the ground plane, from x and z; height plays no part.
    _dir = getDir(here.x, here.z, there.x, there.z);
    if (const auto book = ma.lock()) {
        book->playIndex(_dir);
    }
}

engine::Vector3 TurretTower::muzzle() {
    if (const auto points = ap.lock()) {
        return points->getAttackPos(_dir);
    }
    return pointOrStart({}, _dir, *this, "AttackPos");
}

} // namespace battle
