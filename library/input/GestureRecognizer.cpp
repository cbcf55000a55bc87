/*
 * Supplies the test and the geometry that gesture recognisers share: update calls execute only
 * when check accepts the frame's fingers, and SignedAngularGap compares finger directions as unit
 * vectors.
 */
#include "library/input/GestureRecognizer.h"

#include "library/util/LibUtil.h"

#include <cmath>

namespace library {
namespace {

engine::Vector2 directionOf(engine::Vector2 v) {
    const float length = v.magnitude();
    // Too short a vector has no usable direction and would divide by almost zero; the zero vector
    // makes the angle below come out as 0.
    return length > 0.00001f ? v / length : engine::Vector2();
}

} // namespace

bool GestureRecognizer::check(const FingerList& fingers) {
    return static_cast<int>(fingers.size()) == getNeedFingerCount();
}

void GestureRecognizer::update(const FingerList& fingers) {
    if (check(fingers)) {
        execute(fingers);
    }
}

float GestureRecognizer::SignedAngularGap(const Finger& finger0, const Finger& finger1,
                                          engine::Vector2 refPos0, engine::Vector2 refPos1) {
    const engine::Vector2 now = directionOf(finger0.position - finger1.position);
    const engine::Vector2 before = directionOf(refPos0 - refPos1);
    // The arctangent of cross over dot product, turned from radians to degrees: a turn from (1, 0)
    // to (0, 1) gives atan2(1, 0), or 90, and the opposite turn -90.
    return std::atan2(now.y * before.x - now.x * before.y, now.x * before.x + now.y * before.y) * 57.29578f;
}

bool GestureRecognizer::fingersMoveApart(const FingerList& fingers, float minDOT) {
    if (fingers.size() < 2) {
        return false;
    }
    const Finger& a = *fingers[0];
    const Finger& b = *fingers[1];
    return a.phase == FingerPhase::Moved && b.phase == FingerPhase::Moved &&
           LibUtil::Vector2MovedInOppositeDirections(a.deltaPosition, b.deltaPosition, minDOT);
}

} // namespace library
