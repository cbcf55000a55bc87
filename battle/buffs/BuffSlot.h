#pragma once

#include "battle/units/WalkList.h"

#include <memory>

namespace battle {

class Buff;

// The buffs one unit carries, at most one per id, in the order they were added. The unit makes
// it when it is made, ticks it first in each of its steps and clears it when it is removed; a
// cleared slot stays closed. Any tick may add, replace or remove any buff: each buff is ticked
// at most once a step, and one that joins during a step is first ticked by the next.
class BuffSlot final {
public:
    // Dropped without a word while `silence` is set; dropped with a log line once the slot is
    // closed. A buff of an id the slot carries takes its place unless its level is lower.
    void AddBuff(const std::shared_ptr<Buff>& buff);
    // True also for a buff that finished in this step, until the slot's next tick.
    bool hasBuff(int buffId) const;
    // Takes the buff out without finishing it.
    void RemoveBuff(const std::shared_ptr<Buff>& buff);
    // Finishes and removes every buff but `except`, from the last to the first; a buff that one
    // of these finishes adds stays.
    void RemoveAllBuff(const std::shared_ptr<Buff>& except);
    // Closes the slot for good and finishes every buff, first to last.
    void Clear();
    // Removes finished buffs and ticks the others, from the last to the first.
    void OnFrameUpdate();

    bool isFinish() const { return _isFinish; }
    const WalkList<Buff>& buffs() const { return list; }

    bool silence = false;

private:
    // Before the list, beside its start: the step of an idle slot reads one cache line.
    bool _isFinish = false;
    WalkList<Buff> list;
};

} // namespace battle
