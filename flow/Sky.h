#pragma once

#include "engine/scene/Component.h"

namespace flow {

// The cloud layer over the world map: turns slowly about world up, a little each rendered frame
// (paused battles included), so the clouds drift.
class Sky final : public engine::Component {
public:
    // Degrees per rendered frame.
    float speed = -0.03f;
    // The present turn, in degrees.
    float startY = 0;

protected:
    void update() override;
};

} // namespace flow
