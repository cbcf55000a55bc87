/*
 * Sets the arc's control point at an absolute height: with d = 8, 2 along.
 */
#include "battle/effects/EffectPaoDan.h"

namespace battle {

engine::Vector3 EffectPaoDan::controlPoint(engine::Vector3 start, engine::Vector3 direction, float d) const {
    return {start.x + direction.x * d * 0.25f, 5.0f, start.z + direction.z * d * 0.25f};
}

} // namespace battle
