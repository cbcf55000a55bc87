#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The value a fraction p of the way from a to b, for tweens and animation keys. Unclamped, so
// back and elastic eases overshoot the end value.
inline float lerpUnclamped(float a, float b, float p) {
    return a + (b - a) * p;
}
inline Vector2 lerpUnclamped(Vector2 a, Vector2 b, float p) {
    return Vector2::LerpUnclamped(a, b, p);
}
inline Vector3 lerpUnclamped(Vector3 a, Vector3 b, float p) {
    return Vector3::LerpUnclamped(a, b, p);
}
inline Color lerpUnclamped(Color a, Color b, float p) {
    return {lerpUnclamped(a.r, b.r, p), lerpUnclamped(a.g, b.g, p), lerpUnclamped(a.b, b.b, p),
            lerpUnclamped(a.a, b.a, p)};
}
// Along the shorter arc; overshoot is clamped, a turn past the end has no clear meaning.
inline Quaternion lerpUnclamped(Quaternion a, Quaternion b, float p) {
    return Quaternion::Slerp(a, b, p);
}

} // namespace engine
