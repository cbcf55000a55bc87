/*
 * Accepts a frame when the line between two opposed fingers turns far enough, and lets
 * RotationUpdateAction read the angle. A rejected frame leaves the last accepted angle in place,
 * so check must precede execute.
 */
#include "library/input/RotationGestureRecognizer.h"

#include <cmath>

namespace library {

bool RotationGestureRecognizer::check(const FingerList& fingers) {
    if (!GestureRecognizer::check(fingers) || !fingersMoveApart(fingers, minDOT)) {
        return false;
    }
    const Finger& a = *fingers[0];
    const Finger& b = *fingers[1];
    const float angle = SignedAngularGap(a, b, previousPosition(a), previousPosition(b));
    if (std::fabs(angle) < minRotation) {
        return false;
    }
    m_rotationDelta = angle;
    return true;
}

void RotationGestureRecognizer::execute(const FingerList&) {
    if (RotationUpdateAction) {
        RotationUpdateAction(*this);
    }
}

} // namespace library
