#pragma once

#include "library/input/GestureRecognizer.h"

#include <functional>

namespace library {

// Two fingers moving in opposite directions that turn the line between them by at least
// minRotation degrees in a frame.
class RotationGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(RotationGestureRecognizer&)>;

    RotationGestureRecognizer() : GestureRecognizer(GestureEnum::Rotation) {}

    float minDOT = -0.7f;
    // Degrees.
    float minRotation = 1;
    Action RotationUpdateAction;

    // Signed degrees turned in the last accepted frame.
    float rotationDelta() const { return m_rotationDelta; }

    int getNeedFingerCount() const override { return 2; }
    bool check(const FingerList& fingers) override;
    void execute(const FingerList& fingers) override;

private:
    float m_rotationDelta = 0;
};

} // namespace library
