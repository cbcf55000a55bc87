#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// Unclamped, so back and elastic eases overshoot the end value.
inline float tweenLerp(float a, float b, float p) {
    return a + (b - a) * p;
}
inline Vector2 tweenLerp(Vector2 a, Vector2 b, float p) {
    return Vector2::LerpUnclamped(a, b, p);
}
inline Vector3 tweenLerp(Vector3 a, Vector3 b, float p) {
    return Vector3::LerpUnclamped(a, b, p);
}
inline Color tweenLerp(Color a, Color b, float p) {
    return {tweenLerp(a.r, b.r, p), tweenLerp(a.g, b.g, p), tweenLerp(a.b, b.b, p), tweenLerp(a.a, b.a, p)};
}
// Along the shorter arc; overshoot is clamped, a turn past the end has no clear meaning.
inline Quaternion tweenLerp(Quaternion a, Quaternion b, float p) {
    return Quaternion::Slerp(a, b, p);
}

// A tween of one value of type T read and written through callbacks. The factories of Tween
// make these; the end points are written exactly, not interpolated.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter(std::move(getter)), setter(std::move(setter)), end(end) {}

protected:
    void begin() override { start = getter(); }
    void apply(float p) override {
        if (p == 0.0f) {
            setter(start);
        } else if (p == 1.0f) {
            setter(end);
        } else {
            setter(tweenLerp(start, end, p));
        }
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end;
};

} // namespace engine
