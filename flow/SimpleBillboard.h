#pragma once

#include "engine/scene/Component.h"

namespace flow {

// Keeps its object facing the main camera, world up as up, once a rendered frame.
class SimpleBillboard final : public engine::Component {
public:
    void face();

private:
    // After update, so a camera moved this frame is faced where it now stands.
    void lateUpdate() override { face(); }
};

} // namespace flow
