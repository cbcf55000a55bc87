#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace flow {

// Bobs its object along one axis, up to `distance` from where it started and back. It steps
// once per rendered frame, whatever the frame's length, so it runs on while the battle is paused.
class YFloatAnimation final : public engine::Component {
public:
    // `_time` wraps at this; 0 or less leaves it unwrapped.
    std::int32_t lifeFrame = 30;
    float distance = 3;
    // Added to `_time` each frame.
    float speed = 0.033f;
    // 1 = x, 2 = y, 4 = z; another code moves nothing.
    int axis = 2;
    // -1 bobs towards the negative side.
    std::int32_t dir = 1;
    float _time = 0;
    engine::Vector3 _orgPos;

    // One frame's step.
    void step();

protected:
    void start() override { _orgPos = transform().position(); }

private:
    void update() override { step(); }
};

} // namespace flow
