#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Vector3.h"

#include <string>

namespace battle {

// The sword item's effect: when it starts it draws a line from just above itself to every
// tower of the current level; after `totalFrame` steps it calls the item back (which
// strengthens the towers) and ends.
class EffectShaLuJian final : public BaseEffect {
public:
    static inline const std::string kLinePath = "assets/gamelogic/res/prefab/effect/shalujianline.prefab";
    // The lines start this far above the sword.
    static constexpr float kLineRise = 1;

    // The lines, each played and registered with the current battle's effects.
    void Play() override;
    void OnFrameUpdate() override;
};

} // namespace battle
