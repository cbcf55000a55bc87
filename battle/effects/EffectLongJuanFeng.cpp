/*
 * Moves a damaging area along a fixed direction and strikes soldiers that come within reach. After
 * the delay, each step before the last gathers victims into _temp, damages them and records them
 * in _atkedGE, which the next gathering consults. Play empties both lists, so a new run can hurt
 * the same soldiers again. The move comes after the blows, so reach is measured from where the
 * step began.
 */
#include "battle/effects/EffectLongJuanFeng.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/soldiers/Soldier.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <algorithm>

namespace battle {

void EffectLongJuanFeng::awake() {
    templateSpeed = speed;
    templateDelay = delay;
}

void EffectLongJuanFeng::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    _atkedGE.clear();
    _temp.clear();
}

void EffectLongJuanFeng::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    // Waiting steps neither move nor count towards the lifetime: with a delay of 3, the fourth
    // call is step 1.
    if (delay > 0) {
        --delay;
        return;
    }
    ++currentFrame;
    // With a lifetime of 10, steps 1 to 9 can hurt and step 10 only ends the run and drifts.
    if (lifeFrameTime <= 0 || currentFrame < lifeFrameTime) {
        // Gathered first: a blow that kills may change the level's lists.
        for (const UnitRef<GameEntity>& victim : FindTargets()) {
            const auto unit = victim.get();
            if (!unit) {
                continue;
            }
            unit->SetDamage(damage, damageType, 0);
            if (!alreadyHurt(unit)) {
                _atkedGE.push_back(unit);
            }
        }
    } else {
        isRun = false;
    }
    // It still drifts in the step it ends.
    engine::Transform& t = transform();
    t.setPosition(t.position() + dir * speed);
}

// The result refers to the member _temp, so the next call, Play or Release overwrites what the
// caller sees.
const std::vector<UnitRef<GameEntity>>& EffectLongJuanFeng::FindTargets() {
    _temp.clear();
    const auto& level = flow::GameControl::currentLevel;
    if (!level || !level->alive()) {
        return _temp;
    }
    const engine::Vector3 here = transform().position();
    for (const auto& soldier : level->GetSoldiers()) {
        if (!isLive(soldier)) {
            continue;
        }
        const float d = engine::Vector3::Distance(here, soldier->transform().position());
        // The limit itself is outside: with a range of 2 and a body size of 0.5, a soldier at 2.4
        // is hit and one at 2.5 is not.
        if (d < attackRange + soldier->bodySize && !alreadyHurt(soldier)) {
            _temp.emplace_back(soldier);
        }
    }
    return _temp;
}

bool EffectLongJuanFeng::alreadyHurt(const std::shared_ptr<GameEntity>& unit) const {
    return std::any_of(_atkedGE.begin(), _atkedGE.end(),
                       [&](const UnitRef<GameEntity>& hurt) { return hurt.refersTo(unit); });
}

void EffectLongJuanFeng::Release() {
    if (EffectLauncher::release(path, gameObjectPtr(), isDispose)) {
        isRun = false;
        _temp.clear();
        _atkedGE.clear();
        speed = templateSpeed;
        delay = templateDelay;
    }
}

} // namespace battle
