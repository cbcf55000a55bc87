#pragma once

#include "library/input/GestureRecognizer.h"

#include <functional>

namespace library {

// One finger dragged: started when it goes down, updated while it is more than moveDistance
// from where it started, finished when it is lifted (not when it is cancelled).
class SwipeGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(SwipeGestureRecognizer&)>;

    SwipeGestureRecognizer() : GestureRecognizer(GestureEnum::Swipe) {}

    engine::Vector2 currentPosition;
    bool isMove = false;
    engine::Vector2 startPosition;
    Action SwipeFinishAction;
    Action SwipeStartAction;
    Action SwipeUpdateAction;
    // Seconds since the finger went down.
    float time = 0;
    // Pixels.
    float moveDistance = 1;

    void execute(const FingerList& fingers) override;
};

} // namespace library
