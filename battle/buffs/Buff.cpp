/*
 * Runs the life of one buff: counters pace its ticks and end it, and a list of undos restores the
 * carrier. Each recorded change yields a token, and an undo holding that token goes into `undos`.
 * Finish calls ResetEffect, which runs the undos and gives the visual back, and only then drops
 * the units, because the undo needs the target. `target` must be set before run, since recording
 * does nothing without it. One lasting visual at a time sits in `effectObj`; playHeal and playMark
 * launch effects that the buff does not keep.
 */
#include "battle/buffs/Buff.h"

#include "battle/BattleContext.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"
#include "engine/scene/GameObject.h"
#include "flow/SimpleSyncPoint.h"
#include "library/pools/EffectPool.h"

#include <algorithm>
#include <utility>

namespace battle {

// Recorded undos are dropped here without being run, so a buff must pass through Finish or
// ResetEffect to take its changes out.
Buff::~Buff() = default;

void Buff::run() {
    attackIntervalFrameCounter = 0;
    durationCounter = 0;
    isFinish = false;
    isRunning = true;
}

void Buff::ResetEffect() {
    undoChanges();
    giveBackVisual();
}

void Buff::Finish() {
    if (isFinish) {
        return;
    }
    // ResetEffect is virtual and kinds read `target` in it, so it has to come before the resets
    // below.
    ResetEffect();
    self.reset();
    target.reset();
    isFinish = true;
    isRunning = false;
}

void Buff::OnFrameUpdate() {
    if (isFinish || !isRunning) {
        return;
    }
    // With an interval of 30 and a duration of 90, ticks fall on steps 30, 60 and 90; the last one
    // still runs because the duration is checked after it. An interval of 0 ticks at every step.
    if (++attackIntervalFrameCounter >= attackIntervalFrame) {
        attackIntervalFrameCounter = 0;
        UpdateEffect();
    }
    if (++durationCounter >= duration) {
        durationCounter = 0;
        // Does nothing when UpdateEffect has already finished the buff.
        Finish();
    }
}

template <class T>
void Buff::change(Attribute<T> GameEntity::*which, T delta) {
    recordOn(which, [delta](Attribute<T>& attribute) { return attribute.add(delta); });
}

template <class T>
void Buff::changeShare(Attribute<T> GameEntity::*which, float share) {
    recordOn(which, [share](Attribute<T>& attribute) { return attribute.addShare(share); });
}

template <class T>
void Buff::scale(Attribute<T> GameEntity::*which, float factor) {
    recordOn(which, [factor](Attribute<T>& attribute) { return attribute.addFactor(factor); });
}

// The templates are defined in this file, so kinds in other files can link only against these
// instantiations; an attribute of another type needs its own lines here.
template void Buff::change<int>(Attribute<int> GameEntity::*, int);
template void Buff::change<float>(Attribute<float> GameEntity::*, float);
template void Buff::change<double>(Attribute<double> GameEntity::*, double);
template void Buff::changeShare<int>(Attribute<int> GameEntity::*, float);
template void Buff::changeShare<float>(Attribute<float> GameEntity::*, float);
template void Buff::changeShare<double>(Attribute<double> GameEntity::*, float);
template void Buff::scale<int>(Attribute<int> GameEntity::*, float);
template void Buff::scale<float>(Attribute<float> GameEntity::*, float);
template void Buff::scale<double>(Attribute<double> GameEntity::*, float);

void Buff::changeSpeed(float delta) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto token = unit->addSpeedChange(delta);
    // Speed is changed through the unit's own methods and not through an Attribute member, so it
    // cannot go through recordOn; amounts and factors share the same removal by token.
    undos.push_back([token](GameEntity& carrier) { carrier.removeSpeedChange(token); });
}

void Buff::scaleSpeed(float factor) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto token = unit->addSpeedFactor(factor);
    undos.push_back([token](GameEntity& carrier) { carrier.removeSpeedChange(token); });
}

void Buff::runSpeedScale(float factor, float& found, float kept) {
    // The qualified call reaches the base run. A virtual call would land in the kind's own run,
    // which is what calls this method, and recurse without end.
    Buff::run();
    if (const auto unit = target.get()) {
        // Read before the factor goes on, so `found` holds the speed without this buff: speed 4
        // with `kept` 0.5 gives 2, even when the factor is 0.
        found = unit->speed() * kept;
        scaleSpeed(factor);
        showFollowing();
    }
}

