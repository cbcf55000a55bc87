#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace screens {

// A tutorial hand that taps in place: every 0.5 s of rendered time an upright hand tilts to 30
// degrees about its vertical axis, and a hand at any other angle goes back to 0. A press on it
// sends it away.
class FingerClick final : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kTiltDegrees = 30.0f;
    // How near 0 an angle read back from the rotation still counts as upright.
    static constexpr float kUprightDegrees = 0.01f;

    void OnPointerDown(engine::PointerEventData& data) override;

    // Rendered seconds since the last tilt.
    float _t = 0;
    float _duration = 0.5f;

protected:
    void update() override;
};

} // namespace screens
