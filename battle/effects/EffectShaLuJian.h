#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>

namespace battle {

class IEffect;
class Tower;

// The sword item's effect: when it starts it draws a line from just above itself to every
// tower of the current level; after `totalFrame` steps it calls the item back (which
// strengthens the towers) and ends.
class EffectShaLuJian final : public BaseEffect {
public:
    static inline const std::string kLinePath = "assets/gamelogic/res/prefab/effect/shalujianline.prefab";
    // The lines start this far above the sword.
    static constexpr float kLineRise = 1;

    // Takes a line object of `path` from the pool, places it at `from` and fills it to run to
    // `tower` (no firing unit); null when none can be made. The line kind installs it; until
    // then the sword draws no lines.
    using LineMaker = std::function<std::shared_ptr<IEffect>(const std::string& path, engine::Vector3 from,
                                                             const std::shared_ptr<Tower>& tower)>;
    static inline LineMaker makeLine;

    // The lines, each played and registered with the current battle's effects.
    void Play() override;
    void OnFrameUpdate() override;
};

} // namespace battle
