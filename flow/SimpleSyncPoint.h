#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>

namespace flow {

// Keeps its object on another one: once a rendered frame, while the target exists, the object
// stands at the target's position plus `offset`. Buff visuals that ride on a unit carry it.
class SimpleSyncPoint final : public engine::Component {
public:
    // The object followed; none (or a destroyed one) leaves this object where it is.
    std::weak_ptr<engine::GameObject> target;
    engine::Vector3 offset;

    // Moves the object to the target now, as a rendered frame would.
    void sync();

protected:
    void update() override { sync(); }
};

} // namespace flow
