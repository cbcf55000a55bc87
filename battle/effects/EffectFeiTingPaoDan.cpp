/*
 * Drops a bomb to height 0 and spreads damage where it lands. Play fixes the landing point and the
 * level; OnFrameUpdate moves the bomb until land() switches to the explosion, after which the same
 * method only counts steps. The parts must be found in awake before Play can show them.
 */
#include "battle/effects/EffectFeiTingPaoDan.h"

#include "battle/units/GameEntity.h"
#include "engine/math/Quaternion.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

namespace battle {

void EffectFeiTingPaoDan::awake() {
    BaseEffect::awake();
    paodan.find(*this, paodanPath);
    baozha.find(*this, baozhaPath);
    baozha.show(false);
    paodan.show(true);
    // Read once here, before a creator can change speed on a reused object, so
    // restoreTemplateValues has the template's figure to go back to.
    templateSpeed = speed;
}

void EffectFeiTingPaoDan::Play() {
    BaseEffect::Play();
    paodan.show(true);
    baozha.show(false);
    const engine::Vector3 here = transform().position();
    _targetPos = {here.x, 0.0f, here.z};
    _NextAnimation = false;
    // A bomb let go at height 0 has no direction to look in, so it keeps its rotation.
    if (const engine::Vector3 down = _targetPos - here; down.magnitude() > engine::Vector3::kEpsilon) {
        transform().setRotation(engine::Quaternion::LookRotation(down));
    }
    if (!(speed > 0)) {
        spdlog::error("bomb \"{}\": speed {} never falls; it lands at once", path, speed);
    }
    const auto owner = self.get();
    level = owner && owner->level() ? owner->level() : flow::GameControl::currentLevel;
}

void EffectFeiTingPaoDan::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    if (_NextAnimation) {
        ++currentFrame;
        if (currentFrame >= totalFrame) {
            isRun = false;
        }
        return;
    }
    engine::Transform& t = transform();
    const engine::Vector3 here = t.position();
    const float d = engine::Vector3::Distance(here, _targetPos);
    // The strict comparison leaves d above 0 for the division below, since any positive speed
    // exceeds a distance of 0. From height 2 at speed 1 the bomb reaches 1, then 0, and lands in
    // the third step.
    if (!(speed > 0) || speed > d) {
        land();
    } else {
        t.setPosition(here + (_targetPos - here) / d * speed);
    }
}

void EffectFeiTingPaoDan::land() {
    // The position must be final before SplashDamage, which measures from the transform.
    transform().setPosition(_targetPos);
    paodan.show(false);
    baozha.start();
    _NextAnimation = true;
    // Counting starts afresh at landing, so the length of the fall doesn't shorten the explosion.
    currentFrame = 0;
    totalFrame = kExplosionSteps;
    flow::GameControl::playSound("baozha");
    SplashDamage();
}

void EffectFeiTingPaoDan::SplashDamage() {
    const auto current = battleLevel();
    if (!current) {
        return;
    }
    const engine::Vector3 here = transform().position();
    TargetQuery query = TargetQuery::sphere(here, kSplashRadius);
    query.presence = TargetQuery::Presence::Alive;
    current->units().find(flow::UnitKind::Soldiers, query, found);
    for (const auto& soldier : found) {
        // Checked again for each soldier, as damage dealt earlier in this loop may have changed
        // who is live.
        if (!isLive(soldier)) {
            continue;
        }
        const float e = engine::Vector3::Distance(here, soldier->transform().position());
        // At distance 1.5 the factor is 1 - 1.5 / 3, so half the damage arrives.
        soldier->SetDamage(damage * (1 - e / kSplashRadius), damageType, 0);
    }
    // Drops the references so a pooled bomb keeps no soldier in memory.
    found.clear();
}

std::shared_ptr<flow::Level> EffectFeiTingPaoDan::battleLevel() const {
    const auto kept = level.lock();
    if (kept && kept->alive()) {
        return kept;
    }
    const auto& current = flow::GameControl::currentLevel;
    return current && current->alive() ? current : nullptr;
}

void EffectFeiTingPaoDan::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    speed = templateSpeed;
}

} // namespace battle
