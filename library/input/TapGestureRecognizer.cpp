/*
 * Follows the first finger from press to release, then picks the click or long-click action by
 * time held and distance moved.
 */
#include "library/input/TapGestureRecognizer.h"

#include "library/input/InputControl.h"

namespace library {
namespace {

constexpr float kClickSlop = 3.0f;

} // namespace

void TapGestureRecognizer::execute(const FingerList& fingers) {
    const Finger& finger = *fingers[0];
    currentPosition = finger.position;
    switch (finger.phase) {
    case FingerPhase::Began:
        isDown = true;
        startPoint = finger.position;
        if (TapDownAction) {
            TapDownAction(*this);
        }
        break;
    case FingerPhase::Ended:
    case FingerPhase::Canceled:
        // An end without a recorded press raises no action.
        if (isDown) {
            clickTime = InputControl::frameClock() - finger.startTime;
            if (TapUpAction) {
                TapUpAction(*this);
            }
            // Only the end points are compared, so a finger that wanders and returns still clicks.
            if (engine::Vector2::Distance(currentPosition, startPoint) <= kClickSlop) {
                // With clickMaxTime 0.2, 0.15 seconds is a click; exactly 0.2 is long.
                const Action& action = clickTime < clickMaxTime ? TapClickAction : TapLongClickAction;
                if (action) {
                    action(*this);
                }
            }
        }
        isDown = false;
        break;
    case FingerPhase::Moved:
    case FingerPhase::Stationary:
        break;
    }
}

} // namespace library
