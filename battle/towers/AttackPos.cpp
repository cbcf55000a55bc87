/*
 * Holds muzzle points as weak references, so a listed point can be destroyed without being kept
 * alive here. Waking fills the list from the template paths, and lookups fall back to another
 * position when an entry is missing or gone.
 */
#include "battle/towers/AttackPos.h"

#include "battle/towers/TowerPoints.h"
#include "battle/units/GameEntity.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

namespace battle {

void AttackPos::awake() {
    _pos = findPoints(*this, posPaths);
}

void AttackPos::addPos(engine::Transform& t) {
    _pos.push_back(t.gameObject().shared_from_this());
}

void AttackPos::removePos(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _pos.size()) {
        spdlog::error("{}: AttackPos.removePos({}) outside its {} points", gameObject().name(), index,
                      _pos.size());
        return;
    }
    // Later points move down by one, so an index held elsewhere then names a different point.
    _pos.erase(_pos.begin() + index);
}

engine::Vector3 AttackPos::getAttackPos(int index) {
    if (const auto unit = gameObject().getComponentInParent<GameEntity>()) {
        return pointOrStart(_pos, index, *unit, "AttackPos");
    }
    if (index >= 0 && static_cast<std::size_t>(index) < _pos.size()) {
        if (const auto point = _pos[static_cast<std::size_t>(index)].lock()) {
            return point->transform().position();
        }
    }
    // The key leaves out the index, so different bad indices on objects of the same name share one
    // log entry.
    logOncePerKey(
        gameObject().name() + "/AttackPos",
        fmt::format("{}: no AttackPos[{}] and no unit; using its own position", gameObject().name(), index));
    return transform().position();
}

} // namespace battle
