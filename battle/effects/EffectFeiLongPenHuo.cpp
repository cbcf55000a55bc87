/*
 * Aims a fixed flame stream at a target and burns it on the last step. Play sets the life and
 * first aim; OnFrameUpdate then follows the target while it lives.
 */
#include "battle/effects/EffectFeiLongPenHuo.h"

#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"
#include "engine/render/ParticleSystem.h"

namespace battle {

void EffectFeiLongPenHuo::Play() {
    BaseEffect::Play();
    totalFrame = kLifeSteps;
    if (!ps) {
        ps = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    }
    if (ps) {
        ps->play();
    }
    const auto aimed = target.get();
    if (!aimed) {
        return;
    }
    distance = aimed->transform().position() - transform().position();
    speed = distance.magnitude() / data::GameConst::FrameRate;
    Flight::face(transform(), aimed->transform().position());
    // With FrameRate at 30 a distance of 6 gives speed 0.2, and multiplying back gives a particle
    // speed of 6, the same measure OnFrameUpdate uses.
    if (ps) {
        ps->forwardSpeed = speed * data::GameConst::FrameRate;
    }
}

void EffectFeiLongPenHuo::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    const auto aimed = target.live();
    if (!aimed) {
        isRun = false;
        return;
    }
    ++currentFrame;
    Flight::face(transform(), aimed->transform().position());
    // The target was fetched as live above, so damage is dealt only to a living one.
    if (totalFrame > 0 && currentFrame >= totalFrame) {
        isRun = false;
        aimed->SetDamage(damage, damageType, 0);
        return;
    }
    if (ps) {
        ps->forwardSpeed = (aimed->transform().position() - transform().position()).magnitude();
    }
}

void EffectFeiLongPenHuo::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    // The object may be reused before Play ever found any flames.
    if (ps) {
        ps->stop();
        ps->clear();
    }
}

} // namespace battle
