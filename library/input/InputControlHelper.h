#pragma once

#include "engine/scene/Component.h"

namespace library {

// Sits on the object "inputControl" and runs InputControl::update each rendered frame, when
// the poller drives itself instead of the frame pump.
class InputControlHelper final : public engine::Component {
protected:
    void update() override;
};

} // namespace library
