/*
 * Drives the object's animator and carries clip events back to its unit. The awake hook takes or
 * adds the animator and, if a clip player exists on the object or below, hooks its events;
 * OnFrameUpdate then advances the animator by a fixed step. An event travels from onEvent through
 * tellUnit to GameEntity::animationEvent. A subclass may replace awake and leave the animator
 * null, so the methods that use it test it first.
 */
#include "battle/units/UnitAnimation.h"

#include "battle/units/GameEntity.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace battle {

void UnitAnimation::awake() {
    _animator = getComponent<engine::Animator>();
    if (!_animator) {
        _animator = gameObject().addComponent<engine::Animator>();
    }
    if (const auto clips = gameObject().getComponentInChildren<engine::ClipPlayer>(true)) {
        forwardEvents(*clips);
    }
}

void UnitAnimation::forwardEvents(engine::ClipPlayer& clips) {
    // The handler holds the adapter weakly, so the clip player does not keep it alive and an event
    // arriving after its end is dropped.
    clips.onEvent = [adapter = std::weak_ptr<UnitAnimation>(std::static_pointer_cast<UnitAnimation>(
                         shared_from_this()))](const std::string&, const std::string& event) {
        if (const auto held = adapter.lock()) {
            held->tellUnit(event);
        }
    };
}

void UnitAnimation::tellUnit(const std::string& event) {
    // Looked up at the first event: the unit may join the object after its adapter.
    if (!unitLooked) {
        // Set even when no unit is found: the lookup happens once, and an adapter without a unit
        // at its first event forwards nothing afterwards.
        unitLooked = true;
        unit = getComponent<GameEntity>();
    }
    // Shared ownership can outlast destruction, so a successful lock alone does not prove the unit
    // is still usable.
    if (const auto held = unit.lock(); held && held->alive()) {
        held->animationEvent(event);
    }
}

void UnitAnimation::playAction(const std::string& action, int layer, int normalizedTime) {
    if (_animator) {
        _animator->Play(action, layer, static_cast<float>(normalizedTime));
    }
}

void UnitAnimation::playIdle() {
    if (_animator) {
        _animator->Play("idle", 0);
    }
}

void UnitAnimation::playRun() {
    if (_animator) {
        _animator->Play("walk", 0);
    }
}

void UnitAnimation::playAttack() {
    if (_animator) {
        _animator->Play("attack", 0, 0.0f);
    }
}

void UnitAnimation::playSpeed(float value) {
    if (_animator) {
        _animator->setSpeed(value);
    }
}

void UnitAnimation::OnFrameUpdate() {
    if (_animator) {
        _animator->advance(kStepSeconds);
    }
}

UnitAnimation::ActionProgress UnitAnimation::actionProgress(const std::string& action) const {
    if (!_animator) {
        return ActionProgress::NoClip;
    }
    const engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(action)) {
        return ActionProgress::NoClip;
    }
    // A normalized time of 1 is one full pass: a one-shot state is Playing at 0.9 and Done at 1.0,
    // while a looping state stays Playing at 2.5.
    return !info.loop && info.normalizedTime >= 1.0f ? ActionProgress::Done : ActionProgress::Playing;
}

} // namespace battle
