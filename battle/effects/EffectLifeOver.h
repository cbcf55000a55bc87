#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Vector3.h"

#include <string>

namespace battle {

class BattleContext;

// A mark that stands where it was placed for `totalFrame` steps (crit, fatal blow, dodge).
class EffectLifeOver final : public BaseEffect {
public:
    // The mark a dodged blow leaves on monsters and soldiers alike.
    static inline const std::string kDodgePath = "assets/gamelogic/res/prefab/effect/shanbi.prefab";
    static constexpr int kDodgeMarkFrames = 30;

    // Places the pooled mark of `path` at `at` for `frames` steps; nothing (logged by the pool)
    // when the pool gives none.
    static void place(const std::string& path, engine::Vector3 at, int frames, BattleContext& battle);

    void OnFrameUpdate() override;
};

} // namespace battle
