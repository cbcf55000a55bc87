#include "flow/YFloatAnimation.h"

#include "engine/math/Mathf.h"
#include "flow/AxisCode.h"

#include <cmath>

namespace flow {

void YFloatAnimation::step() {
    _time += speed;
    // A remainder by zero would make the time NaN for good.
    if (lifeFrame > 0) {
        _time = std::fmod(_time, static_cast<float>(lifeFrame));
    }
    const auto coordinate = axisOf(axis);
    if (coordinate == nullptr) {
        return;
    }
    engine::Vector3 position = transform().position();
    position.*coordinate =
        _orgPos.*coordinate + engine::Mathf::PingPong(_time, distance) * static_cast<float>(dir);
    transform().setPosition(position);
}

} // namespace flow
