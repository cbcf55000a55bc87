#pragma once

#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace battle {

class GameEntity;

// Pushes a unit by an offset over rendered time, beside its own movement: each frame adds the
// part of the offset that frame covers. Holds the unit weakly and stops at the first frame that
// finds it dead or destroyed.
class KnockBack final : public engine::Tween {
public:
    static std::shared_ptr<engine::Tween> start(const std::shared_ptr<GameEntity>& unit,
                                                engine::Vector3 offset, float seconds);

    KnockBack(const std::shared_ptr<GameEntity>& unit, engine::Vector3 offset, float seconds);

protected:
    void begin() override { applied = 0; }
    void apply(float p) override;

private:
    UnitRef<GameEntity> unit;
    engine::Vector3 offset;
    // The share of the offset moved so far.
    float applied = 0;
};

} // namespace battle
