#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace flow {

// Turns its object in fixed steps of `angle` about one axis, `lifeFrame` steps a second of
// rendered time (so it turns on while the battle is paused).
class YRotationAnimation final : public engine::Component {
public:
    std::int32_t lifeFrame = 30;
    // Degrees per step.
    float angle = 12;
    // Rendered time not yet turned, in seconds.
    float delay = 0;
    // Seconds per step; start sets it to 1 / lifeFrame.
    float speed = 0.033f;
    // 1 = x, 2 = y, 4 = z; another code turns nothing.
    int axis = 2;

    // Advances by a frame of `deltaTime` seconds.
    void advance(float deltaTime);

protected:
    void start() override;

private:
    void update() override;
};

} // namespace flow
