/*
 * Follows the first finger through its phases, keeping the drag's state in public fields that the
 * actions read.
 */
#include "library/input/SwipeGestureRecognizer.h"

#include "library/input/InputControl.h"

namespace library {

void SwipeGestureRecognizer::execute(const FingerList& fingers) {
    const Finger& finger = *fingers[0];
    currentPosition = finger.position;
    switch (finger.phase) {
    case FingerPhase::Began:
        isMove = false;
        time = 0;
        startPosition = finger.position;
        if (SwipeStartAction) {
            SwipeStartAction(*this);
        }
        break;
    case FingerPhase::Moved:
        // Measured from the start, not the previous frame: a drag that comes back near its start
        // gets no update, yet isMove stays true.
        if (engine::Vector2::Distance(currentPosition, startPosition) < moveDistance) {
            break;
        }
        isMove = true;
        time = InputControl::frameClock() - finger.startTime;
        if (SwipeUpdateAction) {
            SwipeUpdateAction(*this);
        }
        break;
    case FingerPhase::Ended:
        time = InputControl::frameClock() - finger.startTime;
        if (SwipeFinishAction) {
            SwipeFinishAction(*this);
        }
        // Cleared after the finish action, so that action can tell a drag from a press.
        isMove = false;
        break;
    case FingerPhase::Stationary:
    case FingerPhase::Canceled:
        break;
    }
}

} // namespace library
