#include "battle/buffs/Buff.h"

#include "battle/units/GameEntity.h"

namespace battle {

Buff::~Buff() = default;

void Buff::run() {
    attackIntervalFrameCounter = 0;
    durationCounter = 0;
    isFinish = false;
    isRunning = true;
}

void Buff::ResetEffect() {
    undoChanges();
}

void Buff::Finish() {
    if (isFinish) {
        return;
    }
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
    if (++attackIntervalFrameCounter >= attackIntervalFrame) {
        attackIntervalFrameCounter = 0;
        UpdateEffect();
    }
    if (++durationCounter >= duration) {
        durationCounter = 0;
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

template void Buff::change<int>(Attribute<int> GameEntity::*, int);
template void Buff::change<float>(Attribute<float> GameEntity::*, float);
template void Buff::change<double>(Attribute<double> GameEntity::*, double);
template void Buff::changeShare<int>(Attribute<int> GameEntity::*, float);
template void Buff::changeShare<float>(Attribute<float> GameEntity::*, float);
template void Buff::changeShare<double>(Attribute<double> GameEntity::*, float);

void Buff::changeSpeed(float delta) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto token = unit->addSpeedChange(delta);
    undos.push_back([token](GameEntity& carrier) { carrier.removeSpeedChange(token); });
}

void Buff::undoChanges() {
    const auto unit = target.get();
    if (unit) {
        for (const auto& undo : undos) {
            undo(*unit);
        }
    }
    undos.clear();
}

template <class T, class Record>
void Buff::recordOn(Attribute<T> GameEntity::*which, Record record) {
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const auto token = record((*unit).*which);
    undos.push_back([which, token](GameEntity& carrier) { (carrier.*which).remove(token); });
}

} // namespace battle
