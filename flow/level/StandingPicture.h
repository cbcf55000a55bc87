#pragma once

#include "engine/scene/Component.h"

namespace flow {

// A picture standing on the battle ground (a decoration, a tower site): it faces the main
// camera upright however the map turned its part, and stands at the height units take at its
// depth, so what is lower on the screen is drawn over what stands behind it.
class StandingPicture final : public engine::Component {
protected:
    // On rendered time, after the frame's moves.
    void lateUpdate() override;
};

} // namespace flow
