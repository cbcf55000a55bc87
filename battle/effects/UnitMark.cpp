/*
 * Runs a mark's clock and keeps it on its unit; BaseEffect goes first in both methods, and a run
 * it leaves stopped is not counted further.
 */
#include "battle/effects/UnitMark.h"

#include "battle/units/GameEntity.h"

namespace battle {

void UnitMark::Play() {
    BaseEffect::Play();
    if (follow == Follow::Always) {
        if (const auto unit = target.get()) {
            transform().setPosition(unit->transform().position());
        }
    }
}

void UnitMark::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    const auto unit = target.live();
    if (!unit) {
        isRun = false;
        return;
    }
    // Placed before the count, so the mark also follows in its last step.
    if (follow == Follow::Always) {
        transform().setPosition(unit->transform().position());
    }
    ++currentFrame;
    if (currentFrame >= totalFrame) {
        isRun = false;
        return;
    }
    // Reached only while steps remain: counting from 0 with totalFrame 3, the mark moves in steps
    // 1 and 2 and ends where step 2 put it.
    if (follow == Follow::WhileRunning) {
        transform().setPosition(unit->transform().position());
    }
}

} // namespace battle
