/*
 * Adds frame time up into one counter, and that counter drives a ping-pong on each axis, laid over
 * the scale taken at start.
 */
#include "flow/SimpleScale.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace flow {

void SimpleScale::update() {
    advance(engine::Time::deltaTime());
}

void SimpleScale::advance(float deltaTime) {
    _delay += deltaTime;
    // One step a frame at most, however long the frame.
    if (_delay >= speed) {
        num += speed;
        _delay = 0;
    }
    using engine::Mathf;
    _local = _scale + engine::Vector3{Mathf::PingPong(num, scaleX), Mathf::PingPong(num, scaleY),
                                      Mathf::PingPong(num, scaleZ)};
    transform().setLocalScale(_local);
}

} // namespace flow
