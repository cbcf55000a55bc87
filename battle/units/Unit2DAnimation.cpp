/*
 * Maps each play request to a named clip on a single clip player, which awake finds and the other
 * methods share. Idle and walk loop; attack, die, hit and the skills play once, so that their end
 * can be seen through actionProgress. Clip events reach the unit by the base class's
 * forwardEvents, and OnFrameUpdate advances the clip by one fixed step.
 */
#include "battle/units/Unit2DAnimation.h"

#include "data/GameConst.h"
#include "engine/anim/ClipPlayer.h"

#include <spdlog/spdlog.h>

namespace battle {

void Unit2DAnimation::awake() {
    _render = gameObject().getComponentInChildren<engine::ClipPlayer>(true);
    if (!_render) {
        spdlog::error("Unit2DAnimation on {}: needs a ClipPlayer on its object or a child; it plays nothing",
                      gameObject().name());
        return;
    }
    forwardEvents(*_render);
}

void Unit2DAnimation::play(const std::string& clip, bool loop) {
    if (_render) {
        _render->play(clip, loop);
    }
}

void Unit2DAnimation::playAction(const std::string& action, int, int) {
    if (_render) {
        _render->play(action);
    }
}

void Unit2DAnimation::playIdle() {
    play("idle", true);
}

void Unit2DAnimation::playRun() {
    play("walk", true);
}

void Unit2DAnimation::playAttack() {
    play("attack", false);
}

void Unit2DAnimation::playDead() {
    play("die", false);
}

void Unit2DAnimation::playHit() {
    play("hit", false);
}

void Unit2DAnimation::playSkillNum(int id) {
    play("skill" + std::to_string(id), false);
}

void Unit2DAnimation::playSpeed(float value) {
    if (_render) {
        // At a frame rate of 30, a value of 0.5 gives a time scale of 15.
        _render->setTimeScale(data::GameConst::FrameRate * value);
    }
}

void Unit2DAnimation::OnFrameUpdate() {
    if (_render) {
        _render->advance(kStepSeconds);
    }
}

UnitAnimation::ActionProgress Unit2DAnimation::actionProgress(const std::string& action) const {
    // An action replaced by another clip reports NoClip, never Done, so code waiting for its end
    // must handle both.
    if (!_render || _render->clipName() != action) {
        return ActionProgress::NoClip;
    }
    return _render->playing() ? ActionProgress::Playing : ActionProgress::Done;
}

} // namespace battle
