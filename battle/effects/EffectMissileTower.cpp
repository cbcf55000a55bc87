/*
 * Shapes the arc through its control point, whose height is absolute: with d = 8 it lies 6 along.
 */
#include "battle/effects/EffectMissileTower.h"

namespace battle {

engine::Vector3 EffectMissileTower::controlPoint(engine::Vector3 start, engine::Vector3 direction,
                                                 float d) const {
    return {start.x + direction.x * d * 0.75f, 3.0f, start.z + direction.z * d * 0.75f};
}

} // namespace battle
