#pragma once

#include "library/input/GestureRecognizer.h"

#include <functional>

namespace library {

// One finger down and up again: a click when released within 3 pixels of where it went down
// in less than clickMaxTime, a long click when later.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(TapGestureRecognizer&)>;

    TapGestureRecognizer() : GestureRecognizer(GestureEnum::Tap) {}

    // Seconds.
    float clickMaxTime = 0.2f;
    // Seconds the last tap was held.
    float clickTime = 0;
    engine::Vector2 currentPosition;
    bool isDown = false;
    engine::Vector2 startPoint;
    Action TapClickAction;
    Action TapDownAction;
    Action TapLongClickAction;
    Action TapUpAction;

    // A cancelled finger ends the tap like a release.
    void execute(const FingerList& fingers) override;
};

} // namespace library
