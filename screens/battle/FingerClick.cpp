#include "screens/battle/FingerClick.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace screens {

void FingerClick::update() {
    _t += engine::Time::unscaledDeltaTime();
    if (_t < _duration) {
        return;
    }
    _t -= _duration;
    engine::Transform& t = transform();
    engine::Vector3 angles = t.localEulerAngles();
    // Upright tilts; any other angle goes back upright. Read back from the rotation, an upright
    // hand may give 359.99 as well as 0.
    const bool upright = std::fabs(std::remainder(angles.y, 360.0f)) < kUprightDegrees;
    angles.y = upright ? kTiltDegrees : 0.0f;
    t.setLocalEulerAngles(angles);
}

void FingerClick::OnPointerDown(engine::PointerEventData& /*data*/) {
    engine::GameObject::destroy(gameObjectPtr());
}

} // namespace screens
