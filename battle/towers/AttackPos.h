#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace battle {

// A unit's muzzle points, one per turret direction. Turret towers and some monsters ask it for
// the point of their current direction.
class AttackPos final : public engine::Component {
public:
    // Template data: the paths of the points below this component's object, in order.
    std::vector<std::string> posPaths;

    const std::vector<std::weak_ptr<engine::GameObject>>& pos() const { return _pos; }
    void addPos(engine::Transform& t);
    // An index outside the list is logged and changes nothing.
    void removePos(int index);
    // The world position of entry `index`. Past the list (or at a point destroyed since), the
    // owning unit's attack start point, logged once per template: never the world origin.
    engine::Vector3 getAttackPos(int index);

protected:
    void awake() override;

private:
    std::vector<std::weak_ptr<engine::GameObject>> _pos;
};

} // namespace battle
