/*
 * Sails an object round a closed list of points at a pace independent of the frame rate. update
 * turns elapsed time into fixed steps, and each call of sail turns the bow a little, then moves
 * towards the current point or snaps onto it and selects the next.
 */
#include "flow/Ship.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace flow {

// The first and last points are equal, so wrapping from the last index to 0 causes no jump.
std::vector<engine::Vector3> Ship::loop() {
    return {
        {0, 0, 64},
        {1.8016f, 0, 64.336f},
        {4.221f, 0, 64.816f},
        {7.006f, 0, 65.582f},
        {11.08f, 0, 66.962f},
        {16.061f, 0, 68.552f},
        {21.564f, 0, 69.953f},
        {27.206f, 0, 70.762f},
        {32.603f, 0, 70.579f},
        {37.373f, 0, 69.002f},
        {42.246f, 0, 65.412f},
        {47.612f, 0, 59.922f},
        {53.263f, 0, 52.849f},
        {58.993f, 0, 44.508f},
        {64.593f, 0, 35.214f},
        {69.857f, 0, 25.284f},
        {74.576f, 0, 15.032f},
        {78.543f, 0, 4.775f},
        {81.551f, 0, -5.172f},
        {83.393f, 0, -14.494f},
        {83.861f, 0, -22.874f},
        {82.747f, 0, -29.997f},
        {81.337f, 0, -33.604f},
        {79.343f, 0, -37.274f},
        {76.813f, 0, -40.98f},
        {73.793f, 0, -44.696f},
        {70.331f, 0, -48.395f},
        {66.476f, 0, -52.05f},
        {62.274f, 0, -55.636f},
        {57.773f, 0, -59.125f},
        {53.021f, 0, -62.49f},
        {48.065f, 0, -65.706f},
        {42.953f, 0, -68.746f},
        {37.732f, 0, -71.582f},
        {32.451f, 0, -74.19f},
        {27.156f, 0, -76.541f},
        {21.895f, 0, -78.609f},
        {16.715f, 0, -80.369f},
        {11.665f, 0, -81.792f},
        {6.792f, 0, -82.853f},
        {2.143f, 0, -83.525f},
        {-2.234f, 0, -83.782f},
        {-6.291f, 0, -83.597f},
        {-13.957f, 0, -81.91f},
        {-22.25f, 0, -78.567f},
        {-30.89f, 0, -73.819f},
        {-39.597f, 0, -67.916f},
        {-48.091f, 0, -61.108f},
        {-56.093f, 0, -53.645f},
        {-63.323f, 0, -45.776f},
        {-69.501f, 0, -37.753f},
        {-74.347f, 0, -29.824f},
        {-77.582f, 0, -22.241f},
        {-78.926f, 0, -15.252f},
        {-77.84f, 0, -7.883f},
        {-74.27f, 0, 0.378f},
        {-68.688f, 0, 9.225f},
        {-61.571f, 0, 18.352f},
        {-53.39f, 0, 27.453f},
        {-44.622f, 0, 36.224f},
        {-35.739f, 0, 44.357f},
        {-27.216f, 0, 51.549f},
        {-19.528f, 0, 57.492f},
        {-13.148f, 0, 61.881f},
        {-8.551f, 0, 64.411f},
        {0, 0, 64},
    };
}

void Ship::start() {
    _delay = 0;
    _currentIndex = 0;
    path = loop();
}

void Ship::update() {
    _delay += engine::Time::deltaTime();
    // Several steps may run in one frame and the remainder carries over: a frame of 0.1 seconds
    // makes three steps and leaves about 0.001.
    while (_delay >= kStep) {
        _delay -= kStep;
        sail();
    }
}

void Ship::sail() {
    // Guards both the indexing and the modulo by the path's size below.
    if (path.empty()) {
        return;
    }
    engine::Transform& t = transform();
    const engine::Vector3 target = path[static_cast<std::size_t>(_currentIndex)];
    const engine::Vector3 ahead = target - t.localPosition();
    // Standing on a point the next one repeats (the loop closes on its start): no bearing to
    // turn to, so the bow keeps its heading rather than swinging back to the identity.
    if (ahead.sqrMagnitude() > 0) {
        // Turns 3% of what remains at each step, so the bow swings quickly at first and then eases
        // in.
        t.setLocalRotation(
            engine::Quaternion::Lerp(t.localRotation(), engine::Quaternion::LookRotation(ahead), kTurn));
    }
    // With a speed of 0.08, a point 0.05 away is reached at once and the other 0.03 of the step is
    // dropped. At exactly 0.08 the ship arrives through MoveTowards, and the index moves on in the
    // following step. A speed of 0 never passes this test, so the ship stays put.
    if (ahead.magnitude() < _speed) {
        t.setLocalPosition(target);
        _currentIndex = (_currentIndex + 1) % static_cast<int>(path.size());
    } else {
        t.setLocalPosition(engine::Vector3::MoveTowards(t.localPosition(), target, _speed));
    }
}

} // namespace flow
