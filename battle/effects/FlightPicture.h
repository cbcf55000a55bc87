#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace battle {

// The picture of a flying effect (a child of the flying object) as the top-down map shows it: it
// lies flat, turned to the flight's heading on the ground (its template rotation taken as the
// turn for a level flight along +z), and is drawn further up the screen by `lift` times the
// object's height above the units at its depth, so a shell is seen to arc, a sword to rise and
// a bomb to fall. One that does not turn keeps its template rotation in the world (a bomb seen
// from above). Rendered time only; the flight is untouched.
class FlightPicture final : public engine::Component {
public:
    // Screen units up per unit of height.
    float lift = 0.5f;
    bool turns = true;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    engine::Vector3 restPosition;
    engine::Quaternion restRotation;
};

} // namespace battle