void Buff::undoChanges() {
    const auto unit = target.get();
    if (unit) {
        for (const auto& undo : undos) {
            undo(*unit);
        }
    }
    // Cleared even when the target is gone, so a second ResetEffect cannot remove the same tokens
    // again.
    undos.clear();
}

template <class T, class Record>
void Buff::recordOn(Attribute<T> GameEntity::*which, Record record) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto token = record((*unit).*which);
    // The undo takes the carrier as a parameter and does not capture it, so the list holds no
    // reference to the unit.
    undos.push_back([which, token](GameEntity& carrier) { (carrier.*which).remove(token); });
}

std::shared_ptr<engine::GameObject> Buff::showVisual(engine::Vector3 position) {
    giveBackVisual();
    // Any template serves: a visual is a plain object, whatever components it carries.
    const auto part = EffectLauncher::take<engine::Component>(path, position);
    if (!part) {
        return nullptr;
    }
    const auto object = part->gameObjectPtr();
    effectObj = library::EffectPool::ref(object);
    return object;
}

void Buff::showFollowing(engine::Vector3 offset) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto object = showVisual(unit->transform().position() + offset);
    if (!object) {
        return;
    }
    // giveBackVisual clears this component but does not remove it, so an object that is used again
    // may already have one.
    auto sync = object->getComponent<flow::SimpleSyncPoint>();
    if (!sync) {
        sync = object->addComponent<flow::SimpleSyncPoint>();
    }
    sync->target = unit->gameObjectPtr();
    sync->offset = offset;
}

void Buff::showParented() {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto object = showVisual(unit->transform().position());
    if (!object) {
        return;
    }
    object->transform().setParent(&unit->transform(), false);
    object->transform().setLocalPosition({0, 0, 0});
    parentedVisual = true;
}

void Buff::moveVisualToTarget() {
    const auto object = effectObj.get();
    const auto unit = target.get();
    if (object && unit) {
        object->transform().setPosition(unit->transform().position());
    }
}

void Buff::giveBackVisual() {
    const auto object = effectObj.get();
    effectObj = {};
    if (!object) {
        return;
    }
    if (const auto sync = object->getComponent<flow::SimpleSyncPoint>()) {
        // Without this the pooled object would go on following the old carrier.
        sync->target.reset();
        sync->offset = {};
    }
    // Only a visual attached by showParented is detached, and before pooling, as it would
    // otherwise stay a child of the carrier. The exchange also resets the flag for the next
    // visual.
    if (std::exchange(parentedVisual, false)) {
        object->transform().setParent(nullptr, true);
    }
    EffectLauncher::giveBack(path, object);
}

void Buff::launch(const std::shared_ptr<IEffect>& effect) {
    const auto unit = target.get();
    EffectLauncher::launch(effect, unit ? unit->battle() : BattleContext::detached());
}

void Buff::heal(double amount) {
    if (const auto unit = target.live()) {
        // The inner max keeps surplus hit points: with maxHp 100, 95 plus 10 gives 100, but 120
        // stays 120.
        unit->setHp(std::min(unit->hp() + amount, std::max(unit->maxHp, unit->hp())));
    }
}

// Uses the same template path as the lasting visual but does not touch `effectObj`, so ending the
// buff does not give this effect back.
void Buff::playHeal(double amount, int damageType) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto effect = EffectLauncher::take<EffectAddHp>(path, unit->transform().position());
    if (!effect) {
        return;
    }
    effect->path = path;
    effect->enemy = unit;
    effect->self = self.get();
    effect->damage = amount;
    effect->damageType = damageType;
    launch(effect);
}

void Buff::playMark(const std::string& markPath, int totalFrame, std::optional<int> delayFrame) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto mark = EffectLauncher::take<BaseEffect>(markPath, unit->transform().position());
    if (!mark) {
        return;
    }
    mark->path = markPath;
    mark->self = self.get();
    mark->target = unit;
    mark->TotalFrame(totalFrame);
    if (delayFrame) {
        mark->delayFrame = *delayFrame;
    }
    launch(mark);
}

} // namespace battle
