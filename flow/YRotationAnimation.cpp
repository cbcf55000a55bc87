/*
 * Banks rendered time in `delay` and spends it in steps of `speed` seconds, so a long frame makes
 * several turns and the remainder carries over to the next.
 */
#include "flow/YRotationAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "flow/AxisCode.h"

namespace flow {

void YRotationAnimation::start() {
    delay = 0;
    speed = 1.0f / static_cast<float>(lifeFrame);
}

void YRotationAnimation::update() {
    advance(engine::Time::deltaTime());
}

void YRotationAnimation::advance(float deltaTime) {
    delay += deltaTime;
    const auto coordinate = axisOf(axis);
    // A negative step (lifeFrame below 0) would never use the delay up.
    if (!(speed > 0.0f)) {
        return;
    }
    // At 30 steps a second, a frame of 0.11 seconds makes three turns, 36 degrees at the default
    // angle, and leaves about 0.01.
    while (delay > speed) {
        delay -= speed;
        if (coordinate == nullptr) {
            continue;
        }
        engine::Vector3 angles = transform().localEulerAngles();
        angles.*coordinate = engine::Mathf::Repeat(angles.*coordinate + angle, 360.0f);
        transform().setLocalEulerAngles(angles);
    }
}

} // namespace flow
