/*
 * Flies a fireball at its target and then stands as an explosion that also hurts soldiers nearby.
 * nextAni divides a use in two: before the hit each step homes on the target, after it the steps
 * only count the explosion out. awake finds both particle parts and their flip-books, and Play and
 * hit show one part while hiding the other. hit deals the target its full damage first and leaves
 * the neighbours to splash.
 */
#include "battle/effects/EffectFeiLongHuoQiu.h"

#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"
#include "battle/units/TargetQuery.h"
#include "engine/render/ParticleSystem.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/SpriteAnimation.h"

namespace battle {
namespace {

void hide(const std::shared_ptr<engine::ParticleSystem>& part) {
    if (part) {
        part->gameObject().setActive(false);
    }
}

// The flip-books of `part`'s object and below, found once so a hit allocates nothing.
std::vector<std::shared_ptr<flow::SpriteAnimation>>
flipBooksOf(const std::shared_ptr<engine::ParticleSystem>& part) {
    return part ? part->gameObject().getComponentsInChildren<flow::SpriteAnimation>(true)
                : std::vector<std::shared_ptr<flow::SpriteAnimation>>{};
}

} // namespace

// Shows `part` and starts it afresh: its particles and its flip-books.
void EffectFeiLongHuoQiu::showAndStart(const Part& part) {
    if (!part.ps) {
        return;
    }
    part.ps->gameObject().setActive(true);
    part.ps->stop();
    part.ps->clear();
    part.ps->play();
    for (const auto& flipBook : part.flipBooks) {
        flipBook->stop();
        flipBook->play();
    }
}

void EffectFeiLongHuoQiu::awake() {
    BaseEffect::awake();
    templateSpeed = speed;
    // Either part may be missing; hide and showAndStart then do nothing for it.
    paodan = links.findOptional<engine::ParticleSystem>(*this, "paodan");
    baozha = links.findOptional<engine::ParticleSystem>(*this, "baozha");
    ball = {paodan, flipBooksOf(paodan)};
    explosion = {baozha, flipBooksOf(baozha)};
}

void EffectFeiLongHuoQiu::Play() {
    BaseEffect::Play();
    hide(baozha);
    showAndStart(ball);
    nextAni = false;
}

void EffectFeiLongHuoQiu::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (GetIsOver()) {
        return;
    }
    // Comes before the target test, so a target killed by the hit does not cut the explosion
    // short.
    if (nextAni) {
        // Counted from 0 at the hit.
        if (++currentFrame >= kExplosionSteps) {
            isRun = false;
        }
        return;
    }
    const auto aim = target.live();
    if (!aim) {
        isRun = false;
        return;
    }
    engine::Transform& t = transform();
    const engine::Vector3 point = aim->transform().position();
    // Measured before the move, which is made even on the step of the hit.
    const float left = engine::Vector3::Distance(t.position(), point);
    Flight::moveToward(t, point, speed);
    if (left < speed) {
        hit(aim);
    }
}

void EffectFeiLongHuoQiu::hit(const std::shared_ptr<GameEntity>& struck) {
    nextAni = true;
    struck->SetDamage(damage, damageType, 0);
    hide(paodan);
    showAndStart(explosion);
    splash(*struck);
}

void EffectFeiLongHuoQiu::splash(const GameEntity& struck) {
    // The struck unit's own level comes first; the current one serves only when the unit has none.
    std::shared_ptr<flow::Level> level = struck.level();
    if (!level) {
        level = flow::GameControl::currentLevel;
    }
    if (!level || !level->alive()) {
        return;
    }
    const engine::Vector3 here = transform().position();
    level->units().find(flow::UnitKind::Soldiers, TargetQuery::sphere(here, kSplashRadius), nearby);
    for (const auto& soldier : nearby) {
        // The blow that killed the target may have taken others with it: each is tested afresh.
        if (soldier.get() == &struck || !isLive(soldier)) {
            // The struck unit already took the full damage in hit.
            continue;
        }
        const float e = engine::Vector3::Distance(soldier->transform().position(), here);
        // Beyond the radius the factor below would turn negative, so the distance is tested here
        // whatever the query returned.
        if (e <= kSplashRadius) {
            // Falls off evenly with distance: all of damage at the centre, three quarters of it at
            // a quarter of the radius, nothing at the edge.
            soldier->SetDamage(damage * (1 - e / kSplashRadius), kSplashDamageType, 0);
        }
    }
    // Emptied at once, so the list does not keep hold of soldiers between hits.
    nearby.clear();
}

void EffectFeiLongHuoQiu::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    speed = templateSpeed;
    nextAni = false;
}

} // namespace battle
