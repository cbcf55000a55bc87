/*
 * Spreads one offset over several logic steps: start builds the effect, plays it and hands it to
 * the battle, and each OnFrameUpdate then moves the unit by one slice until done reaches steps.
 */
#include "battle/effects/KnockBack.h"

#include "battle/BattleContext.h"
#include "battle/units/GameEntity.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace battle {

// At least 1 step, so the division by steps in OnFrameUpdate never meets zero.
KnockBack::KnockBack(const std::shared_ptr<GameEntity>& unit, engine::Vector3 offset, int steps)
    : unit(unit), offset(offset), steps(std::max(steps, 1)) {}

void KnockBack::start(const std::shared_ptr<GameEntity>& unit, engine::Vector3 offset, int steps,
                      BattleContext& battle) {
    const auto push = std::make_shared<KnockBack>(unit, offset, steps);
    push->Play();
    battle.effects().addEffect(push);
}

void KnockBack::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    const auto pushed = unit.live();
    if (!pushed) {
        done = steps;
        return;
    }
    ++done;
    const float p =
        engine::evaluateEase(engine::Ease::OutQuad, static_cast<float>(done) / static_cast<float>(steps));
    engine::Transform& t = pushed->transform();
    // Adding only the new share leaves other movement intact: 4 steps reach shares 0.4375, 0.75,
    // 0.9375 and 1, so the slices sum to the whole offset.
    t.setPosition(t.position() + offset * (p - applied));
    applied = p;
}

} // namespace battle
