#pragma once

#include "engine/tween/Lerp.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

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
            setter(lerpUnclamped(start, end, p));
        }
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end;
};

} // namespace engine
