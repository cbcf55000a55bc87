#pragma once

#include "battle/units/Attribute.h"
#include "battle/units/UnitRef.h"
#include "data/GameConst.h"

#include <functional>
#include <memory>
#include <vector>

namespace battle {

class GameEntity;
class Skill;

// A timed change carried by one unit: the base of every buff kind. The creator fills the counts,
// the units and the level, then offers it to the target's BuffSlot, which starts it (run) and
// ticks it. Changes to attributes are recorded over the target's base values as amounts or as
// shares of the base (change, changeShare, the speed variant) and the base ResetEffect takes
// out exactly those changes, so buffs that end in any order leave the attributes as their bases
// say.
class Buff : public data::IBuff {
public:
    ~Buff() override;

    // The kind's id; -1 in the base.
    virtual int GetId() { return -1; }
    // Starts the buff: both counters 0, running. Kinds then apply their change.
    virtual void run();
    // The periodic work; nothing in the base.
    virtual void UpdateEffect() {}
    // Undoes the recorded changes; kinds also give back their visual.
    virtual void ResetEffect();
    // Ends the buff once: the undo, then the units are dropped.
    virtual void Finish();

    // One logic step while in a live slot.
    void OnFrameUpdate();

    int attackIntervalFrame = 0;
    int attackIntervalFrameCounter = 0;
    int duration = 0;
    int durationCounter = 0;
    bool isFinish = false;
    bool isRunning = false;
    UnitRef<GameEntity> self;
    UnitRef<GameEntity> target;
    std::weak_ptr<Skill> skill;
    // Rank for admission: a running buff of the same id and a higher level refuses this one.
    int level = 1;

protected:
    // Records `delta` on the target's attribute `which` (nothing without a target).
    template <class T>
    void change(Attribute<T> GameEntity::*which, T delta);
    // Records `share` of the base of the target's attribute `which`, which follows the base when
    // the target's kind rewrites it (nothing without a target).
    template <class T>
    void changeShare(Attribute<T> GameEntity::*which, float share);
    // Records a change of the target's speed, which the target forwards (updateSpeed).
    void changeSpeed(float delta);
    // Takes every recorded change out of the target, while it exists; each only once.
    void undoChanges();

private:
    // Records on the target's attribute `which` the change `record` makes and keeps its undo.
    template <class T, class Record>
    void recordOn(Attribute<T> GameEntity::*which, Record record);

    std::vector<std::function<void(GameEntity&)>> undos;
};

} // namespace battle
