/*
 * Accepts a frame when both fingers pass the direction test and their gap changes enough. check
 * stores that change for PinchUpdateAction to read, so it has to run before execute.
 */
#include "library/input/PinchGestureRecognizer.h"

#include <cmath>

namespace library {

bool PinchGestureRecognizer::check(const FingerList& fingers) {
    if (!GestureRecognizer::check(fingers) || !fingersMoveApart(fingers, minDOT)) {
        return false;
    }
    const Finger& a = *fingers[0];
    const Finger& b = *fingers[1];
    const engine::Vector2 refA = previousPosition(a);
    const engine::Vector2 refB = previousPosition(b);
    if (!isIgnoreRotation && std::fabs(SignedAngularGap(a, b, refA, refB)) > minRotation) {
        return false;
    }
    // Fingers now 100 pixels apart and 90 before give 10; closing in gives a negative gap.
    const float gap =
        engine::Vector2::Distance(a.position, b.position) - engine::Vector2::Distance(refA, refB);
    if (std::fabs(gap) < minDistance) {
        return false;
    }
    m_delta = gap;
    return true;
}

void PinchGestureRecognizer::execute(const FingerList&) {
    if (PinchUpdateAction) {
        PinchUpdateAction(*this);
    }
}

} // namespace library
