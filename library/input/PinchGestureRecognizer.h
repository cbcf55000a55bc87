#pragma once

#include "library/input/GestureRecognizer.h"

#include <functional>

namespace library {

// Two fingers moving apart or together by at least minDistance pixels in a frame (the wheel
// stands in for them on a desktop). The camera control zooms with it.
class PinchGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(PinchGestureRecognizer&)>;

    PinchGestureRecognizer() : GestureRecognizer(GestureEnum::Pinch) {}

    // When false, a pinch that also turns by more than minRotation is no pinch.
    bool isIgnoreRotation = true;
    float minDistance = 5;
    float minDOT = -0.7f;
    // Degrees.
    float minRotation = 1;
    Action PinchUpdateAction;

    // The change of the gap between the fingers in the last accepted frame, in pixels.
    float delta() const { return m_delta; }

    int getNeedFingerCount() const override { return 2; }
    bool check(const FingerList& fingers) override;
    void execute(const FingerList& fingers) override;

private:
    float m_delta = 0;
};

} // namespace library
